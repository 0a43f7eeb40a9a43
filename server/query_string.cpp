/*
 * Splits a request target's query into percent-decoded key/value pairs. A bad escape or a repeated
 * key refuses the whole query.
 */
#include "server/query_string.h"

#include "service/hex_text.h"

namespace selvane::server {

std::optional<std::string> PercentDecode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] != '%') {
            decoded.push_back(text[pos]);
            continue;
        }
        // Two characters must follow the "%", so "%4" at the end of the text is refused.
        if (pos + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigitValue(text[pos + 1]);
        const int low = HexDigitValue(text[pos + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, one byte.
        decoded.push_back(static_cast<char>(high * 16 + low));
        pos += 2;
    }
    return decoded;
}

std::optional<QueryParams> ParseQuery(std::string_view query)
{
    QueryParams params;
    std::size_t start = 0;
    // The "<=" lets an empty query or a final "&" form one empty pair, which is skipped; "a=1&&b"
    // parses as two keys, b with an empty value.
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair = query.substr(start, end - start);
        start = end + 1;
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        const auto key = PercentDecode(pair.substr(0, equals));
        const auto value
            = PercentDecode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
        // emplace refuses a key already present, so "a=1&a=2" fails as a whole; keys are compared
        // after decoding.
        if (!key || !value || !params.emplace(*key, *value).second)
            return std::nullopt;
    }
    return params;
}

std::string_view QueryOf(std::string_view target)
{
    const std::size_t mark = target.find('?');
    return mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
}

}  // namespace selvane::server
