/*
 * Tests BuildSellerPage, which groups a tab's rows by seller nick into one link block per seller,
 * in order of first appearance, and stops at the first empty nick. The page opens with the seller
 * head filled with the given colour, and each block links to #NN by its position. The build also
 * rewrites the shop table it is given: one entry per seller with nick, shop link, location and
 * credit image, and every entry reset to page 1 with empty items. ColorToHtml's format is tested
 * last.
 */
#include "present/credit_image.h"
#include "sellers/color_to_html.h"
#include "sellers/seller_page.h"
#include "service/md5.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace selvane {
namespace {

constexpr std::string_view kHost = "rank.example";
// Black as ColorToHtml writes it, trailing blank included.
constexpr std::string_view kBlack = "#000000 ";
using TabRows = std::array<Tbk_Items_Info, 40>;

// A row whose shop link ends in the nick, so that each seller's link can be told apart.
Tbk_Items_Info Row(std::string nick, std::string location, std::string score = "1")
{
    return {.nick = nick, .title = "t", .shop_click_url = "http://shop.example/" + nick,
            .seller_credit_score = std::move(score), .item_location = std::move(location)};
}

std::size_t Count(std::string_view text, std::string_view needle)
{
    std::size_t count = 0;
    for (std::size_t pos = text.find(needle); pos != std::string_view::npos; pos = text.find(needle, pos + 1))
        ++count;
    return count;
}

// The fixture holds one shop table on the heap and passes it to every build; shops is a reference
// into that table.
class SellerPage : public ::testing::Test {
protected:
    std::string Build(std::span<const Tbk_Items_Info> rows)
    {
        return BuildSellerPage(rows, kBlack, kHost, shops);
    }
    // The head filled with black, as an empty seller list shows it.
    std::string Head()
    {
        // An empty row list builds the head plus </body>, so cutting off that tail leaves the
        // head.
        const std::string empty = Build(TabRows{});
        return empty.substr(0, empty.size() - std::string_view("</body>").size());
    }
    // What the shop view leaves in the table: pages of items loaded for every entry.
    void LoadPagesEverywhere()
    {
        // Every entry gets page 3, page count 7, the nick "old", and all of its items filled.
        for (SHOP_ITEM &shop : shops) {
            shop.page_no = 3;
            shop.nick = "old";
            shop.page_count = 7;
            for (ITEM &item : shop.items)
                item = {"http://click.example/old", "old", "1.00", "9", "http://img.example/old", "5"};
        }
    }

