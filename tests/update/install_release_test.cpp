// A release from the reference service is downloaded, unpacked, verified and started; every
// fault in between ends the update with nothing started.
#include "release_fixture.h"
#include "service/endpoints.h"
#include "test_service.h"
#include "service/http_get.h"
#include "update/download_file.h"
#include "update/install_release.h"
#include "update/soft_info.h"
#include "update/update_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace selvane {
namespace {

using server::ArchiveEntry;

using test::kReleaseAppName;

class InstallReleaseTest : public ::testing::Test {
protected:
    // One served release is shared by the whole suite, and each test republishes what it needs.
    static void SetUpTestSuite() { served = new test::ServedRelease(); }
    static void TearDownTestSuite() { delete served; }
    static void Publish(const std::vector<ArchiveEntry> &entries) { served->Publish(entries); }
    static SOFT_INFO Info() { return served->Info(); }
    // Installs into this test's sandbox with the given public key. The first hook always answers
    // true, and the second records each program the update would start instead of running it.
    bool Install(const SOFT_INFO &info, const std::string &publicKey = test::TestKey().publicHex)
    {
        const UpdateHooks hooks{
            [](const std::string &) { return true; },
            [this](const std::filesystem::path &program) { started.push_back(program); },
        };
        return InstallRelease(info, sandbox.Settings(publicKey), DownloadHttpOptions(), hooks);
    }

    static inline test::ServedRelease *served = nullptr;
    test::UpdateSandbox sandbox;
    std::vector<std::filesystem::path> started;
};

TEST_F(InstallReleaseTest, ASignedReleaseIsUnpackedBesideTheProgramAndStarted)
{
    // The published program is a shell script that writes started.mark next to itself when run.
    Publish(test::SignedRelease(kReleaseAppName, test::MarkProgramText(), test::TestKey().privatePem));
    const SOFT_INFO info = Info();
    EXPECT_EQ(info.version, "v2.0");
    EXPECT_EQ(info.app_name, kReleaseAppName);
    ASSERT_TRUE(Install(info));
    const auto program = sandbox.programDir() / ProgramFileName(kReleaseAppName);
    EXPECT_EQ(started, std::vector<std::filesystem::path>{program});
    EXPECT_EQ(test::ReadFile(program), test::MarkProgramText());
    EXPECT_FALSE(std::filesystem::exists(sandbox.tempDir() / kReleaseAppName)) << "the archive is deleted";
    EXPECT_TRUE(std::filesystem::exists(sandbox.oldProgram())) << "the old program goes only at exit";
}

TEST_F(InstallReleaseTest, EveryFaultEndsTheUpdateWithNothingStarted)
{
    const std::string program = test::MarkProgramText();
    const std::string pem = test::TestKey().privatePem;
    const auto other = GenerateReleaseKey();
    ASSERT_TRUE(other);
    // Each builder starts from a signed program plus its signature file and changes one thing.
    const auto signedWith = [&](const std::string &key) { return test::SignedRelease(kReleaseAppName, program, key); };
    const auto tampered = [&] {
        auto entries = signedWith(pem);
        // Appending to the program after signing makes the signature no longer match it.
        entries[0].content += "rm -rf \"$HOME\"\n";
        return entries;
    };
    const auto plus = [&](ArchiveEntry extra) {
        auto entries = signedWith(pem);
        entries.push_back(std::move(extra));
        return entries;
    };
    const struct {
        const char *fault;
        std::vector<ArchiveEntry> entries;  // empty: the archive is not a zip
        std::function<void(SOFT_INFO &)> change;
        std::string key;
    } cases[] = {
        {"download error status", signedWith(pem), [](SOFT_INFO &i) { i.archive_url += ".missing"; }, {}},
        {"not a zip", {}, {}, {}},
        {"tampered program", tampered(), {}, {}},
        {"signature from another key", signedWith(other->privatePem), {}, {}},
        {"missing signature", {signedWith(pem)[0]}, {}, {}},
        {"traversal entry", plus({.path = "../escaped", .content = "x"}), {}, {}},
        {"link entry", plus({.path = "escaped", .link_target = "/bin/sh"}), {}, {}},
        {"no key configured", signedWith(pem), {}, "none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        // Overwrites the archive with an HTML page, so the download is not a zip.
        if (c.entries.empty())
            test::WriteFile(served->archive(), "<html>not found</html>");
        else
            Publish(c.entries);
        SOFT_INFO info = Info();
        if (c.change)
            c.change(info);
        // The no-key case passes an empty public key, so even a good signature cannot be checked.
        EXPECT_FALSE(Install(info, c.key == "none" ? std::string() : test::TestKey().publicHex));
        EXPECT_TRUE(started.empty());
        EXPECT_FALSE(std::filesystem::exists(sandbox.mark()));
        // Neither the traversal entry nor the link entry may create anything beside the program
        // folder.
        EXPECT_FALSE(std::filesystem::exists(sandbox.programDir().parent_path() / "escaped"));
    }
}

TEST_F(InstallReleaseTest, AnAppNameWithAPathFailsWithoutADownload)
{
    Publish(test::SignedRelease(kReleaseAppName, test::MarkProgramText(), test::TestKey().privatePem));
    SOFT_INFO info = Info();
    // The probe query tag lets the access log show whether any of these installs asked for the
    // archive.
    info.archive_url += "?probe=app-name-with-path";
    // A parent step, a folder, a backslash, a drive prefix, an empty name and .. are each refused.
    for (const char *name : {"../Selvane-new", "bin/Selvane-new", "..\\Selvane-new", "C:Selvane-new", "", ".."}) {
        SOFT_INFO withPath = info;
        withPath.app_name = name;
        EXPECT_FALSE(Install(withPath)) << name;
    }
    // The service logs a request once answered: a request sent after the installs has its line
    // once every earlier one has.
    const std::string sentinel = served->service().base() + std::string(endpoints::kSoftInfo) + "?pid=sentinel";
    // A request sent after the installs; once its line appears, every earlier request has been
    // logged.
    HttpGet(sentinel, HttpOptions{});
    std::string log;
    // Polls the access log for up to two seconds, in 200 tries of 10 ms each.
    for (int i = 0; i < 200 && log.find("pid=sentinel") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        log = test::ReadFile(served->service().access_log_path());
    }
    ASSERT_NE(log.find("pid=sentinel"), std::string::npos);
    EXPECT_EQ(log.find("probe=app-name-with-path"), std::string::npos);
    EXPECT_TRUE(started.empty());
    // The temporary folder must be empty, since every refused install fails before downloading
    // anything.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sandbox.tempDir()), {}), 0);
}

}  // namespace
}  // namespace selvane
