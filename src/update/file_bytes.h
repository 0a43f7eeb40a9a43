#pragma once
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace selvane {

// The whole content of a file; nothing when it cannot be read or is larger than the limit.
std::optional<std::string> ReadFileBytes(const std::filesystem::path &path,
                                         std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

}  // namespace selvane
