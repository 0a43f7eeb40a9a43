#pragma once
#include <span>
#include <string>

namespace selvane {

// The bytes as lower-case hexadecimal digits, two per byte.
std::string LowerHex(std::span<const unsigned char> bytes);

// The value of one hexadecimal digit of either case, or -1 for any other character.
int HexDigitValue(char c);

}  // namespace selvane
