/*
 * Tests the step from the search panel to a query. CollectConditions works in place: it trims the
 * keyword, fills default price bounds and swaps reversed price and credit ranges. BuildSearchCond
 * then maps the panel's indexes through fixed tables into the text fields of a Tbk_Items_Cond,
 * adding the url and pid.
 */
#include "app/search_conditions.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

TEST(CollectConditions, TrimsAndOrdersRanges)
{
    struct Case {
        SearchConditions in;
        std::string keyword, start_price, end_price;
        int start_credit, end_credit;
    };
    // The defaults are prices 0 to 999999999 and credit indexes 4 to 19, and any range given high
    // to low is swapped.
    const Case cases[] = {
        {{.keyword = "  连衣裙 \t"}, "连衣裙", "0", "999999999", 4, 19},
        {{.keyword = "   "}, "", "0", "999999999", 4, 19},
        {{.start_price = "500", .end_price = "100"}, "", "100", "500", 4, 19},
        {{.start_price = "100", .end_price = "100"}, "", "100", "100", 4, 19},
        {{.start_price = "99", .end_price = "100"}, "", "99", "100", 4, 19},  // numeric, not text, order
        {{.start_credit_index = 15, .end_credit_index = 3}, "", "0", "999999999", 3, 15},
    };
    for (Case c : cases) {
        CollectConditions(c.in);
        EXPECT_EQ(c.in.keyword, c.keyword);
        EXPECT_EQ(c.in.start_price, c.start_price);
        EXPECT_EQ(c.in.end_price, c.end_price);
        EXPECT_EQ(c.in.start_credit_index, c.start_credit);
        EXPECT_EQ(c.in.end_credit_index, c.end_credit);
    }
}

TEST(BuildSearchCond, MapsThePanelThroughTheFixedTables)
{
    // An empty panel gives cid 0 and the commissionVolume_desc sort, and its default credit
    // indexes read as 5heart and 5goldencrown. The url is the base with taobao/tbk_items.php
    // appended, and unset text options stay empty.
    const Tbk_Items_Cond start = BuildSearchCond({}, 1, "http://h/", "mm_1_2_3");
    EXPECT_EQ(start.cid, "0");
    EXPECT_EQ(start.url, "http://h/taobao/tbk_items.php");
    EXPECT_EQ(start.pid, "mm_1_2_3");
    EXPECT_EQ(start.area, "");
    EXPECT_EQ(start.sort, "commissionVolume_desc");
    EXPECT_EQ(start.keyword, "");
    EXPECT_EQ(start.start_price, "0");
    EXPECT_EQ(start.end_price, "999999999");
    EXPECT_EQ(start.page_no, "1");
    EXPECT_EQ(start.start_credit, "5heart");
    EXPECT_EQ(start.end_credit, "5goldencrown");
    EXPECT_EQ(start.guarantee, "");
    // Concatenated to check that several fields are empty in one comparison.
    EXPECT_EQ(start.auto_send + start.start_commissionNum + start.end_commissionRate, "");

    const Tbk_Items_Cond other = BuildSearchCond(
        {.cid = "16", .sort_index = 4, .start_credit_index = 0, .end_credit_index = 5, .area_index = 62, .guarantee = true},
        7, "http://h/", "p");
    EXPECT_EQ(other.cid, "16");
    EXPECT_EQ(other.sort, "commissionNum_desc");
    EXPECT_EQ(other.start_credit, "1heart");
    EXPECT_EQ(other.end_credit, "1diamond");
    EXPECT_EQ(other.area, "浙江");
    EXPECT_EQ(other.guarantee, "true");
    EXPECT_EQ(other.page_no, "7");
}

}  // namespace
}  // namespace selvane
