/*
 * Builds the fixtures the update tests run against. UpdateSandbox makes a private temporary tree
 * with a program folder holding an old program, a temp folder and a release folder, and publishes
 * zip archives and a release.txt into the release folder. ServedRelease publishes a signed release
 * there, runs a TestService over that folder and reads the announced SOFT_INFO back through TOK.
 * Helpers build the signed entry pair, read and write files, and hold one generated key pair for
 * the whole run.
 */
#include "release_fixture.h"

#include "service/endpoints.h"
#include "test_service.h"
#include "update/file_bytes.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace selvane::test {

UpdateSandbox::UpdateSandbox()
{
    // mkdtemp rewrites the XXXXXX suffix in place, so the string must be writable, and the
    // rewritten name becomes the root.
    std::string folder = (std::filesystem::temp_directory_path() / "selvane-update-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_root = folder;
    // Each folder is created before the old program is written, since writing fails without its
    // folder.
    for (const auto &dir : {programDir(), tempDir(), releaseDir()})
        std::filesystem::create_directory(dir);
    WriteFile(oldProgram(), "the old program");
}

UpdateSandbox::~UpdateSandbox()
{
    // Errors are collected instead of thrown, so a failed cleanup cannot throw from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

UpdateSettings UpdateSandbox::Settings(const std::string &publicKeyHex) const
{
    // The settings pair the public key with the old program's path and the temp folder.
    return UpdateSettings{publicKeyHex, UpdatePlaces{oldProgram(), tempDir()}};
}

void UpdateSandbox::Publish(const std::string &appName, const std::string &version,
                            const std::vector<server::ArchiveEntry> &entries) const
{
    std::string error;
    if (!server::WriteZipArchive(archive(), entries, error))
        throw std::runtime_error("cannot write the release archive: " + error);
    // release.txt gives the version, the app name and the archive by file name only.
    WriteFile(releaseDir() / "release.txt",
              "version=" + version + "\napp_name=" + appName + "\narchive=" + archive().filename().string() + "\n");
}

ServedRelease::ServedRelease()
{
    // Publishing before the service starts means the first Info call already finds a release.
    Publish(SignedRelease(kReleaseAppName, MarkProgramText(), TestKey().privatePem));
    TestServiceOptions options;
    options.items = 50;
    options.release_dir = m_folder.releaseDir().string();
    m_service = std::make_unique<TestService>(options);
}

ServedRelease::~ServedRelease() = default;

void ServedRelease::Publish(const std::vector<server::ArchiveEntry> &entries) const
{
    m_folder.Publish(kReleaseAppName, kReleaseVersion, entries);
}

SOFT_INFO ServedRelease::Info() const
{
    SOFT_INFO info;
    // Asks the running service for software information under a fixed pid. A failure throws, so no
    // test goes on with an empty record.
    if (!TOK().GetSoftInfo(m_service->base() + std::string(endpoints::kSoftInfo), "mm_10000001_0_0", info))
        throw std::runtime_error("the service gave no software information");
    return info;
}

std::string MarkProgramText()
{
    return "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.mark\"\n";
}

std::vector<server::ArchiveEntry> SignedRelease(const std::string &appName, const std::string &program,
                                                const std::string &privatePem)
{
    const auto signature = SignMessage(program, privatePem);
    if (!signature)
        throw std::runtime_error("cannot sign the test program");
    // The program is stored executable (mode 0755), and its signature file is named by the app
    // name plus the signature suffix.
    return {
        server::ArchiveEntry{.path = appName, .content = program, .mode = 0755},
        server::ArchiveEntry{.path = appName + std::string(kSignatureSuffix), .content = *signature},
    };
}

std::string ReadFile(const std::filesystem::path &path)
{
    // A missing or unreadable file reads as empty text.
    return ReadFileBytes(path).value_or(std::string());
}

void WriteFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The stream state is checked after writing, so a failed open or write throws.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

const ReleaseKeyPair &TestKey()
{
    // A function-local static is initialized once, so the key pair is generated on first use and
    // shared by every test.
    static const ReleaseKeyPair key = [] {
        auto pair = GenerateReleaseKey();
        if (!pair)
            throw std::runtime_error("cannot generate a key");
        return *pair;
    }();
    return key;
}

}  // namespace selvane::test
