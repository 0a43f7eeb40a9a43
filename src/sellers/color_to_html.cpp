/*
 * Writes each 8-bit component as two upper-case hex digits, high half first, then the trailing
 * blank; for example, (255, 16, 0) gives "#FF1000 ".
 */
#include "sellers/color_to_html.h"

namespace selvane {

std::string ColorToHtml(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string html = "#";
    for (const std::uint8_t component : {red, green, blue}) {
        html += kHex[component >> 4];
        html += kHex[component & 0xF];
    }
    return html + ' ';
}

}  // namespace selvane
