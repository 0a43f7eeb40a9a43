/*
 * Turns a program folder into a signed release and keeps the key that signs it. BuildSignedRelease
 * checks the names and the key, gathers every regular file below the folder through ProgramFiles,
 * and drops old signature files of the two program names. It then signs whichever of those
 * programs exist, sorts all entries by path, writes the zip through WriteZipArchive and only then
 * writes the description file. WritePrivateKeyFile creates the key file exclusively with
 * owner-only permissions, and ReadPrivateKeyFile reads one back, refusing oversized files.
 */
#include "server/release_publishing.h"

#include "server/release_archive.h"

#include "update/file_bytes.h"
#include "update/release_signature.h"
#include "update/update_rules.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace selvane::server {
namespace {

namespace fs = std::filesystem;

// Far above any PEM key; a larger file is not a key file.
constexpr std::uintmax_t kMaxKeyFileBytes = 64 * 1024;

// A bare file name that also goes into an address unescaped.
bool PlainName(std::string_view name)
{
    // On top of IsPlainFileName this refuses control characters, DEL, '?', '#', '%' and space,
    // which would change an address; for example "1.0 beta" fails on its space.
    return IsPlainFileName(name) && std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || std::string_view("?#% ").find(c) != std::string_view::npos;
    });
}

// Every regular file below the folder, by path; nothing when the folder holds anything else.
std::optional<std::vector<ArchiveEntry>> ProgramFiles(const fs::path &programDir, std::string &error)
{
    std::vector<ArchiveEntry> files;
    std::error_code ec;
    // The walk stops at the first error, and the error is reported after the loop.
    for (fs::recursive_directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec)) {
        // symlink_status describes a link itself rather than its target, so a symbolic link is
        // refused below instead of being followed.
        const fs::file_status status = it->symlink_status(ec);
        if (ec)
            break;
        // Folders add no entry of their own, so an empty folder does not appear in the archive.
        if (fs::is_directory(status))
            continue;
        if (!fs::is_regular_file(status)) {
            error = it->path().string() + " is not a regular file; a release holds only files and folders";
            return std::nullopt;
        }
        auto content = ReadFileBytes(it->path());
        if (!content) {
            error = "cannot read " + it->path().string();
            return std::nullopt;
        }
        ArchiveEntry &file = files.emplace_back();
        // With programDir "/opt/p", the file "/opt/p/lib/a.so" becomes "lib/a.so"; generic_string
        // uses '/' on every platform.
        file.path = it->path().lexically_relative(programDir).generic_string();
        file.content = std::move(*content);
        file.mode = static_cast<unsigned>(status.permissions() & fs::perms::mask);
        std::error_code noTime;
        // If the time cannot be read, mtime stays 0 and the entry carries no time; to_sys turns
        // the file clock into system-clock seconds since the epoch.
        if (const auto written = it->last_write_time(noTime); !noTime)
            file.mtime = std::chrono::duration_cast<std::chrono::seconds>(
                             fs::file_time_type::clock::to_sys(written).time_since_epoch())
                             .count();
    }
    if (ec) {
        error = "cannot list " + programDir.string() + ": " + ec.message();
        return std::nullopt;
    }
    return files;
}

