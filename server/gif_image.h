#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace selvane::server {

using Rgb = std::array<std::uint8_t, 3>;

// A GIF89a of four colours, colour 0 transparent; `pixels` holds width × height colour indexes
// (0 to 3) row by row.
std::string EncodeGif(int width, int height, std::span<const std::uint8_t> pixels, const std::array<Rgb, 4> &palette);

}  // namespace selvane::server
