/*
 * Resets all 41 entries; std::fill_n clears only the first kPageRows item rows of each, so row 40
 * keeps what it held.
 */
#include "sellers/shop_table.h"

#include "present/page_rows.h"

#include <algorithm>

namespace selvane {

void ClearShopTable(ASHOP_ITEM &shops)
{
    for (SHOP_ITEM &shop : shops) {
        shop.page_no = 1;
        shop.nick.clear();
        std::fill_n(shop.items.begin(), kPageRows, ITEM{});
    }
}

}  // namespace selvane
