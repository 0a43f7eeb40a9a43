/*
 * Tests how the software-information reply is read. SplitSoftInfoLines cuts text into non-empty
 * lines, and ParseSoftInfo assigns lines two to seven to SOFT_INFO fields by position.
 * TOK::GetSoftInfo fetches the reply for a pid and parses it, and clears the record when a request
 * or reply fails.
 */
#include "canned_server.h"
#include "update/soft_info.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

using Lines = std::vector<std::string>;

TEST(SplitSoftInfoLines, DividesAtLineEndsOutsideQuotes)
{
    // CR LF, LF or CR each end a line, and empty lines are dropped. A line break inside single or
    // double quotes stays in its line, a double quote inside single quotes does not close them,
    // and an unclosed quote runs to the end of the text.
    const std::pair<std::string, Lines> cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\n\r\n\rb\n", {"a", "b"}},
        {"\n\na", {"a"}},
        {"k=\"x\ny\"\nz", {"k=\"x\ny\"", "z"}},
        {"k='it\"s\r\nfine'\nz", {"k='it\"s\r\nfine'", "z"}},
        {"k=\"open\nto the end", {"k=\"open\nto the end"}},
        {"", {}},
    };
    for (const auto &[text, lines] : cases)
        EXPECT_EQ(SplitSoftInfoLines(text), lines) << text;
}

TEST(ParseSoftInfo, MapsLinesTwoToSevenOntoTheirFields)
{
    SOFT_INFO info;
    // The first line is skipped and the eighth ignored. Lines two to seven fill extra_c, extra_a,
    // app_name, version, archive_url and extra_b, keeping only the text after the equals sign.
    ParseSoftInfo("[soft]\nk=A\nk=B\nk=C\nk=D\nk=E\nk=F\nk=ignored\n", info);
    EXPECT_EQ(info.extra_c, "A");
    EXPECT_EQ(info.extra_a, "B");
    EXPECT_EQ(info.app_name, "C");
    EXPECT_EQ(info.version, "D");
    EXPECT_EQ(info.archive_url, "E");
    EXPECT_EQ(info.extra_b, "F");

    // With fewer lines, the missing fields read empty instead of keeping their earlier values.
    ParseSoftInfo("h\r\nx=1\r\ny=2\r\nname=app\r\n", info);
    EXPECT_EQ(info.app_name, "app");
    EXPECT_EQ(info.version, "");

    // A line with no equals sign is taken whole, and further equals signs inside a value are kept.
    ParseSoftInfo("h\nno equals sign\nb\nc\nd\nurl=http://h/a.zip?x=1&y=2\n", info);
    EXPECT_EQ(info.extra_c, "no equals sign");
    EXPECT_EQ(info.archive_url, "http://h/a.zip?x=1&y=2");
}

TEST(GetSoftInfo, AsksOnceWithThePidAndReadsTheReply)
{
    test::CannedServer server;
    const std::string url = server.base() + "taobao/III/ok_slv.php";
    TOK ok;
    SOFT_INFO info;
    info.version = "stale";

    // The request carries the pid as its only query parameter.
    server.Reply(200, "head\nc=1\na=2\napp=selvane\nversion=v1.1\nurl=http://x/y.zip\nb=3");
    ASSERT_TRUE(ok.GetSoftInfo(url, "mm_1_2_3", info));
    EXPECT_EQ(server.targets().back(), "/taobao/III/ok_slv.php?pid=mm_1_2_3");
    EXPECT_EQ(info.version, "v1.1");
    EXPECT_EQ(info.extra_b, "3");

    // An empty reply still succeeds, but every field read from it is empty.
    server.Reply(200, "");
    EXPECT_TRUE(ok.GetSoftInfo(url, "mm_1_2_3", info));
    EXPECT_EQ(info.app_name, "");

    server.Reply(200, "h\na=\xff\xfe\nb\nc\nversion=v9");  // not UTF-8: an empty reply
    EXPECT_TRUE(ok.GetSoftInfo(url, "mm_1_2_3", info));
    EXPECT_EQ(info.version, "");
}

TEST(GetSoftInfo, FailuresLeaveTheRecordEmpty)
{
    test::CannedServer server;
    const std::string url = server.base() + "taobao/III/ok_slv.php";
    TOK ok;
    SOFT_INFO info;

    info.version = "stale";
    // An empty pid fails before any request is made, and the record is still cleared.
    EXPECT_FALSE(ok.GetSoftInfo(url, "", info));
    EXPECT_TRUE(server.targets().empty());
    EXPECT_EQ(info.version, "");

    // A body of error, or a non-200 status even with a well-formed body, fails and clears the
    // record.
    const std::pair<int, std::string> replies[] = {{200, "error"}, {500, "h\na\nb\nc\nv1.1"}};
    for (const auto &[status, body] : replies) {
        server.Reply(status, body);
        info.version = "stale";
        EXPECT_FALSE(ok.GetSoftInfo(url, "mm_1_2_3", info)) << body;
        EXPECT_EQ(info.version, "");
    }
    // FetchSoftInfo returns the text error when no connection can be made, the same body that
    // fails above.
    EXPECT_EQ(ok.FetchSoftInfo("http://127.0.0.1:1/ok_slv.php", "mm_1_2_3"), "error");
}

}  // namespace
}  // namespace selvane
