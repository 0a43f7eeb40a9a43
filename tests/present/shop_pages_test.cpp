/*
 * Checks the HTML that the list view and the big-picture view build from a shop entry, byte for
 * byte. Each page is a fixed head followed by one block per shown item and a closing body tag. A
 * clean row and a row with markup in every field pin down the escaping. A table of both builders
 * lets the remaining tests check slot order, the forty-item limit, the stop at the first empty
 * title, and title markup that is kept.
 */
#include "present/credit_image.h"
#include "present/page_heads.h"
#include "sellers/shop_pages.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

// One well-formed row serves both as the exact expected output and as the base that the other
// tests change.
SHOP_ITEM CleanShop()
{
    SHOP_ITEM shop;
    shop.nick = "小店";
    shop.shop_click_url = "http://shop.example/s1";
    shop.credit_img = "http://rank.example/newrank/s_cap_3.gif";
    shop.item_location = "浙江 杭州";
    // The braced fields are, in order: click URL, title, price, item number, picture URL and
    // 30-day volume.
    shop.items[0] = {"http://click.example/101", "羊毛围巾", "39.00", "101", "http://img.example/i1", "120"};
    return shop;
}

SHOP_ITEM HostileShop()
{
    SHOP_ITEM shop;
    shop.nick = "<img src=x onerror=alert(1)>";
    shop.shop_click_url = "javascript:alert(1)";
    shop.credit_img = std::string(kBlankImage);
    shop.item_location = "</div></div><div onclick=x>";
    // The title would break out of an attribute, the price holds a tag, the picture URL tries to
    // close its src attribute and the volume closes a span.
    shop.items[0] = {"", "\"><script>alert(1)</script>", "<b>9", "7", "http://img.example/p\" onerror=\"alert(1)",
                     "1</span>"};
    return shop;
}

// Overlapping matches are counted too, because each search restarts one byte past the last hit.
std::size_t Count(std::string_view text, std::string_view needle)
{
    std::size_t count = 0;
    for (std::size_t pos = text.find(needle); pos != std::string_view::npos; pos = text.find(needle, pos + 1))
        ++count;
    return count;
}

TEST(ShopPages, CleanRowByteForByte)
{
    const SHOP_ITEM shop = CleanShop();
    // Links point at "00", the two-digit slot index, not at the click URL. The list picture takes
    // the "_sum.jpg" suffix, and the credit image comes last in the row.
    EXPECT_EQ(BuildShopListPage(shop),
              std::string(kListPageHead)
                  + R"-(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)-"
                    R"-(<div class="div_pic"><p><a href="00"><img src="http://img.example/i1_sum.jpg" /></a></p></div>)-"
                    R"-(<div class="div_title"><a href="00"><span class="div_title1">羊毛围巾</span></a>)-"
                    R"-(<div class="div_nick"><a href="http://shop.example/s1" target="_blank">小店</a></div></div>)-"
                    R"-(<div class="div_price"><span class="a">￥</span><span class="b">39.00</span></div>)-"
                    R"-(<div class="div_local">浙江 杭州</div>)-"
                    R"-(<div class="div_30">30天售出 120 件</div>)-"
                    R"-(<div class="div_credit"><img src="http://rank.example/newrank/s_cap_3.gif"/></div>)-"
                    R"-(</div></div></body>)-");
    // The big view wraps the picture in its link with a "_160x160.jpg" suffix and writes the title
    // without a span. The seller link and credit image share one block, and the location comes
    // last.
    EXPECT_EQ(BuildShopBigPage(shop),
              std::string(kBigPageHead)
                  + R"-(<div class="li">)-"
                    R"-(<a href="00"><div class="div_pic"><p><img src="http://img.example/i1_160x160.jpg" /></p></div></a>)-"
                    R"-(<div class="div_title"><a href="00">羊毛围巾</a></div>)-"
                    R"-(<div class="div_price">￥<span class="b">39.00</span></div>)-"
                    R"-(<div class="div_30">30天已售出 120 件</div>)-"
                    R"-(<div class="div_nick"><a href="http://shop.example/s1" target="_blank">小店</a><br/>)-"
                    R"-(<img src="http://rank.example/newrank/s_cap_3.gif" /></div>)-"
                    R"-(<div class="div_local">浙江 杭州</div>)-"
                    R"-(</div></body>)-");
}

