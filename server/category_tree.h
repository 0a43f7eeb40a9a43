#pragma once
#include "categories/category_icons.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::server {

struct CategoryNode {
    std::int64_t cid = 0;
    std::int64_t parent_cid = 0;  // 0 for the top level
    std::string name;
    int sort_order = 0;  // position among its siblings, from 1
    bool is_parent = false;
    std::size_t top = 0;  // index of its top-level ancestor (itself at the top level)
};

// The catalog's categories, parents before their children; the same for every seed.
// 71 top-level categories (the client shows no more): the icon names, then a few others.
std::vector<CategoryNode> BuildCategoryTree();

}  // namespace selvane::server
