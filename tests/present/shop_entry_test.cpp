/*
 * Checks how a shop entry takes one page of marketplace rows, matches click URLs back to its items
 * and picks the address to open. TakeShopPage fills the entry from a reply and sets its page count
 * from the total the reply carries. StoreClickUrls then matches a conversion reply to the items by
 * item number. ItemsInUse, NumIidsInUse and IsConverted read the resulting state, and
 * AddressToOpen chooses between an item's click URL and the shop link.
 */
#include "sellers/shop_entry.h"

#include <gtest/gtest.h>

#include <memory>

namespace selvane {
namespace {

// Each field of row i is derived from i, so a taken row can be traced back to its index: row 3 has
// title "title 3", price "3.00", volume "13", number "903" and picture ".../3".
Tb_Items_Info ReplyRow(int i, std::string total)
{
    const std::string n = std::to_string(i);
    return {.title = "title " + n, .price = n + ".00", .total_results = std::move(total), .volume = "1" + n,
            .num_iid = "90" + n, .pic_url = "http://img.example/" + n};
}

// A reply of `count` rows, all carrying the total as the client hands it over.
std::unique_ptr<ATb_Items_Info> Reply(int count, const std::string &total)
{
    auto reply = std::make_unique<ATb_Items_Info>();
    // Slots past `count` stay default-constructed, which is how a short reply reaches
    // TakeShopPage.
    for (int i = 0; i < count; ++i)
        (*reply)[static_cast<std::size_t>(i)] = ReplyRow(i, total);
    return reply;
}

// An entry that holds a converted page of 40 items, as after a page has been shown and clicked.
SHOP_ITEM ConvertedPage()
{
    SHOP_ITEM shop;
    shop.shop_click_url = "http://shop.example/s1";
    // The loop fills 41 slots, index 40 included, so a test can check that TakeShopPage empties
    // that extra slot along with the 40 a page shows.
    for (std::size_t i = 0; i < 41; ++i)
        shop.items[i] = {"http://click.example/old" + std::to_string(i), "old", "1.00", "80" + std::to_string(i), "", ""};
    return shop;
}

TEST(ShopEntry, PageCountFromTheTotalWithoutLimit)
{
    const struct {
        const char *total;
        int pages;
    } cases[] = {{"40", 1}, {"41", 2}, {"80", 2}, {"81", 3}, {"1", 1}, {"5000", 125}, {"", 0}, {"x", 0}};
    for (const auto &c : cases) {
        SHOP_ITEM shop;
        // One row is enough, because the page count comes from the total carried in the row.
        TakeShopPage(shop, *Reply(1, c.total));
        EXPECT_EQ(shop.page_count, c.pages) << c.total;
    }
}

TEST(ShopEntry, TakesFortyRowsAndMarksTheEnd)
{
    SHOP_ITEM shop = ConvertedPage();
    // The reply offers 41 rows against a total of 100, and only the first 40 are kept.
    TakeShopPage(shop, *Reply(41, "100"));
    for (std::size_t i = 0; i < 40; ++i) {
        const ITEM &item = shop.items[i];
        const std::string n = std::to_string(i);
        EXPECT_EQ(item.click_url, "") << i;  // a new page starts unconverted
        EXPECT_EQ(item.title, "title " + n);
        EXPECT_EQ(item.price, n + ".00");
        EXPECT_EQ(item.num_iid, "90" + n);
        EXPECT_EQ(item.pic_url, "http://img.example/" + n);
        EXPECT_EQ(item.volume, "1" + n);
    }
    // Slot 40 ends up empty even though both the old page and the reply filled it.
    EXPECT_EQ(shop.items[40].title, "");
    EXPECT_EQ(ItemsInUse(shop).size(), 40u);
    // The click URLs of the old page were dropped, so the new page is not converted yet.
    EXPECT_FALSE(IsConverted(shop));
}

TEST(ShopEntry, AShortPageHidesTheRowsOfTheLongerPageBefore)
{
    SHOP_ITEM shop = ConvertedPage();
    // Only three rows arrive, so ItemsInUse stops at the first emptied title and the old rows from
    // slot 3 on stay hidden.
    TakeShopPage(shop, *Reply(3, "83"));
    EXPECT_EQ(ItemsInUse(shop).size(), 3u);
    EXPECT_EQ(shop.items[3].title, "");
    // NumIidsInUse uses the same cut-off and lists only the three new numbers.
    EXPECT_EQ(NumIidsInUse(shop), (std::vector<std::string>{"900", "901", "902"}));

    TakeShopPage(shop, ATb_Items_Info{});  // a reply without rows
    EXPECT_TRUE(ItemsInUse(shop).empty());
    // With no rows the total is empty, so the page count falls to 0, as in the first test.
    EXPECT_EQ(shop.page_count, 0);
}

TEST(ShopEntry, ClickUrlsMatchByNumberInConvertedOrder)
{
    SHOP_ITEM shop;
    TakeShopPage(shop, *Reply(4, "4"));  // numbers 900 to 903
    ATbk_Items_Convert_Info converted{};
    // "902" is listed twice and the first URL wins. The empty number ends the list, so "901",
    // listed after it, is never used, and "903" is not listed at all. This leaves items 1 and 3
    // without URLs.
    converted[0] = {.num_iid = "902", .click_url = "http://click.example/902"};
    converted[1] = {.num_iid = "900", .click_url = "http://click.example/900"};
    converted[2] = {.num_iid = "902", .click_url = "http://click.example/902-again"};
    converted[3] = {.num_iid = "", .click_url = "http://click.example/end"};
    converted[4] = {.num_iid = "901", .click_url = "http://click.example/after-the-end"};
    StoreClickUrls(shop, converted);
    EXPECT_EQ(shop.items[0].click_url, "http://click.example/900");
    EXPECT_EQ(shop.items[1].click_url, "");
    EXPECT_EQ(shop.items[2].click_url, "http://click.example/902");
    EXPECT_EQ(shop.items[3].click_url, "");
    // The page reads as converted even though items 1 and 3 got no URL, so gaps after the first
    // item do not count.
    EXPECT_TRUE(IsConverted(shop));

    // The first item without a converted row leaves the page unconverted.
    converted[1].num_iid = "999";
    // Taking the page again clears every URL, so item 0 finds no match once "900" is renamed
    // "999".
    TakeShopPage(shop, *Reply(4, "4"));
    StoreClickUrls(shop, converted);
    EXPECT_FALSE(IsConverted(shop));
    // Later items are still matched while the page reads as unconverted.
    EXPECT_EQ(shop.items[2].click_url, "http://click.example/902");
}

TEST(ShopEntry, OpensTheClickUrlElseTheShopLinkSafely)
{
    SHOP_ITEM shop;
    shop.shop_click_url = "http://shop.example/s1";
    EXPECT_EQ(AddressToOpen("http://click.example/1", shop), "http://click.example/1");
    EXPECT_EQ(AddressToOpen("", shop), "http://shop.example/s1");
    // A javascript: address is not opened; the shop link is used instead.
    EXPECT_EQ(AddressToOpen("javascript:alert(1)", shop), "http://shop.example/s1");
    // Spaces in the chosen address come back percent-encoded.
    EXPECT_EQ(AddressToOpen("http://click.example/a b", shop), "http://click.example/a%20b");
    shop.shop_click_url = "file:///etc/passwd";
    // When the shop link is a file: address as well, the result is empty rather than either input.
    EXPECT_EQ(AddressToOpen("", shop), "");
}

}  // namespace
}  // namespace selvane
