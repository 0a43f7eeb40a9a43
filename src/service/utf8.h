#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace selvane {

// Length of the well-formed UTF-8 sequence that starts at `pos` (no overlong forms, no
// surrogates, nothing past U+10FFFF), or nothing.
std::optional<std::size_t> Utf8SequenceLength(std::string_view text, std::size_t pos);

bool IsValidUtf8(std::string_view text);

}  // namespace selvane
