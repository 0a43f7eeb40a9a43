#pragma once
#include "service/taobaoke_items.h"

#include <span>
#include <string>
#include <string_view>

namespace selvane {

// The result pages of a tab's rows (at most 40 are read, up to the first row without a title),
// as UTF-8 text; PageBytes turns a page into what the pane receives. Outside values go in in
// their safe forms (SafeText, SafeUrl); credit pictures come from the rank-image host.

// The list view: picture, title, seller, price, location, sales and credit in one line per item.
std::string BuildResultListPage(std::span<const Tbk_Items_Info> rows, std::string_view rankImageHost);

// The big-picture view: a box per item with a large picture.
std::string BuildResultBigPage(std::span<const Tbk_Items_Info> rows, std::string_view rankImageHost);

}  // namespace selvane
