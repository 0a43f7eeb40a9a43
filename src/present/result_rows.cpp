/*
 * Clips the span to kPageRows, then to the rows before the first one whose key member is empty;
 * when no key is empty, all clipped rows stay.
 */
#include "present/result_rows.h"

#include <algorithm>

namespace selvane {

std::span<const Tbk_Items_Info> RowsInUse(std::span<const Tbk_Items_Info> rows, std::string Tbk_Items_Info::*key)
{
    rows = rows.first(std::min(rows.size(), kPageRows));
    const auto end = std::find_if(rows.begin(), rows.end(), [key](const Tbk_Items_Info &row) { return (row.*key).empty(); });
    return rows.first(static_cast<std::size_t>(end - rows.begin()));
}

}  // namespace selvane
