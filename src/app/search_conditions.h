#pragma once
#include "service/taobaoke_items.h"

#include <string>

namespace selvane {

// The search panel's conditions as plain values: what the panel shows, the tree's node included.
struct SearchConditions {
    std::string keyword;
    std::string category_name = "所有类目";  // the selected tree node's text
    std::string cid = "0";                   // its category number
    std::string start_price = "0";
    std::string end_price = "999999999";
    int sort_index = 0;
    int start_credit_index = 4;
    int end_credit_index = 19;
    int area_index = 0;
    bool guarantee = false;
};

inline constexpr long long kMaxPrice = 999999999;

// Trims blanks off the keyword and puts the price and credit ranges in ascending order.
void CollectConditions(SearchConditions &conditions);

// The request record for page `page` of a search: panel indices mapped through the fixed tables.
// Indices must be in range (the panel offers no others).
Tbk_Items_Cond BuildSearchCond(const SearchConditions &conditions, int page, const std::string &baseUrl,
                               const std::string &pid);

}  // namespace selvane
