/*
 * Checks the command-line layer: ParseArguments turns a word list into an Arguments record holding
 * base, pid, output format, one command and its options; ParseNumber and ParseNumberList check
 * numeric text; PrintRows writes a row table as TSV or JSON. Parse supplies a default base and
 * pid, so each test lists only the words it varies.
 */
#include "cli/arguments.h"
#include "cli/row_output.h"
#include "service/taobao_itemcats.h"

#include <gtest/gtest.h>

#include <sstream>

namespace selvane::cli {
namespace {

// Wraps ParseArguments with fixed fallbacks. The first test shows the pid fallback being kept when
// only --base is given.
std::optional<Arguments> Parse(std::vector<std::string> args)
{
    return ParseArguments(args, "http://default/", "mm_0_0_0");
}

TEST(CliArguments, AcceptsTheDocumentedForms)
{
    const auto args = Parse({"--base", "http://h/", "--format=json", "search", "--keyword", "a b", "--guarantee",
                             "--page=3"});
    ASSERT_TRUE(args);
    EXPECT_EQ(args->base, "http://h/");
    EXPECT_EQ(args->pid, "mm_0_0_0");
    EXPECT_EQ(args->format, Format::Json);
    EXPECT_EQ(args->command, "search");
    EXPECT_EQ(args->options.at("keyword"), "a b");
    // A flag given alone is stored with an empty value, so its presence shows in the map, not in
    // the value.
    EXPECT_EQ(args->options.at("guarantee"), "");
    EXPECT_EQ(args->options.at("page"), "3");
}

TEST(CliArguments, RejectsWhatIsNotAValidUse)
{
    // Each case is refused: no command, an unknown format, an option the command does not take
    // (search with --nick), a value-taking option with no value, a value on a flag, an unknown
    // command, a stray positional word, and a second command word.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--format", "xml", "info"},
        {"search", "--nick", "x"},
        {"search", "--keyword"},
        {"search", "--guarantee=yes"},
        {"frobnicate"},
        {"info", "extra"},
        {"shop", "--nick", "a", "search"},
    };
    for (const auto &args : cases)
        EXPECT_FALSE(Parse(args)) << ::testing::PrintToString(args);
}

TEST(CliNumbers, RangeAndDigitsOnly)
{
    // Both bounds are inclusive, so 0 and 4 pass against the range 0 to 4.
    EXPECT_EQ(ParseNumber("0", 0, 4), 0);
    EXPECT_EQ(ParseNumber("4", 0, 4), 4);
    // Besides values outside the range, a sign, leading whitespace, trailing letters, an empty
    // string or a value too large for the integer type all fail; none is clamped or partly read.
    for (const char *bad : {"5", "-1", "", "1x", " 1", "+1", "99999999999999999999"})
        EXPECT_FALSE(ParseNumber(bad, 0, 4)) << bad;
    // A trailing comma is dropped, but a list with no number at all, or with any non-digit item,
    // fails as a whole.
    EXPECT_EQ(ParseNumberList("1,22,333,"), (std::vector<std::string>{"1", "22", "333"}));
    EXPECT_FALSE(ParseNumberList(","));
    EXPECT_FALSE(ParseNumberList("1,a"));
}

TEST(CliOutput, PrintsRowsInUseWithEscapes)
{
    // Row 2 is left empty, so printing stops there and row 3 is never written even though it has
    // data.
    ATb_Itemcats_Info rows{};
    rows[0] = {"1", "a\tb\nc\\d", "", "true", "", "0"};
    rows[1] = {"2", "\"q\"\x01", "", "", "", "0"};
    rows[3] = {"4", "after the end", "", "", "", ""};

    std::ostringstream tsv;
    // The member pointer names the field whose emptiness marks a row as unused.
    PrintRows(tsv, rows, &Tb_Itemcats_Info::cid, Format::Tsv);
    // TSV writes a header line, then escapes tab, newline and backslash as \t, \n and \\, while
    // quotes and the 0x01 byte pass through unchanged.
    EXPECT_EQ(tsv.str(), "cid\tname\tstatus\tis_parent\tsort_order\tparent_cid\n"
                         "1\ta\\tb\\nc\\\\d\t\ttrue\t\t0\n"
                         "2\t\"q\"\x01\t\t\t\t0\n");

    std::ostringstream json;
    PrintRows(json, rows, &Tb_Itemcats_Info::cid, Format::Json);
    EXPECT_EQ(json.str(),
              "[\n  {\"cid\": \"1\", \"name\": \"a\\tb\\nc\\\\d\", \"status\": \"\", \"is_parent\": \"true\", "
              "\"sort_order\": \"\", \"parent_cid\": \"0\"},\n"
              "  {\"cid\": \"2\", \"name\": \"\\\"q\\\"\\u0001\", \"status\": \"\", \"is_parent\": \"\", "
              "\"sort_order\": \"\", \"parent_cid\": \"0\"}\n]\n");

    std::ostringstream empty;
    // When no row is in use, the JSON output is still an empty array.
    PrintRows(empty, ATb_Itemcats_Info{}, &Tb_Itemcats_Info::cid, Format::Json);
    EXPECT_EQ(empty.str(), "[]\n");
}

}  // namespace
}  // namespace selvane::cli
