#pragma once
#include <cstdint>
#include <string>

namespace selvane {

// A colour as the seller page writes it: "#RRGGBB " in upper-case hex. The trailing blank is part
// of the text and goes into the page's styles with it.
std::string ColorToHtml(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

}  // namespace selvane