TEST(ShopPages, HostileRowByteForByte)
{
    const SHOP_ITEM shop = HostileShop();
    const std::string blank(kBlankImage);
    // Text fields come out HTML-escaped, while the quote and space in the picture URL become %22
    // and %20. The javascript: shop link leaves an empty href, and kBlankImage is copied into the
    // credit image as given.
    EXPECT_EQ(BuildShopListPage(shop),
              std::string(kListPageHead)
                  + R"-(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)-"
                    R"-(<div class="div_pic"><p><a href="00"><img src="http://img.example/p%22%20onerror=%22alert(1)_sum.jpg" /></a></p></div>)-"
                    R"-(<div class="div_title"><a href="00"><span class="div_title1">&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;</span></a>)-"
                    R"-(<div class="div_nick"><a href="" target="_blank">&lt;img src=x onerror=alert(1)&gt;</a></div></div>)-"
                    R"-(<div class="div_price"><span class="a">￥</span><span class="b">&lt;b&gt;9</span></div>)-"
                    R"-(<div class="div_local">&lt;/div&gt;&lt;/div&gt;&lt;div onclick=x&gt;</div>)-"
                    R"-(<div class="div_30">30天售出 1&lt;/span&gt; 件</div>)-"
                    R"-(<div class="div_credit"><img src=")-" + blank + R"-("/></div>)-"
                    R"-(</div></div></body>)-");
    EXPECT_EQ(BuildShopBigPage(shop),
              std::string(kBigPageHead)
                  + R"-(<div class="li">)-"
                    R"-(<a href="00"><div class="div_pic"><p><img src="http://img.example/p%22%20onerror=%22alert(1)_160x160.jpg" /></p></div></a>)-"
                    R"-(<div class="div_title"><a href="00">&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;</a></div>)-"
                    R"-(<div class="div_price">￥<span class="b">&lt;b&gt;9</span></div>)-"
                    R"-(<div class="div_30">30天已售出 1&lt;/span&gt; 件</div>)-"
                    R"-(<div class="div_nick"><a href="" target="_blank">&lt;img src=x onerror=alert(1)&gt;</a><br/>)-"
                    R"-(<img src=")-" + blank + R"-(" /></div>)-"
                    R"-(<div class="div_local">&lt;/div&gt;&lt;/div&gt;&lt;div onclick=x&gt;</div>)-"
                    R"-(</div></body>)-");
}

// One entry per builder, so each test runs on both pages with that page's head and title prefix.
struct View {
    const char *name;
    std::string (*build)(const SHOP_ITEM &);
    std::string_view head;
    std::string_view beforeTitle;  // between the title's link and the title
};
const View kViews[] = {
    {"list", BuildShopListPage, kListPageHead, "<span class=\"div_title1\">"},
    {"big picture", BuildShopBigPage, kBigPageHead, ""},
};

TEST(ShopPages, FortyItemsLinkedByTwoDigitIndexes)
{
    SHOP_ITEM shop = CleanShop();
    for (std::size_t i = 0; i < shop.items.size(); ++i)  // row 40 too: a page never shows it
        shop.items[i] = {"", "item " + std::to_string(i) + ";", "1.00", std::to_string(i), "http://img.example/p", "0"};
    for (const View &view : kViews) {
        const std::string page = view.build(shop);
        // Forty shown items with three links each give 120; if slot 40 were shown there would be
        // 123.
        EXPECT_EQ(Count(page, "<a href=\""), 40u * 3) << view.name;  // picture, title, seller
        std::size_t last = 0;
        for (int i = 0; i < 40; ++i) {
            // The index is padded to two digits: 0 gives "00", 9 gives "09", 10 gives "10".
            const std::string link = "<a href=\"" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\">";
            const std::size_t title = page.find(link + std::string(view.beforeTitle) + "item " + std::to_string(i) + ";<");
            ASSERT_NE(title, std::string::npos) << view.name << ' ' << i;
            // Rising positions show that rows appear in slot order.
            EXPECT_LT(last, title) << view.name << ' ' << i;
            last = title;
        }
        EXPECT_EQ(page.find("item 40;"), std::string::npos) << view.name;
    }
}

TEST(ShopPages, ItemsEndAtTheFirstEmptyTitle)
{
    SHOP_ITEM shop = CleanShop();
    // Slots 0 and 1 are shown and slot 2 keeps an empty title, so slot 3 lies past the end and
    // must not appear.
    shop.items[1] = shop.items[0];
    shop.items[3] = {"", "from an earlier page", "1.00", "9", "http://img.example/old", "0"};
    for (const View &view : kViews) {
        const std::string page = view.build(shop);
        EXPECT_EQ(Count(page, "羊毛围巾"), 2u) << view.name;
        EXPECT_EQ(page.find("earlier page"), std::string::npos) << view.name;
    }
    // With the first title empty, the page is just the head and "</body>".
    shop.items[0].title.clear();
    for (const View &view : kViews)
        EXPECT_EQ(view.build(shop), std::string(view.head) + "</body>") << view.name;
}

TEST(ShopPages, MarketplaceMarkupInTitlesTakesEffect)
{
    SHOP_ITEM shop = CleanShop();
    // The span markup in this title comes out unescaped in both views, while the script markup in
    // HostileRowByteForByte is escaped.
    shop.items[0].title = "<span class=H>羊毛</span>围巾";
    EXPECT_NE(BuildShopListPage(shop).find(R"-(<span class="div_title1"><span class=H>羊毛</span>围巾</span>)-"),
              std::string::npos);
    EXPECT_NE(BuildShopBigPage(shop).find(R"-(<a href="00"><span class=H>羊毛</span>围巾</a>)-"), std::string::npos);
}

}  // namespace
}  // namespace selvane
