#pragma once
#include "sellers/shop_table.h"
#include "service/taobao_items.h"
#include "service/taobaoke_items.h"

#include <optional>
#include <string>
#include <string_view>

namespace selvane::cli {

enum class HtmlView { List, Big, Sellers };

// "list", "big" or "sellers".
std::optional<HtmlView> ParseHtmlView(std::string_view text);

// The bytes that the window writes into a pane for a tab holding this reply: the result page in
// the list or big-picture view, or the seller list in the window's black.
std::string HtmlPageBytes(HtmlView view, const ATbk_Items_Info &reply, std::string_view rankImageHost);

// The seller as the seller list gives it to the shop view.
struct ShopSeller {
    std::string nick;
    std::string shop_click_url;
    std::string item_location;
    std::string seller_credit_score;
};

// The bytes that the window writes into the shop pane for a seller's page held from this reply:
// the big-picture view for Big, else the list view.
std::string ShopPageBytes(HtmlView view, const ShopSeller &seller, const ATb_Items_Info &reply,
                          std::string_view rankImageHost);

}  // namespace selvane::cli
