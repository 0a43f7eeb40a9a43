#pragma once
#include <array>
#include <string_view>

namespace selvane {

// Top-level category names with an icon of their own: name k (from 0) has icon k + 1.
extern const std::array<std::string_view, 65> CategoryIconNames;

// The icon of a top-level category: its place in the table, counted from 1, or 0 ("所有类目"'s icon)
// for a name that the table does not hold.
int CategoryIconIndex(std::string_view name);

}  // namespace selvane
