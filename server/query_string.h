#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::server {

// Decoded query parameters by key. A key without "=" holds an empty value.
using QueryParams = std::map<std::string, std::string, std::less<>>;

// "%XX" sequences become their bytes; every other byte stays as it is ("+" included: the client
// encodes every byte of its free text). Nothing when a "%" is not followed by two hex digits.
std::optional<std::string> PercentDecode(std::string_view text);

// The query part of a request target (after "?"), decoded. Nothing when it is malformed:
// a bad "%" sequence or a key given twice.
std::optional<QueryParams> ParseQuery(std::string_view query);

// The query part of a request target: what follows the first "?", or nothing.
std::string_view QueryOf(std::string_view target);

}  // namespace selvane::server
