// Unpacking a release: every file flat in the destination, hostile entries refused, existing files
// replaced only when the answer says so.
#include "release_fixture.h"
#include "update/unpack_archive.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace selvane {
namespace {

using server::ArchiveEntry;

class UnpackArchiveTest : public ::testing::Test {
protected:
    // Writes the entries as a zip at the temporary path, then unpacks into the program folder; the
    // callback records each name it is asked about and answers with the replace field, so a test
    // steers overwriting per run.
    bool Unpack(const std::vector<ArchiveEntry> &entries)
    {
        std::string error;
        // EXPECT, not ASSERT, since ASSERT cannot be used in a function returning bool; after a
        // failed write UnpackArchive still runs and is expected to fail.
        EXPECT_TRUE(server::WriteZipArchive(zip, entries, error)) << error;
        return UnpackArchive(zip, sandbox.programDir(), [this](const std::string &name) {
            asked.push_back(name);
            return replace;
        });
    }
    // The names in the program folder besides the old program.
    std::vector<std::string> Unpacked() const
    {
        std::vector<std::string> names;
        // The old program is the sandbox's own file rather than something unpacked, so it is left
        // out; sorting makes the result independent of directory order.
        for (const auto &file : std::filesystem::directory_iterator(sandbox.programDir()))
            if (file.path() != sandbox.oldProgram())
                names.push_back(file.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::UpdateSandbox sandbox;
    std::filesystem::path zip = sandbox.tempDir() / "release";
    std::vector<std::string> asked;
    // False by default: an existing file is kept unless a test sets this.
    bool replace = false;
};

TEST_F(UnpackArchiveTest, EntryNamesFlattenToTheirLastPart)
{
    // Both '/' and '\\' split parts and only the last part is kept; an empty, "." or ".." name,
    // any ".." part, an absolute path or a drive prefix is refused even when the last part looks
    // plain, as "a/../../selvane" shows, while "a..b" shows that only whole ".." parts count.
    const struct {
        const char *recorded;
        const char *flat;  // nullptr: refused
    } cases[] = {
        {"selvane", "selvane"}, {"bin/selvane", "selvane"}, {"a/b/c/readme.txt", "readme.txt"},
        {"win\\dir\\x.dll", "x.dll"}, {"./selvane", "selvane"}, {"a..b", "a..b"},
        {"", nullptr}, {".", nullptr}, {"..", nullptr}, {"dir/", nullptr}, {"dir/.", nullptr},
        {"dir/..", nullptr}, {"../selvane", nullptr}, {"a/../../selvane", nullptr}, {"..\\selvane", nullptr},
        {"/etc/selvane", nullptr}, {"\\selvane", nullptr}, {"C:selvane", nullptr}, {"C:\\x\\selvane", nullptr},
    };
    for (const auto &c : cases) {
        // A refused name must yield nullopt, not an empty string.
        EXPECT_EQ(FlatEntryName(c.recorded), c.flat ? std::optional<std::string>(c.flat) : std::nullopt) << c.recorded;
    }
}

TEST_F(UnpackArchiveTest, FilesOfSubfoldersLandInTheDestinationWithTheirModesAndTimes)
{
    // The directory entry adds no name and nested files land flat; the mode and modification time
    // recorded for each entry must come back on the written file.
    ASSERT_TRUE(Unpack({
        {.path = "selvane", .content = "program", .mode = 0755},
        {.path = "docs/", .directory = true},
        {.path = "docs/manual/readme.txt", .content = "read me", .mode = 0640, .mtime = 1767312000},
        {.path = "lib\\plugin.so", .content = "plugin", .mode = 0644},
    }));
    EXPECT_EQ(Unpacked(), (std::vector<std::string>{"plugin.so", "readme.txt", "selvane"}));
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / "selvane"), "program");
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / "readme.txt"), "read me");
    struct stat program{}, readme{};
    ASSERT_EQ(stat((sandbox.programDir() / "selvane").c_str(), &program), 0);
    ASSERT_EQ(stat((sandbox.programDir() / "readme.txt").c_str(), &readme), 0);
    EXPECT_EQ(program.st_mode & 0777, 0755u);
    EXPECT_EQ(readme.st_mode & 0777, 0640u);
    EXPECT_EQ(readme.st_mtime, 1767312000);
    // Nothing existed before, so no question was asked.
    EXPECT_TRUE(asked.empty());
}

TEST_F(UnpackArchiveTest, HostileEntriesFailTheUnpackingAndNothingLandsOutside)
{
    // One entry each: paths climbing out by "..", an absolute path, a path ending in "..", and
    // link entries whose target leaves the folder or is absolute.
    const std::vector<std::vector<ArchiveEntry>> hostile{
        {{.path = "../escaped", .content = "x"}},
        {{.path = "docs/../../escaped", .content = "x"}},
        {{.path = "/tmp/escaped", .content = "x"}},
        {{.path = "docs/..", .content = "x"}},
        {{.path = "selvane", .link_target = "../escaped"}},
        {{.path = "selvane", .link_target = "/bin/sh"}},
    };
    for (const auto &entries : hostile) {
        EXPECT_FALSE(Unpack(entries)) << entries.front().path;
        // "../escaped" from the program folder would land in the sandbox root, so that is where
        // the check looks.
        EXPECT_FALSE(std::filesystem::exists(sandbox.programDir().parent_path() / "escaped"));
        // Nothing from a refused archive may remain in the program folder either.
        EXPECT_TRUE(Unpacked().empty()) << entries.front().path;
    }
}

TEST_F(UnpackArchiveTest, WhatIsNotAZipArchiveFails)
{
    // An HTML body, such as a failed download might leave, and a file that does not exist both
    // fail without writing anything.
    test::WriteFile(zip, "<html>not found</html>");
    EXPECT_FALSE(UnpackArchive(zip, sandbox.programDir(), [](const std::string &) { return true; }));
    EXPECT_FALSE(UnpackArchive(sandbox.tempDir() / "missing", sandbox.programDir(),
                               [](const std::string &) { return true; }));
    EXPECT_TRUE(Unpacked().empty());
}

TEST_F(UnpackArchiveTest, EachExistingFileIsAskedAboutOnceAndDecliningSkipsOnlyIt)
{
    // "sub/b.txt" flattens to "b.txt", so two of the three entries collide with these files.
    test::WriteFile(sandbox.programDir() / "a.txt", "old a");
    test::WriteFile(sandbox.programDir() / "b.txt", "old b");
    const std::vector<ArchiveEntry> release{
        {.path = "a.txt", .content = "new a"},
        {.path = "sub/b.txt", .content = "new b"},
        {.path = "c.txt", .content = "new c"},
    };
    replace = false;
    // Declining: only the colliding names are asked, in archive order and by their flat names;
    // "c.txt" is written without a question.
    ASSERT_TRUE(Unpack(release));
    EXPECT_EQ(asked, (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / "a.txt"), "old a");
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / "b.txt"), "old b");
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / "c.txt"), "new c");

    asked.clear();
    replace = true;
    // "c.txt" now exists from the first run, so all three are asked; answering yes replaces each.
    ASSERT_TRUE(Unpack(release));
    EXPECT_EQ(asked, (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / "a.txt"), "new a");
    EXPECT_EQ(test::ReadFile(sandbox.programDir() / "b.txt"), "new b");
    EXPECT_EQ(Unpacked(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(OverwriteQuestionText("a.txt"), "Replace existing file a.txt?");
}

}  // namespace
}  // namespace selvane
