#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace selvane {

// Asked once for each file of the archive that exists in the destination already, with the file's
// name: true replaces the file, false skips it.
using OverwriteQuestion = std::function<bool(const std::string &fileName)>;

inline constexpr char kOverwriteQuestionTitle[] = "File Exists Alert";
std::string OverwriteQuestionText(std::string_view fileName);

// The name under which an entry's file lands: the last part of its recorded path, whichever
// separator the archive used. Nothing when the entry is refused: an empty, "." or ".." name, or a
// recorded path that is absolute or climbs with "..".
std::optional<std::string> FlatEntryName(std::string_view recordedPath);

// Unpacks every file of the zip archive directly into the destination folder under its bare name,
// with its recorded permissions and time; recorded folders are not recreated. A file lands whole
// or not at all. False when the archive cannot be read, holds a refused entry (a link, a device
// or another entry that is not a plain file or folder, or a refused name), a file cannot be
// written, or a stop was requested; files unpacked before the failure stay.
bool UnpackArchive(const std::filesystem::path &archive, const std::filesystem::path &destination,
                   const OverwriteQuestion &askOverwrite, std::stop_token stop = {});

}  // namespace selvane
