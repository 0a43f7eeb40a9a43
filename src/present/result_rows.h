#pragma once
#include "service/taobaoke_items.h"

#include <cstddef>
#include <span>
#include <string>

namespace selvane {

// A page shows at most this many rows: one page of search results.
inline constexpr std::size_t kPageRows = 40;

// The rows a page shows: from the first, at most kPageRows, up to the first whose `key` is empty.
std::span<const Tbk_Items_Info> RowsInUse(std::span<const Tbk_Items_Info> rows, std::string Tbk_Items_Info::*key);

}  // namespace selvane