    std::unique_ptr<ASHOP_ITEM> shopTable = std::make_unique<ASHOP_ITEM>();
    ASHOP_ITEM &shops = *shopTable;
};

TEST_F(SellerPage, EmptyListIsTheHeadInBlack)
{
    const std::string page = Build(TabRows{});
    // A head of 961 bytes plus the 7 bytes of </body>.
    EXPECT_EQ(page.size(), 961u + 7u);
    EXPECT_EQ(Md5Hex(page), "c21b04c3fa8ab567010309a6d29eeff6");
    // Black fills three COLOR rules and the body style.
    EXPECT_EQ(Count(page, "COLOR:#000000 ;"), 3u);
    EXPECT_EQ(Count(page, "style=\"color:#000000 ;font-size:12px;width:100%; border-width=0;\">"), 1u);
    EXPECT_TRUE(page.ends_with("\"></body>"));
}

TEST_F(SellerPage, ByteForByte)
{
    const TabRows rows{Row("A", "杭州", "1"), Row("B", "上海", "20"), Row("A", "北京", "5")};
    // Rows 0 and 2 share seller A, so only A and B make blocks, numbered #00 and #01. A shows the
    // location and score of its first row.
    EXPECT_EQ(Build(rows),
              Head()
                  + R"-(<a href="#00"><DIV class="item" onMouseOver="over(this)" onMouseOut="out(this)">)-"
                    R"-(<DIV class="mytitle">卖家：A</DIV><div class="mylocal">地区：杭州</div>)-"
                    R"-(<div class="mycredit">信用：</div><img src="http://rank.example/newrank/b_red_1.gif"/></DIV></a>)-"
                    R"-(<a href="#01"><DIV class="item" onMouseOver="over(this)" onMouseOut="out(this)">)-"
                    R"-(<DIV class="mytitle">卖家：B</DIV><div class="mylocal">地区：上海</div>)-"
                    R"-(<div class="mycredit">信用：</div><img src="http://rank.example/newrank/s_crown_5.gif"/></DIV></a>)-"
                    R"-(</body>)-");
}

TEST_F(SellerPage, ThreeSellersOverFortyRowsInOrderOfFirstRow)
{
    TabRows rows;
    const char *nicks[] = {"c", "a", "b"};
    for (std::size_t i = 0; i < rows.size(); ++i)  // every seller's rows are spread over the page
        rows[i] = Row(nicks[i % 3], "loc" + std::to_string(i), std::to_string(i % 20 + 1));
    LoadPagesEverywhere();
    const std::string page = Build(rows);

    EXPECT_EQ(Count(page, "<DIV class=\"item\""), 3u);
    EXPECT_LT(page.find("<a href=\"#00\">"), page.find("卖家：c<"));
    EXPECT_LT(page.find("卖家：c<"), page.find("<a href=\"#01\">"));
    EXPECT_LT(page.find("<a href=\"#01\">"), page.find("卖家：a<"));
    EXPECT_LT(page.find("卖家：a<"), page.find("<a href=\"#02\">"));
    EXPECT_LT(page.find("<a href=\"#02\">"), page.find("卖家：b<"));
    // There is no fourth block, and each seller shows only its first row's location.
    EXPECT_EQ(page.find("#03"), std::string::npos);
    for (const char *location : {"地区：loc0<", "地区：loc1<", "地区：loc2<"})
        EXPECT_NE(page.find(location), std::string::npos) << location;
    EXPECT_EQ(page.find("loc3"), std::string::npos);

    // The first three table entries take each seller's details from its first row.
    for (std::size_t k = 0; k < 3; ++k) {
        const SHOP_ITEM &shop = shops[k];
        EXPECT_EQ(shop.nick, nicks[k]);
        EXPECT_EQ(shop.shop_click_url, rows[k].shop_click_url);
        EXPECT_EQ(shop.item_location, "loc" + std::to_string(k));
        EXPECT_EQ(shop.credit_img, CreditImageUrl(kHost, std::to_string(k + 1)));
    }
    // Every entry starts over: page 1 and no loaded items; the page count and the end marker row
    // belong to the shop view and stay.
    for (std::size_t k = 0; k < shops.size(); ++k) {
        const SHOP_ITEM &shop = shops[k];
        // Entries past the sellers lose the old nick.
        if (k >= 3) {
            EXPECT_EQ(shop.nick, "") << k;
        }
        EXPECT_EQ(shop.page_no, 1) << k;
        EXPECT_EQ(shop.page_count, 7) << k;
        for (std::size_t i = 0; i < 40; ++i) {
            const ITEM &item = shop.items[i];
            EXPECT_TRUE(item.click_url.empty() && item.title.empty() && item.price.empty() && item.num_iid.empty()
                        && item.pic_url.empty() && item.volume.empty())
                << k << ' ' << i;
        }
        // The reset covers items 0 to 39 only, so items[40] keeps "old".
        EXPECT_EQ(shop.items[40].title, "old") << k;
    }
}

TEST_F(SellerPage, NicksDifferingInCaseAreDifferentSellers)
{
    // Nicks compare exactly: three spellings make three sellers, and the second "shop" row joins
    // the first one's block.
    const TabRows rows{Row("Shop", "x"), Row("shop", "y"), Row("SHOP", "z"), Row("shop", "w")};
    const std::string page = Build(rows);
    EXPECT_EQ(Count(page, "<DIV class=\"item\""), 3u);
    EXPECT_EQ(shops[0].nick, "Shop");
    EXPECT_EQ(shops[1].nick, "shop");
    EXPECT_EQ(shops[2].nick, "SHOP");
    EXPECT_EQ(shops[3].nick, "");
}

TEST_F(SellerPage, ListEndsAtTheFirstEmptyNick)
{
    TabRows rows{Row("a", "x"), Row("", "y"), Row("b", "z")};
    EXPECT_EQ(Count(Build(rows), "<DIV class=\"item\""), 1u);

    // An empty first nick gives the bare head and still resets the whole table.
    rows[0].nick.clear();
    LoadPagesEverywhere();
    EXPECT_EQ(Build(rows), Head() + "</body>");
    for (const SHOP_ITEM &shop : shops)
        EXPECT_TRUE(shop.nick.empty() && shop.page_no == 1 && shop.items[0].title.empty());
}

TEST_F(SellerPage, ShowsSafeValuesButKeepsTheNickForTheShopQuery)
{
    // The text shows escaped and score 0 gives the blank image, but the table keeps the nick as it
    // came.
    Tbk_Items_Info row = Row("<b onclick=x>A&B", "<script>", "0");
    row.shop_click_url = "javascript:alert(1)";
    const std::string page = Build(TabRows{row});
    EXPECT_NE(page.find("卖家：&lt;b onclick=x&gt;A&amp;B</DIV>"), std::string::npos);
    EXPECT_NE(page.find("地区：&lt;script&gt;</div>"), std::string::npos);
    EXPECT_NE(page.find("<img src=\"" + std::string(kBlankImage) + "\"/></DIV></a>"), std::string::npos);
    EXPECT_EQ(shops[0].nick, "<b onclick=x>A&B");
    EXPECT_EQ(shops[0].credit_img, kBlankImage);
}

TEST(ColorToHtml, TwoUpperCaseHexDigitsEachAndABlank)
{
    // Each channel becomes two upper-case hex digits, so 0x0F keeps its leading zero as 0F.
    EXPECT_EQ(ColorToHtml(0, 0, 0), "#000000 ");
    EXPECT_EQ(ColorToHtml(255, 255, 255), "#FFFFFF ");
    EXPECT_EQ(ColorToHtml(0x12, 0xAB, 0x0F), "#12AB0F ");
    EXPECT_EQ(ColorToHtml(0xFF, 0x29, 0x00), "#FF2900 ");
}

}  // namespace
}  // namespace selvane
