#pragma once
#include "server/software_release.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::server {

// Whether an app name and a version can name a release. The app name is the program's file name
// on the clients, and both make up the archive's file name and the address it is downloaded from,
// so neither may hold path separators, characters with a meaning in an address, or control
// characters. False, with the reason in `error`, when they cannot.
bool CheckReleaseNames(const std::string &appName, const std::string &version, std::string &error);

// Packs every file of the program folder, with its path below the folder and its permissions,
// into "<appName>-<version>.zip" in `outDir`, with a detached signature beside each of the
// programs `appName` and `appName`.exe that the folder holds at its top; then describes the
// release in `outDir`/release.txt. The release, or nothing with the reason in `error` when the
// names are not valid, the folder holds neither program or anything but files and folders, or
// the key cannot sign.
std::optional<SoftwareRelease> BuildSignedRelease(const std::filesystem::path &programDir, const std::string &appName,
                                                  const std::string &version, std::string_view privatePem,
                                                  const std::filesystem::path &outDir, std::string &error);

// Writes a private key to a new file that only its owner can read; never replaces a file.
bool WritePrivateKeyFile(const std::filesystem::path &path, std::string_view privatePem, std::string &error);

// The text of a private key file. Errors name the file, never what it holds.
std::optional<std::string> ReadPrivateKeyFile(const std::filesystem::path &path, std::string &error);

}  // namespace selvane::server
