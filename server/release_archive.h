#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace selvane::server {

// One entry of a zip archive. Its name is written exactly as given, unchecked, so that tests of
// the client can build archives that the client must refuse; only a directory's name gains the
// trailing "/" that marks directories in a zip when it has none.
struct ArchiveEntry {
    std::string path;
    std::string content;      // a file's bytes
    unsigned mode = 0644;     // permission bits
    std::string link_target;  // non-empty: the entry is a symbolic link to this
    bool directory = false;   // the entry is a directory; takes precedence over link_target
    std::int64_t mtime = 0;   // seconds since the epoch; 0: none given (a zip then records 1980-01-01)

    bool operator==(const ArchiveEntry &) const = default;
};

// Writes the entries in their order as a zip archive at `out`, replacing any file there only once
// the archive is complete. On failure `error` says why and `out` is left as it was.
bool WriteZipArchive(const std::filesystem::path &out, std::span<const ArchiveEntry> entries, std::string &error);

}  // namespace selvane::server
