// selvane-cli search --html: the page bytes of the tab that a reply makes.
#include "canned_server.h"
#include "cli/arguments.h"
#include "cli/html_page.h"

#include <selvane/settings.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace selvane::cli {
namespace {

// There are three reply rows: a full first row, a row with an empty title, and a row after it.
// Only the first may reach any page.
ATbk_Items_Info ReplyRows()
{
    ATbk_Items_Info rows{};
    // Credit score 2 makes the b_red_2.gif rank image that is checked below.
    rows[0] = {.nick = "小店", .title = "羊毛围巾", .price = "39.00", .seller_credit_score = "2"};
    // A tab keeps nothing from here on, not even for the seller list, which reads up to an empty nick.
    rows[1] = {.nick = "ghost", .title = ""};
    rows[2] = {.nick = "later", .title = "after the end"};
    return rows;
}

TEST(CliHtml, ParsesTheView)
{
    // View names are matched exactly, so a capitalised name or empty text is rejected.
    EXPECT_EQ(ParseHtmlView("list"), HtmlView::List);
    EXPECT_EQ(ParseHtmlView("big"), HtmlView::Big);
    EXPECT_EQ(ParseHtmlView("sellers"), HtmlView::Sellers);
    EXPECT_FALSE(ParseHtmlView("List"));
    EXPECT_FALSE(ParseHtmlView(""));
    // For search, --html is kept as an option. For categories, it makes the whole parse fail.
    const auto args = ParseArguments({"search", "--html", "big"}, "http://d/", "mm_0_0_0");
    ASSERT_TRUE(args);
    EXPECT_EQ(args->options.at("html"), "big");
    EXPECT_FALSE(ParseArguments({"categories", "--cids", "1", "--html", "big"}, "http://d/", "mm_0_0_0"));
}

TEST(CliHtml, PagesOfTheRowsATabKeeps)
{
    const ATbk_Items_Info rows = ReplyRows();
    // Every view must end with CR LF after </body>, carry its text in GB18030 only, and leave out
    // everything from the empty-title row on.
    for (const HtmlView view : {HtmlView::List, HtmlView::Big, HtmlView::Sellers}) {
        const std::string bytes = HtmlPageBytes(view, rows, "rank.example");
        EXPECT_TRUE(bytes.ends_with("</body>\r\n"));
        EXPECT_NE(bytes.find("\xD0\xA1\xB5\xEA"), std::string::npos);  // 小店 in GB18030
        EXPECT_EQ(bytes.find("小店"), std::string::npos);               // not left in UTF-8
        EXPECT_NE(bytes.find("http://rank.example/newrank/b_red_2.gif"), std::string::npos);
        EXPECT_EQ(bytes.find("ghost"), std::string::npos);
        EXPECT_EQ(bytes.find("after the end"), std::string::npos);
        EXPECT_EQ(bytes.find("later"), std::string::npos);
    }
    // The list view puts the price sign in its own span, and the sellers view fills its head with
    // black.
    EXPECT_NE(HtmlPageBytes(HtmlView::List, rows, "h").find("<span class=\"a\">\xA3\xA4</span>"), std::string::npos);
    EXPECT_NE(HtmlPageBytes(HtmlView::Sellers, rows, "h").find(".mytitle{COLOR:#000000 ;"), std::string::npos);
}

// The exit status and everything the program wrote to standard output.
struct CliRun {
    int status;
    std::string out;
};

CliRun RunCli(const std::string &arguments)
{
    // Standard error is discarded, so out holds only the page bytes.
    const std::string command = std::string(SELVANE_CLI_PATH) + ' ' + arguments + " 2>/dev/null";
    FILE *pipe = popen(command.c_str(), "r");
    CliRun run{-1, {}};
    char buffer[4096];
    // Reads the pipe in 4096-byte blocks until fread returns 0 at the end of output.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    // A program that did not exit normally, for example one ended by a signal, reports -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CliHtml, ProgramPrintsThePageBytes)
{
    test::CannedServer server;
    // The reply's title carries escaped markup, and the expected row holds it as real tags, so the
    // program must unescape the XML before building the page.
    server.Reply(200, "<?xml version=\"1.0\" encoding=\"utf-8\"?><taobaoke_items_get_response>"
                      "<total_results>1</total_results><taobaoke_items><taobaoke_item>"
                      "<title>&lt;span class=H&gt;羊毛&lt;/span&gt;围巾</title><nick>小店</nick><price>39.00</price>"
                      "<seller_credit_score>20</seller_credit_score>"
                      "</taobaoke_item></taobaoke_items></taobaoke_items_get_response>");
    ATbk_Items_Info rows{};
    rows[0] = {.nick = "小店", .title = "<span class=H>羊毛</span>围巾", .price = "39.00", .total_results = "1",
               .seller_credit_score = "20"};

    for (const auto &[name, view] : {std::pair{"list", HtmlView::List}, std::pair{"big", HtmlView::Big},
                                     std::pair{"sellers", HtmlView::Sellers}}) {
        const CliRun run = RunCli("--base " + server.base() + " search --keyword x --html " + name);
        EXPECT_EQ(run.status, 0) << name;
        // The output must equal HtmlPageBytes for the same row and the configured rank image host,
        // byte for byte.
        EXPECT_EQ(run.out, HtmlPageBytes(view, rows, settings::kRankImageHost)) << name;
    }
    // An unknown view name ends with status 2 and prints nothing.
    const CliRun wrong = RunCli("--base " + server.base() + " search --html table");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
}

TEST(CliHtml, ProgramPrintsTheShopPageBytes)
{
    test::CannedServer server;
    // A shop reply with one item and a total of 81.
    server.Reply(200, "<?xml version=\"1.0\" encoding=\"utf-8\"?><items_get_response><items>"
                      "<item><title>羊毛围巾</title><price>39.00</price><num_iid>101</num_iid>"
                      "<pic_url>http://img.example/i1</pic_url><volume>120</volume></item>"
                      "</items><total_results>81</total_results></items_get_response>");
    ATb_Items_Info rows{};
    rows[0] = {.title = "羊毛围巾", .price = "39.00", .total_results = "81", .volume = "120", .num_iid = "101",
               .pic_url = "http://img.example/i1"};
    // The seller's link, location and credit score come from the command-line options, not from
    // the reply.
    const ShopSeller seller{"小店", "http://shop.example/s1", "浙江 杭州", "13"};
    const std::string options = " --shop-click-url http://shop.example/s1 --item-location '浙江 杭州' --credit-score 13";

    for (const auto &[name, view] : {std::pair{"list", HtmlView::List}, std::pair{"big", HtmlView::Big}}) {
        const CliRun run = RunCli("--base " + server.base() + " shop --nick 小店 --page 3 --html " + name + options);
        EXPECT_EQ(run.status, 0) << name;
        const std::string expected = ShopPageBytes(view, seller, rows, settings::kRankImageHost);
        EXPECT_EQ(run.out, expected) << name;
        // Credit score 13 gives the s_cap_3 image, and the first item links as 00.
        EXPECT_NE(expected.find("s_cap_3.gif"), std::string::npos);
        EXPECT_NE(expected.find("<a href=\"00\">"), std::string::npos);
    }
    // The --page option reaches the last request as page_no=3.
    EXPECT_NE(server.targets().back().find("page_no=3"), std::string::npos);
    // The sellers view, a credit score without --html, and a credit score that is not a number
    // each end with status 2 and no output.
    for (const char *wrong : {" shop --nick a --html sellers", " shop --nick a --credit-score 3",
                              " shop --nick a --html list --credit-score x"}) {
        const CliRun run = RunCli("--base " + server.base() + wrong);
        EXPECT_EQ(run.status, 2) << wrong;
        EXPECT_EQ(run.out, "") << wrong;
    }
}

}  // namespace
}  // namespace selvane::cli
