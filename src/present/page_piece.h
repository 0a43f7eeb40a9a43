#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace selvane {

// A value for a page piece: text for "%s", a number for "%d" and "%.2d".
using PieceValue = std::variant<std::string_view, int>;

// Fills a page piece written in the printf notation of the page templates, so that the pieces
// stand in the code exactly as the pages carry them: "%s" takes the next value as text, "%d" the
// next number in decimal, "%.2d" with at least two digits, "%%" yields "%". Values go in as
// given: the caller makes outside values safe first.
std::string FillPiece(std::string_view piece, std::initializer_list<PieceValue> values);

}  // namespace selvane
