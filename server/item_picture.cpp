/*
 * Draws a square SVG placeholder for an item: a pale background and a darker rounded rectangle in
 * one hue taken from the item number, with the number printed below.
 */
#include "server/item_picture.h"

namespace selvane::server {

std::string ItemPictureSvg(std::int64_t numIid, int size)
{
    // Example: numIid 1000000001 gives hue 247. Positions are whole-number percentages of size, so
    // size 100 gives a rectangle at 20,18 of 60×52 and a font size of 12.
    const auto hue = static_cast<int>((numIid * 47) % 360);
    const std::string s = std::to_string(size);
    const std::string fontSize = std::to_string(size / 9 + 1);
    const auto at = [size](int percent) { return std::to_string(size * percent / 100); };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " + s + " "
        + s + "\"><rect width=\"100%\" height=\"100%\" fill=\"hsl(" + std::to_string(hue) + ",45%,88%)\"/>"
        + "<rect x=\"" + at(20) + "\" y=\"" + at(18) + "\" width=\"" + at(60) + "\" height=\"" + at(52) + "\" rx=\""
        + at(6) + "\" fill=\"hsl(" + std::to_string(hue) + ",55%,55%)\"/>" + "<text x=\"50%\" y=\"" + at(88)
        + "\" font-family=\"sans-serif\" font-size=\"" + fontSize + "\" text-anchor=\"middle\" fill=\"#404040\">"
        + std::to_string(numIid) + "</text></svg>";
}

}  // namespace selvane::server
