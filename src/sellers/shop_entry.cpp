/*
 * Serves one seller's entry through a shop page's life. TakeShopPage loads the items without click
 * URLs, NumIidsInUse and StoreClickUrls carry the conversion round that fills them in, and
 * IsConverted tells whether that round has run. AddressToOpen picks what an item opens. Each step
 * bounds the items by ItemsInUse, so rows after the end marker are never read or changed.
 */
#include "sellers/shop_entry.h"

#include "app/tab_rules.h"
#include "present/page_rows.h"
#include "present/safe_values.h"

#include <algorithm>
#include <limits>

namespace selvane {

std::span<const ITEM> ItemsInUse(const SHOP_ITEM &shop)
{
    return RowsInUse<ITEM>(shop.items, &ITEM::title);
}

void TakeShopPage(SHOP_ITEM &shop, const ATb_Items_Info &reply)
{
    const auto rows = RowsInUse<Tb_Items_Info>(reply, &Tb_Items_Info::title);
    for (std::size_t i = 0; i < rows.size(); ++i)
        shop.items[i] = {"", rows[i].title, rows[i].price, rows[i].num_iid, rows[i].pic_url, rows[i].volume};
    // The end marker stops ItemsInUse here even where a longer earlier page left titles behind;
    // with 40 rows it lands in row 40, the table's spare row.
    shop.items[rows.size()].title.clear();
    // A shop shows all its pages.
    shop.page_count = PageCountOf(reply[0].total_results, std::numeric_limits<int>::max());
}

bool IsConverted(const SHOP_ITEM &shop)
{
    return !shop.items[0].click_url.empty();
}

std::vector<std::string> NumIidsInUse(const SHOP_ITEM &shop)
{
    std::vector<std::string> numIids;
    for (const ITEM &item : ItemsInUse(shop))
        numIids.push_back(item.num_iid);
    return numIids;
}

void StoreClickUrls(SHOP_ITEM &shop, std::span<const Tbk_Items_Convert_Info> converted)
{
    const auto rows = RowsInUse<Tbk_Items_Convert_Info>(converted, &Tbk_Items_Convert_Info::num_iid);
    const std::size_t count = ItemsInUse(shop).size();
    for (std::size_t i = 0; i < count; ++i) {
        ITEM &item = shop.items[i];
        // A linear search per item; when two converted rows share a number, the first one wins.
        const auto match = std::find_if(rows.begin(), rows.end(),
                                        [&item](const Tbk_Items_Convert_Info &row) { return row.num_iid == item.num_iid; });
        if (match != rows.end())
            item.click_url = match->click_url;
    }
}

std::string AddressToOpen(std::string_view clickUrl, const SHOP_ITEM &shop)
{
    std::string address = SafeUrl(clickUrl);
    return address.empty() ? SafeUrl(shop.shop_click_url) : address;
}

}  // namespace selvane
