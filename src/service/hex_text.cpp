/*
 * Converts bytes to lower-case hex by looking up each nibble in a digit table, so 0xA7 gives "a7",
 * and maps a single digit back, so '7' gives 7 and 'F' gives 15.
 */
#include "service/hex_text.h"

namespace selvane {

std::string LowerHex(std::span<const unsigned char> bytes)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const unsigned char byte : bytes) {
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 0x0F]);
    }
    return hex;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace selvane
