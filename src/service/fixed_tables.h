#pragma once
#include <array>
#include <string_view>

namespace selvane {

// Sort keys of the sort box, by index.
extern const std::array<std::string_view, 5> SortKeys;

struct AreaEntry {
    std::string_view caption;  // what the area box shows
    std::string_view value;    // what the search sends as "area" (empty: no area)
};
// The area box's 63 entries, by index.
extern const std::array<AreaEntry, 63> AreaValues;

// The marketplace's 20 seller credit levels, lowest first: values of start_credit and end_credit.
extern const std::array<std::string_view, 20> CreditLevels;
// Credit image file names by credit score minus 1.
extern const std::array<std::string_view, 20> CreditImageNames;

}  // namespace selvane
