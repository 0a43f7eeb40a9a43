#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::server {

inline constexpr std::int64_t kMaxWhole = 999999999999999999;  // 18 digits

// A whole decimal number within [min, max]: digits only, at most 18 of them.
std::optional<std::int64_t> ParseWhole(std::string_view text, std::int64_t min, std::int64_t max);

// An amount with at most two decimals ("12", "12.5", "12.50") in hundredths, at most `max`.
std::optional<std::int64_t> ParseHundredths(std::string_view text, std::int64_t max);

// Hundredths as an amount with two decimals: 1250 gives "12.50".
std::string FormatHundredths(std::int64_t hundredths);

// The pieces between separators, empty ones included.
std::vector<std::string> SplitList(std::string_view text, char separator);

// Comma-separated whole numbers, a final comma allowed. Nothing when an entry is not a number,
// the list is empty, or it holds more than `limit` numbers.
std::optional<std::vector<std::int64_t>> ParseNumberList(std::string_view text, std::size_t limit);

// The element names of a "fields" list, each once, in the order given. Nothing when the list
// is empty or names more than `limit` elements.
std::optional<std::vector<std::string>> ParseFieldList(std::string_view text, std::size_t limit);

}  // namespace selvane::server