bool WriteDescription(const fs::path &outDir, const SoftwareRelease &release, std::string &error)
{
    const fs::path path = outDir / kReleaseDescription;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // One key=value line per field; PlainName has already refused control characters, so no value
    // can break a line.
    out << "version=" << release.version << "\napp_name=" << release.app_name << "\narchive=" << release.archive_file
        << "\n";
    out.close();
    // Testing the stream after close catches a failed open, a failed write and a failed final
    // flush.
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool CheckReleaseNames(const std::string &appName, const std::string &version, std::string &error)
{
    if (!PlainName(appName)) {
        error = "the app name must be a plain file name, without /, \\, :, ?, #, %, spaces or control characters";
        return false;
    }
    if (!PlainName(version)) {
        error = "the version must be given, without /, \\, :, ?, #, %, spaces or control characters";
        return false;
    }
    return true;
}

std::optional<SoftwareRelease> BuildSignedRelease(const fs::path &programDir, const std::string &appName,
                                                  const std::string &version, std::string_view privatePem,
                                                  const fs::path &outDir, std::string &error)
{
    if (!CheckReleaseNames(appName, version, error))
        return std::nullopt;
    // Signing an empty message tests the key before any file is read, so a bad key fails early.
    if (!SignMessage("", privatePem)) {
        error = "the key is not an Ed25519 private key";
        return std::nullopt;
    }
    std::error_code ec;
    if (!fs::is_directory(programDir, ec)) {
        error = programDir.string() + " is not a folder";
        return std::nullopt;
    }
    // Else each release would pack the ones before it.
    std::error_code outEc;
    // weakly_canonical also handles an output folder that does not exist yet. With programDir
    // "/opt/p", outDir "/opt/p/out" gives "out" and is refused, outDir "/opt/p" gives "." and is
    // refused, and "/opt/rel" gives "../rel" and is allowed. If either path cannot be resolved,
    // the test is skipped.
    const fs::path inside = fs::weakly_canonical(outDir, outEc).lexically_relative(fs::weakly_canonical(programDir, ec));
    if (!ec && !outEc && !inside.empty() && *inside.begin() != "..") {
        error = "the output folder must lie outside the program folder";
        return std::nullopt;
    }

    auto files = ProgramFiles(programDir, error);
    if (!files)
        return std::nullopt;
    // Entry paths are relative to the folder, so only programs at its top match; "bin/app" is not
    // the program "app".
    const std::string programs[] = {appName, appName + ".exe"};
    // Signatures of an earlier release in the folder give way to new ones.
    std::erase_if(*files, [&programs](const ArchiveEntry &file) {
        return std::any_of(std::begin(programs), std::end(programs), [&file](const std::string &program) {
            return file.path == program + std::string(kSignatureSuffix);
        });
    });
    // Signatures are kept apart until the loop ends, because adding to `files` while `file` points
    // into it could invalidate that iterator.
    std::vector<ArchiveEntry> signatures;
    for (const std::string &program : programs) {
        const auto file = std::find_if(files->begin(), files->end(),
                                       [&program](const ArchiveEntry &entry) { return entry.path == program; });
        if (file == files->end())
            continue;
        auto signature = SignMessage(file->content, privatePem);
        if (!signature) {
            error = "cannot sign " + program;
            return std::nullopt;
        }
        ArchiveEntry &entry = signatures.emplace_back();
        entry.path = program + std::string(kSignatureSuffix);
        entry.content = std::move(*signature);
        // The signature takes its program's time and the default 0644 mode.
        entry.mtime = file->mtime;
    }
    if (signatures.empty()) {
        error = programDir.string() + " holds neither " + appName + " nor " + appName + ".exe";
        return std::nullopt;
    }
    files->insert(files->end(), std::make_move_iterator(signatures.begin()), std::make_move_iterator(signatures.end()));
    // Sorting by path makes the archive's order independent of the order the directory walk
    // returned.
    std::sort(files->begin(), files->end(),
              [](const ArchiveEntry &a, const ArchiveEntry &b) { return a.path < b.path; });

    SoftwareRelease release;
    release.version = version;
    release.app_name = appName;
    // For example, app "viewer" with version "2.1" gives "viewer-2.1.zip".
    release.archive_file = appName + "-" + version + ".zip";
    fs::create_directories(outDir, ec);
    if (ec) {
        error = "cannot create " + outDir.string() + ": " + ec.message();
        return std::nullopt;
    }
    // The description is written only after the archive is in place, so release.txt never names an
    // archive that was never written.
    if (!WriteZipArchive(outDir / release.archive_file, *files, error) || !WriteDescription(outDir, release, error))
        return std::nullopt;
    return release;
}

bool WritePrivateKeyFile(const fs::path &path, std::string_view privatePem, std::string &error)
{
    // O_EXCL refuses any existing path, including a symbolic link, and 0600 leaves the file
    // readable by its owner only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno == EEXIST ? path.string() + " exists already; a key file is never replaced"
                                : "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    // Partial writes continue from where they stopped and EINTR retries; any other error, or a
    // write of zero bytes, ends the loop with `done` short.
    while (done < privatePem.size()) {
        const ssize_t wrote = ::write(fd, privatePem.data() + done, privatePem.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        done += static_cast<std::size_t>(wrote);
    }
    // fsync makes sure the key is on disk before success is reported.
    const bool written = done == privatePem.size() && ::fsync(fd) == 0;
    // errno is saved before close can overwrite it, so the message names the write or fsync
    // failure.
    const int writeErrno = errno;
    // On failure the file is removed, since O_EXCL would otherwise refuse the next attempt at this
    // path.
    if (::close(fd) != 0 || !written) {
        error = "cannot write " + path.string() + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadPrivateKeyFile(const fs::path &path, std::string &error)
{
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxKeyFileBytes) {
        error = ec ? "cannot read the key file " + path.string() + ": " + ec.message()
                   : path.string() + " is too large to be a key file";
        return std::nullopt;
    }
    // The size test above runs first to give a clear message, and the read keeps the same cap in
    // case the file grows between the two.
    auto key = ReadFileBytes(path, kMaxKeyFileBytes);
    if (!key)
        error = "cannot read the key file " + path.string();
    return key;
}

}  // namespace selvane::server
