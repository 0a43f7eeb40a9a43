#include "release_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace selvane::test {

UpdateSandbox::UpdateSandbox()
{
    std::string folder = (std::filesystem::temp_directory_path() / "selvane-update-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_root = folder;
    for (const auto &dir : {programDir(), tempDir(), releaseDir()})
        std::filesystem::create_directory(dir);
    WriteFile(oldProgram(), "the old program");
}

UpdateSandbox::~UpdateSandbox()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

UpdateSettings UpdateSandbox::Settings(const std::string &publicKeyHex) const
{
    return UpdateSettings{publicKeyHex, UpdatePlaces{oldProgram(), tempDir()}};
}

void UpdateSandbox::Publish(const std::string &appName, const std::string &version,
                            const std::vector<server::ArchiveEntry> &entries) const
{
    std::string error;
    if (!server::WriteZipArchive(archive(), entries, error))
        throw std::runtime_error("cannot write the release archive: " + error);
    WriteFile(releaseDir() / "release.txt",
              "version=" + version + "\napp_name=" + appName + "\narchive=" + archive().filename().string() + "\n");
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
    return {
        server::ArchiveEntry{.path = appName, .content = program, .mode = 0755},
        server::ArchiveEntry{.path = appName + std::string(kSignatureSuffix), .content = *signature},
    };
}

std::string ReadFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

const ReleaseKeyPair &TestKey()
{
    static const ReleaseKeyPair key = [] {
        auto pair = GenerateReleaseKey();
        if (!pair)
            throw std::runtime_error("cannot generate a key");
        return *pair;
    }();
    return key;
}

}  // namespace selvane::test
