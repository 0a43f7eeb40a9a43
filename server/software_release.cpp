/*
 * Reads a release folder's description file into a SoftwareRelease and renders a release as the
 * key=value text clients fetch. LoadRelease parses "key=value" lines and requires the version, app
 * name and archive keys. It also requires the archive to be a regular file directly inside the
 * folder. SoftInfoText writes the fields in a fixed order with CRLF line ends, turning the archive
 * name into its public address.
 */
#include "server/software_release.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace selvane::server {

std::optional<SoftwareRelease> LoadRelease(const std::string &folder, std::string &error)
{
    const std::filesystem::path description = std::filesystem::path(folder) / kReleaseDescription;
    std::ifstream in(description);
    if (!in) {
        error = "cannot read " + description.string();
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // Lines without '=' are ignored and a later repeat of a key overwrites the earlier one. Keys
    // are not trimmed, so "version = 2" stores the key "version ", which is never read.
    for (std::string line; std::getline(in, line);) {
        // Strips the CR of CRLF files so values do not end in '\r'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    SoftwareRelease release;
    // operator[] yields an empty string for a missing key, overriding the struct's defaults, so a
    // missing version is caught by the check below.
    release.version = values["version"];
    release.app_name = values["app_name"];
    release.archive_file = values["archive"];
    release.extra_a = values["extra_a"];
    release.extra_b = values["extra_b"];
    release.extra_c = values["extra_c"];
    const std::filesystem::path archive(release.archive_file);
    std::error_code ec;
    if (release.version.empty() || release.app_name.empty() || release.archive_file.empty()) {
        error = description.string() + " needs version=, app_name= and archive= lines";
        return std::nullopt;
    }
    // filename() differing from the whole path rejects any directory part, such as "sub/a.zip" or
    // "../a.zip". The error_code overload makes a failed file check return false instead of
    // throwing.
    if (archive.filename() != archive || archive == "." || archive == ".."
        || !std::filesystem::is_regular_file(std::filesystem::path(folder) / archive, ec)) {
        error = "the release archive must be a file in " + folder + ": " + release.archive_file;
        return std::nullopt;
    }
    return release;
}

std::string SoftInfoText(const SoftwareRelease &release, const PublicAddresses &addresses)
{
    // An empty archive name gives an empty archive_url line, as for the default release.
    const std::string archiveUrl
        = release.archive_file.empty() ? std::string() : addresses.Release(release.archive_file);
    // The order of this array is the order of the lines written.
    const std::pair<const char *, std::string> lines[] = {
        {"extra_c", release.extra_c},
        {"extra_a", release.extra_a},
        {"app_name", release.app_name},
        {"version", release.version},
        {"archive_url", archiveUrl},
        {"extra_b", release.extra_b},
    };
    std::string text = "[selvane software information]\r\n";
    for (const auto &[key, value] : lines)
        text.append(key).append("=").append(value).append("\r\n");
    return text;
}

}  // namespace selvane::server
