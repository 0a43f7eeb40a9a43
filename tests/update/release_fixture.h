#pragma once
#include "server/release_archive.h"
#include "update/install_release.h"
#include "update/release_signature.h"
#include "update/soft_info.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace selvane::test {

class TestService;

// A throwaway installation: the folder of a "running" program, a temporary folder for downloads
// and a release folder for the service, all under one folder removed at the end.
class UpdateSandbox final {
public:
    UpdateSandbox();
    ~UpdateSandbox();
    UpdateSandbox(const UpdateSandbox &) = delete;
    UpdateSandbox &operator=(const UpdateSandbox &) = delete;

    std::filesystem::path programDir() const { return m_root / "program"; }
    std::filesystem::path tempDir() const { return m_root / "temp"; }
    std::filesystem::path releaseDir() const { return m_root / "release"; }
    std::filesystem::path oldProgram() const { return programDir() / "selvane-old"; }
    // The mark a started release program leaves beside itself.
    std::filesystem::path mark() const { return programDir() / "started.mark"; }

    UpdateSettings Settings(const std::string &publicKeyHex) const;

    // Writes the release folder's description (app name, version) and its archive "release.zip".
    void Publish(const std::string &appName, const std::string &version,
                 const std::vector<server::ArchiveEntry> &entries) const;
    std::filesystem::path archive() const { return releaseDir() / "release.zip"; }

private:
    std::filesystem::path m_root;
};

// The name and version of the release a ServedRelease publishes.
inline constexpr char kReleaseAppName[] = "Selvane-new";
inline constexpr char kReleaseVersion[] = "v2.0";

// The reference service telling of a release, at first the signed mark program; a test replaces
// the release's files at will, and each download reads them anew.
class ServedRelease final {
public:
    ServedRelease();
    ~ServedRelease();
    ServedRelease(const ServedRelease &) = delete;
    ServedRelease &operator=(const ServedRelease &) = delete;

    void Publish(const std::vector<server::ArchiveEntry> &entries) const;
    std::filesystem::path archive() const { return m_folder.archive(); }
    // The software information as the service gives it.
    SOFT_INFO Info() const;
    const TestService &service() const { return *m_service; }

private:
    UpdateSandbox m_folder;
    std::unique_ptr<TestService> m_service;
};

// A small program that leaves a mark: a shell script writing "started" into "started.mark" in its
// own folder.
std::string MarkProgramText();

// The entries of a signed release: the program as "<appName>" with its signature made with the key.
std::vector<server::ArchiveEntry> SignedRelease(const std::string &appName, const std::string &program,
                                                const std::string &privatePem);

std::string ReadFile(const std::filesystem::path &path);
void WriteFile(const std::filesystem::path &path, const std::string &bytes);

// One key for the tests of a process, generated once.
const ReleaseKeyPair &TestKey();

}  // namespace selvane::test
