#pragma once
#include "server/public_addresses.h"

#include <optional>
#include <string>

namespace selvane::server {

// The release that clients are told about. Without a release folder it is the clients' own
// version, so that no client updates.
struct SoftwareRelease {
    std::string version = "v1.0";
    std::string app_name = "Selvane";
    std::string archive_file;  // a file of the release folder, served under "releases/"; empty: none
    // Handed to the clients as they stand; the client keeps but does not use them.
    std::string extra_a;
    std::string extra_b;
    std::string extra_c;
};

// The file in a release folder that describes its release: "version=", "app_name=" and
// "archive=" lines, the archive being a file beside it, and optionally "extra_a=", "extra_b=" and
// "extra_c=" lines.
inline constexpr const char *kReleaseDescription = "release.txt";

// Reads a release folder; nothing, with the reason in `error`, when its description is missing,
// incomplete or names an archive that is not a plain file of the folder.
std::optional<SoftwareRelease> LoadRelease(const std::string &folder, std::string &error);

// The reply of "taobao/III/ok_slv.php": a header line, then one "key=value" line for each field
// of the client's software information record, in the order in which the client reads them.
std::string SoftInfoText(const SoftwareRelease &release, const PublicAddresses &addresses);

}  // namespace selvane::server
