// When an update starts, which release names are accepted, and the batch that removes the old program.
#include "update/update_rules.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

// Comparison is exact: letter case and a trailing space make a difference, "v0.9" differs though
// older, so no ordering is applied; an empty release never differs.
TEST(UpdateRulesTest, OnlyAnotherNonEmptyVersionStartsAnUpdate)
{
    const struct {
        const char *release;
        bool differs;
    } cases[] = {
        {"v1.0", false}, {"", false}, {"V1.0", true}, {"v1.1", true}, {"v0.9", true}, {"v1.0 ", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReleaseDiffers(c.release, "v1.0"), c.differs) << '"' << c.release << '"';
}

TEST(UpdateRulesTest, AReleaseNameMustBeABareFileName)
{
    // Spaces, inner dots and a leading dot are allowed; either separator, a drive prefix, empty,
    // "." and ".." are refused.
    for (const char *plain : {"Selvane", "Selvane V9", "selvane-2.0", "a..b", ".hidden"})
        EXPECT_TRUE(IsPlainFileName(plain)) << plain;
    for (const char *refused : {"", ".", "..", "bin/selvane", "..\\selvane", "/selvane", "C:selvane", "dir\\"})
        EXPECT_FALSE(IsPlainFileName(refused)) << refused;
    EXPECT_EQ(ProgramFileName("Selvane"), "Selvane" + std::string(kProgramSuffix));
}

TEST(UpdateRulesTest, BatchNamesTheProgramBetweenQuotesOnFiveLines)
{
    // CRLF lines; the loop repeats the delete until the file is gone, then the batch deletes
    // itself as "update.bat".
    EXPECT_EQ(UpdateBatchText("Selvane Old.exe"),
              "@echo off\r\n"
              ":loop\r\n"
              "del \"Selvane Old.exe\"\r\n"
              "if exist \"Selvane Old.exe\" goto loop\r\n"
              "del update.bat\r\n");
}

}  // namespace
}  // namespace selvane
