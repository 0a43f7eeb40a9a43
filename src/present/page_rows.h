#pragma once
#include "present/page_heads.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace selvane {

// A page shows at most this many rows: one page of search results or of a shop.
inline constexpr std::size_t kPageRows = 40;

// The rows a page shows: from the first, at most kPageRows, up to the first whose `key` is empty.
template <class Row>
std::span<const Row> RowsInUse(std::type_identity_t<std::span<const Row>> rows, std::string Row::*key)
{
    rows = rows.first(std::min(rows.size(), kPageRows));
    const auto end = std::find_if(rows.begin(), rows.end(), [key](const Row &row) { return (row.*key).empty(); });
    return rows.first(static_cast<std::size_t>(end - rows.begin()));
}

// A page of rows: the head, what appendRow(page, index, row) appends for every row in use, the tail.
template <class Row, class AppendRow>
std::string BuildRowsPage(std::string_view head, std::type_identity_t<std::span<const Row>> rows,
                          std::string Row::*key, AppendRow appendRow)
{
    std::string page(head);
    int index = 0;
    for (const Row &row : RowsInUse<Row>(rows, key))
        appendRow(page, index++, row);
    page += kPageTail;
    return page;
}

}  // namespace selvane
