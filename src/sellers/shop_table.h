#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace selvane {

// One item of a seller's page as the shop view holds it.
struct ITEM {
    std::string click_url;  // affiliate click URL; empty until the page has been converted
    std::string title;      // an empty title ends the rows in use
    std::string price;
    std::string num_iid;
    std::string pic_url;
    std::string volume;  // sold in 30 days
};

// A seller of the seller list with the page of its items that the shop view holds.
struct SHOP_ITEM {
    std::int32_t page_no = 1;  // page that `items` holds, or that is to be loaded next; from 1
    std::string nick;          // sent as the shop query's nicks
    std::string shop_click_url;
    // Ready for a page as it stands: the safe credit image address, or the blank image.
    std::string credit_img;
    std::string item_location;
    std::int32_t page_count = 0;  // from the last successful shop query
    std::array<ITEM, 41> items;   // at most 40 in use; row 40 can hold the end marker
};

// Entry k belongs to the seller shown at position k of the seller list; entry 40 never has one.
using ASHOP_ITEM = std::array<SHOP_ITEM, 41>;

// Resets every entry for a new seller list: page 1, no nick, item rows 0 to 39 empty. The other
// fields keep their values until a seller is listed in that position again.
void ClearShopTable(ASHOP_ITEM &shops);

}  // namespace selvane
