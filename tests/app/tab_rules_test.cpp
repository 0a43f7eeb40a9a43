/*
 * Tests the pure rules behind search tabs: the key text and digest built from a tab's search
 * conditions, how a result total becomes a page count and page controls, which tab becomes active
 * when one closes, when a keyword joins the history, and the icon number of a category name.
 */
#include "app/tab_rules.h"
#include "categories/category_icons.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

TEST(TabKey, RunsTheConditionsTogetherAndDigestsTheirGb18030Bytes)
{
    const SearchConditions startUp;
    // The key text is every field written one after another with no separator, and the key is a
    // digest of that joined text.
    EXPECT_EQ(TabKeyText(startUp), "所有类目0999999999041900");
    EXPECT_EQ(TabKey(startUp), "8cd56c650f8c9076f85e815efb9180a6");

    const SearchConditions other{.keyword = "连衣裙😀", .category_name = "女装/女士精品", .start_price = "100",
                                 .end_price = "500", .sort_index = 3, .start_credit_index = 5,
                                 .end_credit_index = 7, .area_index = 1, .guarantee = true};
    // Text fields keep their characters, emoji included; after the prices, sort 3, credits 5 and
    // 7, area 1 and guarantee true add the digits 3, 5, 7, 1 and 1.
    EXPECT_EQ(TabKeyText(other), "连衣裙😀女装/女士精品10050035711");
    EXPECT_EQ(TabKey(other), "5fd2bfcbd294a8bcb2c1f9944013be2b");

    // Texts that run together the same way share a key; the category's number does not count.
    EXPECT_EQ(TabKey({.keyword = "ab", .category_name = "c"}), TabKey({.keyword = "a", .category_name = "bc", .cid = "7"}));
    // The guarantee flag alone is enough to change the key.
    EXPECT_NE(TabKey({.guarantee = true}), TabKey({}));
}

TEST(PageCountOf, FortyToAPageAtMostNinetyNine)
{
    // The page count is the total divided by 40, rounded up and capped at 99: 41 gives 2 and 3921
    // gives 99. Any text that is not only digits gives 0.
    const std::pair<const char *, int> cases[] = {
        {"0", 0}, {"1", 1}, {"40", 1}, {"41", 2}, {"79", 2}, {"80", 2}, {"81", 3},
        {"3920", 98}, {"3921", 99}, {"999999999999", 99},
        {"", 0}, {"x", 0}, {"12x", 0}, {"-5", 0}, {" 40", 0},
    };
    for (const auto &[total, pages] : cases)
        EXPECT_EQ(PageCountOf(total), pages) << total;
}

TEST(PageControlsFor, EnablesOnlyButtonsThatLeadToAPage)
{
    struct Case {
        int pageNo, pageCount;
        bool firstAndBack, nextAndTail;
        std::size_t entries;
        int selected;
    };
    // Selected is the page number minus one while it is within the count. A page beyond the count,
    // like 5 of 3, selects nothing (-1) but leaves both button pairs on. With no pages there are
    // no entries.
    const Case cases[] = {
        {1, 0, false, false, 0, -1}, {1, 1, false, false, 1, 0}, {1, 3, false, true, 3, 0},
        {2, 3, true, true, 3, 1},    {3, 3, true, false, 3, 2},  {5, 3, true, true, 3, -1},
    };
    for (const Case &c : cases) {
        const PageControls controls = PageControlsFor(c.pageNo, c.pageCount);
        EXPECT_EQ(controls.firstAndBack, c.firstAndBack) << c.pageNo << '/' << c.pageCount;
        EXPECT_EQ(controls.nextAndTail, c.nextAndTail) << c.pageNo << '/' << c.pageCount;
        EXPECT_EQ(controls.entries.size(), c.entries);
        EXPECT_EQ(controls.selected, c.selected);
    }
    EXPECT_EQ(PageControlsFor(1, 3).entries, (std::vector<std::string>{"1", "2", "3"}));
}

TEST(TabRules, CloseRuleAndKeywordHistory)
{
    // The arguments are the tab count and the closing index. In these cases, closing the first tab
    // picks the one after it, closing any other tab picks the one before it, and closing a lone
    // tab leaves none.
    EXPECT_EQ(TabToActivateOnClose(1, 0), std::nullopt);
    EXPECT_EQ(TabToActivateOnClose(2, 0), 1);
    EXPECT_EQ(TabToActivateOnClose(3, 2), 1);
    EXPECT_EQ(TabToActivateOnClose(3, 1), 0);

    const std::vector<std::string> history{"裙子", "Shoes"};
    // Empty keywords and keywords already in the history are not remembered.
    EXPECT_FALSE(ShouldRememberKeyword(history, ""));
    EXPECT_FALSE(ShouldRememberKeyword(history, "裙子"));
    EXPECT_TRUE(ShouldRememberKeyword(history, "shoes"));  // exact comparison
}

TEST(CategoryIconIndex, PositionInTheTableFromOne)
{
    // Icon numbers count from 1 in table order. A name that is not in the table exactly, whether
    // shortened or the default category name, gives 0.
    EXPECT_EQ(CategoryIconIndex("女装/女士精品"), 1);
    EXPECT_EQ(CategoryIconIndex("手机"), 35);
    EXPECT_EQ(CategoryIconIndex("乐器/吉他/钢琴/配件"), 65);
    EXPECT_EQ(CategoryIconIndex("乐器/吉他/钢琴"), 0);
    EXPECT_EQ(CategoryIconIndex("所有类目"), 0);
}

}  // namespace
}  // namespace selvane
