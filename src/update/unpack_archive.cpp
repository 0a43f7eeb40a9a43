/*
 * Unpacks a zip archive with libarchive into one flat folder. UnpackArchive walks the entries in
 * order and refuses anything but regular files and folders. It reduces each path through
 * FlatEntryName, asks before replacing an existing file and hands the data to WriteEntry, which
 * writes a temporary file beside the target and renames it over the target.
 */
#include "update/unpack_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace selvane {
namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_read_free)>;

constexpr std::size_t kReadBlockBytes = 64 * 1024;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Copies the entry's data into a new file beside the target, then moves it over the target, so a
// reader of the target never sees half a file.
bool WriteEntry(archive *reader, archive_entry *entry, const std::filesystem::path &target)
{
    // mkstemp replaces the six X characters with a unique suffix and creates the file exclusively.
    std::string partial = target.string() + ".partial-XXXXXX";
    const int fd = mkstemp(partial.data());
    if (fd < 0)
        return false;
    bool written = true;
    const void *block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    int status = ARCHIVE_OK;
    // Each block is written at its recorded offset with pwrite, so data that skips ahead lands in
    // the right place; a short write continues with the rest of the block.
    while (written && (status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
        const auto *bytes = static_cast<const char *>(block);
        for (std::size_t done = 0; written && done < size;) {
            const ssize_t n = pwrite(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
            // A result of 0 or -1 stops the copy rather than looping forever.
            written = n > 0;
            done += written ? static_cast<std::size_t>(n) : 0;
        }
    }
    // Only ARCHIVE_EOF means all data was read. Permission bits above 0777 (setuid, setgid,
    // sticky) are dropped.
    written = written && status == ARCHIVE_EOF && fchmod(fd, archive_entry_perm(entry) & 0777) == 0;
    if (written && archive_entry_mtime_is_set(entry)) {
        // UTIME_OMIT leaves the access time alone; only the modification time is set.
        const timespec times[2] = {{0, UTIME_OMIT}, {archive_entry_mtime(entry), archive_entry_mtime_nsec(entry)}};
        written = futimens(fd, times) == 0;
    }
    // close runs even after a failed write, so the descriptor is always released.
    written = close(fd) == 0 && written;
    written = written && std::rename(partial.c_str(), target.c_str()) == 0;
    if (!written)
        unlink(partial.c_str());
    return written;
}

}  // namespace

std::string OverwriteQuestionText(std::string_view fileName)
{
    return "Replace existing file " + std::string(fileName) + "?";
}

std::optional<std::string> FlatEntryName(std::string_view recordedPath)
{
    // A leading '/' or '\\', or a drive form such as "C:", marks an absolute path.
    if (recordedPath.empty() || IsSeparator(recordedPath.front())
        || (recordedPath.size() > 1 && recordedPath[1] == ':'))
        return std::nullopt;
    std::size_t start = 0;
    std::string_view part;
    while (true) {
        std::size_t end = start;
        while (end < recordedPath.size() && !IsSeparator(recordedPath[end]))
            ++end;
        part = recordedPath.substr(start, end - start);
        // Every part is checked, not only the last, so "a/../b" is refused even though its last
        // part is b.
        if (part == "..")
            return std::nullopt;
        if (end == recordedPath.size())
            break;
        start = end + 1;
    }
    // A path ending in a separator, such as "dir/", has an empty last part and is refused.
    if (part.empty() || part == ".")
        return std::nullopt;
    return std::string(part);
}

bool UnpackArchive(const std::filesystem::path &archivePath, const std::filesystem::path &destination,
                   const OverwriteQuestion &askOverwrite, std::stop_token stop)
{
    const Archive reader(archive_read_new(), archive_read_free);
    if (!reader || archive_read_support_format_zip(reader.get()) != ARCHIVE_OK
        || archive_read_open_filename(reader.get(), archivePath.c_str(), kReadBlockBytes) != ARCHIVE_OK)
        return false;
    archive_entry *entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        if (stop.stop_requested())
            return false;
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR)
            continue;
        if (type != AE_IFREG || archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            return false;
        const char *recorded = archive_entry_pathname_utf8(entry);
        if (!recorded)
            recorded = archive_entry_pathname(entry);
        const auto name = FlatEntryName(recorded ? recorded : "");
        if (!name)
            return false;
        const std::filesystem::path target = destination / *name;
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link still counts as existing. A
        // missing file gives not_found without ending the unpack; any other error leaves the type
        // unknown and ends it.
        const auto found = std::filesystem::symlink_status(target, ec).type();
        const bool exists = found != std::filesystem::file_type::not_found;
        if (ec && exists)
            return false;
        if (exists && !askOverwrite(*name)) {
            // The skipped entry's data is passed over explicitly, and a failure there ends the
            // unpack.
            if (archive_read_data_skip(reader.get()) != ARCHIVE_OK)
                return false;
            continue;
        }
        if (!WriteEntry(reader.get(), entry, target))
            return false;
    }
    // The loop stops on any header status other than OK; only ARCHIVE_EOF means every entry was
    // read.
    return status == ARCHIVE_EOF;
}

}  // namespace selvane
