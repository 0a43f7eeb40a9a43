/*
 * Tests the list and big-picture result pages built from a tab's rows. Each page is the fixed
 * head, then one block per row up to the first empty title or the 40th row, then </body>. Row
 * values appear as SafeText and SafeUrl make them, and the credit score as CreditImageUrl makes
 * it, so CleanRow is expected verbatim while HostileRow is expected escaped, encoded or emptied.
 * kViews lets the order and end tests run over both builders.
 */
#include "present/credit_image.h"
#include "present/page_heads.h"
#include "present/result_pages.h"

#include <gtest/gtest.h>

#include <array>

namespace selvane {
namespace {

// The rank image host for every page built here.
constexpr std::string_view kHost = "rank.example";
using TabRows = std::array<Tbk_Items_Info, 40>;

// One row with every shown field set; score 13 gives the s_cap_3 image.
Tbk_Items_Info CleanRow()
{
    return {.nick = "小店", .title = "羊毛围巾", .price = "39.00", .pic_url = "http://img.example/i1",
            .click_url = "http://s.click.example/t?e=1&u=2", .shop_click_url = "http://shop.example/s1",
            .seller_credit_score = "13", .item_location = "浙江 杭州", .volume = "120"};
}

// Every shown field tries to leave its place in the markup or to use a non-http link.
Tbk_Items_Info HostileRow()
{
    return {.nick = "<img src=x onerror=alert(1)>", .title = "\"><script>alert(1)</script>", .price = "<b>9",
            .pic_url = "http://img.example/p\" onerror=\"alert(1)", .click_url = "javascript:alert(1)",
            .shop_click_url = "data:text/html,x", .seller_credit_score = "13\"",
            .item_location = "</div></div><div onclick=x>", .volume = "1</span>"};
}

// A builder paired with its fixed head and the text that opens each row's picture hook, which
// differs in letter case between the two views.
struct View {
    const char *name;
    std::string (*build)(std::span<const Tbk_Items_Info>, std::string_view);
    std::string_view head;
    std::string_view picHook;  // how a row's picture hook starts
};
const View kViews[] = {
    {"list", BuildResultListPage, kListPageHead, "onClick=\"OnPic("},
    {"big picture", BuildResultBigPage, kBigPageHead, "onclick=\"OnPic("},
};

// Counts matches, overlapping ones included, because the search resumes one byte after each match.
std::size_t Count(std::string_view text, std::string_view needle)
{
    std::size_t count = 0;
    for (std::size_t pos = text.find(needle); pos != std::string_view::npos; pos = text.find(needle, pos + 1))
        ++count;
    return count;
}

TEST(ResultPages, CleanRowByteForByte)
{
    const TabRows rows{CleanRow()};
    // The list view appends _sum.jpg to the picture URL, wraps the title in a span, and shows the
    // price, location, 30-day sales and credit image in that order.
    EXPECT_EQ(BuildResultListPage(rows, kHost),
              std::string(kListPageHead)
                  + R"-(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)-"
                    R"-(<div class="div_pic" onClick="OnPic(0)"><p><img src="http://img.example/i1_sum.jpg" /></p></div>)-"
                    R"-(<div class="div_title"><a id="click_url" href="http://s.click.example/t?e=1&u=2" target="_blank">)-"
                    R"-(<span class="div_title1">羊毛围巾</span></a>)-"
                    R"-(<div class="div_nick"><a href="http://shop.example/s1" target="_blank">小店</a></div></div>)-"
                    R"-(<div class="div_price"><span class="a">￥</span><span class="b">39.00</span></div>)-"
                    R"-(<div class="div_local">浙江 杭州</div>)-"
                    R"-(<div class="div_30">30天售出 120 件</div>)-"
                    R"-(<div class="div_credit"><img src="http://rank.example/newrank/s_cap_3.gif"/></div>)-"
                    R"-(</div></div></body>)-");
    // The big view appends _160x160.jpg, puts the credit image under the seller link, and puts the
    // location last.
    EXPECT_EQ(BuildResultBigPage(rows, kHost),
              std::string(kBigPageHead)
                  + R"-(<div class="li">)-"
                    R"-(<div class="div_pic" onclick="OnPic(0)"><p><img src="http://img.example/i1_160x160.jpg" /></p></div>)-"
                    R"-(<div class="div_title"><a id="click_url" href="http://s.click.example/t?e=1&u=2" target="_blank">)-"
                    R"-(羊毛围巾</a></div>)-"
                    R"-(<div class="div_price">￥<span class="b">39.00</span></div>)-"
                    R"-(<div class="div_30">30天已售出 120 件</div>)-"
                    R"-(<div class="div_nick"><a href="http://shop.example/s1" target="_blank">小店</a><br />)-"
                    R"-(<img src="http://rank.example/newrank/s_cap_3.gif" /></div>)-"
                    R"-(<div class="div_local">浙江 杭州</div>)-"
                    R"-(</div></body>)-");
}

TEST(ResultPages, HostileRowByteForByte)
{
    const TabRows rows{HostileRow()};
    const std::string blank(kBlankImage);
    // Script and data links become empty hrefs, and the quote in the picture URL is
    // percent-encoded. The text is escaped, and a score with a stray quote gives the blank image.
    EXPECT_EQ(BuildResultListPage(rows, kHost),
              std::string(kListPageHead)
                  + R"-(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)-"
                    R"-(<div class="div_pic" onClick="OnPic(0)"><p>)-"
                    R"-(<img src="http://img.example/p%22%20onerror=%22alert(1)_sum.jpg" /></p></div>)-"
                    R"-(<div class="div_title"><a id="click_url" href="" target="_blank"><span class="div_title1">)-"
                    R"-(&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;</span></a>)-"
                    R"-(<div class="div_nick"><a href="" target="_blank">&lt;img src=x onerror=alert(1)&gt;</a></div></div>)-"
                    R"-(<div class="div_price"><span class="a">￥</span><span class="b">&lt;b&gt;9</span></div>)-"
                    R"-(<div class="div_local">&lt;/div&gt;&lt;/div&gt;&lt;div onclick=x&gt;</div>)-"
                    R"-(<div class="div_30">30天售出 1&lt;/span&gt; 件</div>)-"
                    R"-(<div class="div_credit"><img src=")-" + blank + R"-("/></div>)-"
                    R"-(</div></div></body>)-");
    EXPECT_EQ(BuildResultBigPage(rows, kHost),
              std::string(kBigPageHead)
                  + R"-(<div class="li">)-"
                    R"-(<div class="div_pic" onclick="OnPic(0)"><p>)-"
                    R"-(<img src="http://img.example/p%22%20onerror=%22alert(1)_160x160.jpg" /></p></div>)-"
                    R"-(<div class="div_title"><a id="click_url" href="" target="_blank">)-"
                    R"-(&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;</a></div>)-"
                    R"-(<div class="div_price">￥<span class="b">&lt;b&gt;9</span></div>)-"
                    R"-(<div class="div_30">30天已售出 1&lt;/span&gt; 件</div>)-"
                    R"-(<div class="div_nick"><a href="" target="_blank">&lt;img src=x onerror=alert(1)&gt;</a><br />)-"
                    R"-(<img src=")-" + blank + R"-(" /></div>)-"
                    R"-(<div class="div_local">&lt;/div&gt;&lt;/div&gt;&lt;div onclick=x&gt;</div>)-"
                    R"-(</div></body>)-");
}

TEST(ResultPages, ShowFortyRowsInOrderWithTheirIndexes)
{
    ATbk_Items_Info reply{};  // a whole reply table: rows beyond the 40th are never shown
    // Fifty rows with numbered titles; the ';' after each number keeps "item 1;" from matching
    // inside "item 10;".
    for (std::size_t i = 0; i < 50; ++i) {
        reply[i] = CleanRow();
        reply[i].title = "item " + std::to_string(i) + ";";
    }
    for (const View &view : kViews) {
        const std::string page = view.build(reply, kHost);
        // Exactly 40 picture hooks, so rows 40 to 49 are dropped.
        EXPECT_EQ(Count(page, view.picHook), 40u) << view.name;
        std::size_t last = 0;
        for (int i = 0; i < 40; ++i) {
            // Each hook must carry its own row index and fall after the previous row's title and
            // before its own title, which proves both the order and the pairing.
            const std::size_t hook = page.find(std::string(view.picHook) + std::to_string(i) + ")\"");
            const std::size_t title = page.find(">item " + std::to_string(i) + ";<");
            ASSERT_NE(hook, std::string::npos) << view.name << ' ' << i;
            EXPECT_LT(last, hook) << view.name << ' ' << i;
            EXPECT_LT(hook, title) << view.name << ' ' << i;
            last = title;
        }
        EXPECT_EQ(page.find("item 40;"), std::string::npos) << view.name;
    }
}

TEST(ResultPages, RowsEndAtTheFirstEmptyTitle)
{
    TabRows rows{CleanRow(), CleanRow(), CleanRow(), CleanRow()};
    // Row 2's empty title ends the list even though row 3 has a title.
    rows[2].title.clear();
    rows[3].title = "after the end";
    for (const View &view : kViews) {
        const std::string page = view.build(rows, kHost);
        EXPECT_EQ(Count(page, view.picHook), 2u) << view.name;
        EXPECT_EQ(page.find("after the end"), std::string::npos) << view.name;

        // With the first title empty, the page is only the head and </body>. The title is restored
        // for the next view.
        rows[0].title.clear();
        EXPECT_EQ(view.build(rows, kHost), std::string(view.head) + "</body>") << view.name;
        rows[0].title = CleanRow().title;
    }
}

TEST(ResultPages, MarketplaceMarkupInTitlesTakesEffect)
{
    TabRows rows{CleanRow()};
    // Highlight and bold tags in titles stay as markup, since SafeText keeps a span with a class
    // and b.
    rows[0].title = "<span class=H>羊毛</span>围巾<b>热卖</b>";
    EXPECT_NE(BuildResultListPage(rows, kHost).find(R"-(<span class="div_title1"><span class=H>羊毛</span>围巾<b>热卖</b></span>)-"),
              std::string::npos);
    EXPECT_NE(BuildResultBigPage(rows, kHost).find(R"-(target="_blank"><span class=H>羊毛</span>围巾<b>热卖</b></a>)-"),
              std::string::npos);
}

}  // namespace
}  // namespace selvane
