#pragma once
#include "service/taobaoke_items.h"

#include <string>

namespace selvane::bench {

// An item search with all 17 conditions filled, a Chinese keyword and area among them.
Tbk_Items_Cond FullItemSearchCond(const std::string &baseUrl);

// A reply of `rows` affiliate items as the service sends it: Chinese titles with the keyword
// highlighted by <span class=H>, shop nicks, prices, click URLs and the other 11 elements.
std::string ItemReply(int rows);

}  // namespace selvane::bench
