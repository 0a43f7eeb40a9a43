/*
 * Writes a list of entries as a zip archive through libarchive, staged in a temporary file beside
 * the destination so the destination only changes once the archive is complete. WriteEntries does
 * the libarchive work on an already open descriptor and reports the first failure with
 * libarchive's own reason. WriteZipArchive handles the temporary file: it creates it, has
 * WriteEntries fill it, makes it readable to others and flushes it, closes it, renames it over
 * `out`, and unlinks it after any failure.
 */
#include "server/release_archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace selvane::server {
namespace {

using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Entry = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

bool WriteEntries(int fd, std::span<const ArchiveEntry> entries, std::string &error)
{
    Writer writer(archive_write_new(), archive_write_free);
    if (!writer) {
        error = "cannot start a zip archive";
        return false;
    }
    archive *a = writer.get();
    // Appends libarchive's message to `what` when there is one, and always returns false so each
    // failure can be a single `return failed(...)`.
    const auto failed = [a, &error](const std::string &what) {
        const char *reason = archive_error_string(a);
        error = what + (reason ? std::string(": ") + reason : std::string());
        return false;
    };
    // The descriptor stays with the caller, which runs fchmod and fsync on it and then closes it.
    if (archive_write_set_format_zip(a) != ARCHIVE_OK || archive_write_open_fd(a, fd) != ARCHIVE_OK)
        return failed("cannot start a zip archive");
    for (const ArchiveEntry &item : entries) {
        Entry entry(archive_entry_new(), archive_entry_free);
        if (!entry)
            return failed("cannot add " + item.path);
        archive_entry_set_pathname(entry.get(), item.path.c_str());
        // Only the permission bits, including setuid, setgid and sticky, are kept; the file type
        // is set separately below.
        archive_entry_set_perm(entry.get(), item.mode & 07777);
        // With an mtime of 0 no time is set on the entry.
        if (item.mtime != 0)
            archive_entry_set_mtime(entry.get(), static_cast<time_t>(item.mtime), 0);
        // The directory flag is tested first, so an entry with both the flag and a link target is
        // written as a directory.
        if (item.directory) {
            archive_entry_set_filetype(entry.get(), AE_IFDIR);
        } else if (!item.link_target.empty()) {
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_symlink(entry.get(), item.link_target.c_str());
        } else {
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            // The size has to be set before the header is written, and only regular files carry
            // one.
            archive_entry_set_size(entry.get(), static_cast<la_int64_t>(item.content.size()));
        }
        if (archive_write_header(a, entry.get()) != ARCHIVE_OK)
            return failed("cannot add " + item.path);
        // Only regular files with content get data, so an empty file is a header alone; a short
        // write counts as a failure.
        if (archive_entry_filetype(entry.get()) == AE_IFREG && !item.content.empty()
            && archive_write_data(a, item.content.data(), item.content.size())
                != static_cast<la_ssize_t>(item.content.size()))
            return failed("cannot write " + item.path);
    }
    // Closing writes the end of the zip, so an archive is not complete until this succeeds.
    if (archive_write_close(a) != ARCHIVE_OK)
        return failed("cannot finish the zip archive");
    return true;
}

}  // namespace

bool WriteZipArchive(const std::filesystem::path &out, std::span<const ArchiveEntry> entries, std::string &error)
{
    // mkstemp replaces the six X's; the temporary file sits in the same folder as `out`, so the
    // rename below stays on one file system.
    std::string partial = out.string() + ".XXXXXX";
    const int fd = ::mkstemp(partial.data());
    if (fd < 0) {
        error = "cannot create a file beside " + out.string() + ": " + std::strerror(errno);
        return false;
    }
    bool written = WriteEntries(fd, entries, error);
    // mkstemp makes the file private; the archive is meant to be served.
    if (written && (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0)) {
        error = "cannot write " + partial + ": " + std::strerror(errno);
        written = false;
    }
    // A close error is reported only when nothing failed before it, so `error` keeps the first
    // problem.
    if (::close(fd) != 0 && written) {
        error = "cannot write " + partial + ": " + std::strerror(errno);
        written = false;
    }
    // rename replaces any existing `out` in one step, so readers see either the old file or the
    // complete new one.
    if (written && std::rename(partial.c_str(), out.c_str()) != 0) {
        error = "cannot move the archive into place at " + out.string() + ": " + std::strerror(errno);
        written = false;
    }
    // Any failure removes the temporary file and leaves `out` as it was.
    if (!written)
        ::unlink(partial.c_str());
    return written;
}

}  // namespace selvane::server
