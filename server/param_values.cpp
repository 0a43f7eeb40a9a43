/*
 * Parses and formats the plain values of query parameters: whole numbers, two-decimal amounts and
 * comma lists. Each parser answers nothing on malformed input.
 */
#include "server/param_values.h"

#include <algorithm>
#include <charconv>

namespace selvane::server {

std::optional<std::int64_t> ParseWhole(std::string_view text, std::int64_t min, std::int64_t max)
{
    // Eighteen digits keep every accepted value below the int64 limit, so from_chars cannot
    // overflow; signs, spaces and an empty string are refused before it runs.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseHundredths(std::string_view text, std::int64_t max)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // Without a point the whole text is the units part; "12." and "12.345" are refused.
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 2))
        return std::nullopt;
    // The units bound of sixteen nines keeps units * 100 + 99 within int64.
    const auto units = ParseWhole(whole, 0, 9999999999999999);
    std::int64_t cents = 0;
    if (!fraction.empty()) {
        const auto digits = ParseWhole(fraction, 0, 99);
        if (!digits)
            return std::nullopt;
        // One decimal counts tenths, so "12.5" gives 1250 and "12.05" gives 1205.
        cents = fraction.size() == 1 ? *digits * 10 : *digits;
    }
    if (!units)
        return std::nullopt;
    const std::int64_t value = *units * 100 + cents;
    if (value > max)
        return std::nullopt;
    return value;
}

std::string FormatHundredths(std::int64_t hundredths)
{
    // 1205 gives "12" and "5", padded to "12.05".
    const std::string cents = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (cents.size() == 1 ? "0" + cents : cents);
}

std::vector<std::string> SplitList(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // Text without a separator, the empty string included, gives one piece; "a,,b" gives "a",
        // "" and "b".
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

std::optional<std::vector<std::int64_t>> ParseNumberList(std::string_view text, std::size_t limit)
{
    // Only one trailing comma is dropped, so "1,2,," still fails on its empty piece, and "," alone
    // is an empty list.
    if (!text.empty() && text.back() == ',')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::vector<std::int64_t> numbers;
    for (const std::string &piece : SplitList(text, ',')) {
        const auto number = ParseWhole(piece, 0, kMaxWhole);
        // The check runs before each push, so exactly `limit` numbers pass and one more makes the
        // whole list fail.
        if (!number || numbers.size() == limit)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::vector<std::string>> ParseFieldList(std::string_view text, std::size_t limit)
{
    std::vector<std::string> names;
    for (std::string &name : SplitList(text, ',')) {
        // Empty names and repeats are skipped rather than refused, so "a,,a" gives just "a" and
        // the limit counts distinct names.
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end())
            continue;
        if (names.size() == limit)
            return std::nullopt;
        names.push_back(std::move(name));
    }
    if (names.empty())
        return std::nullopt;
    return names;
}

}  // namespace selvane::server
