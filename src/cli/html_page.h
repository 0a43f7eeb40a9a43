#pragma once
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

}  // namespace selvane::cli
