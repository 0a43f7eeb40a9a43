/*
 * Expands the printf-style placeholders of a page piece, taking the values in order. An unknown
 * conversion, too few or too many values, or a value of the wrong type throws: the last case
 * through std::get.
 */
#include "present/page_piece.h"

#include <stdexcept>

namespace selvane {

namespace {

// A piece and its values are written together in the code: a mismatch is a programming error.
[[noreturn]] void Mismatch()
{
    throw std::invalid_argument("page piece and values do not match");
}

}  // namespace

std::string FillPiece(std::string_view piece, std::initializer_list<PieceValue> values)
{
    auto value = values.begin();
    const auto next = [&]() -> const PieceValue & {
        if (value == values.end())
            Mismatch();
        return *value++;
    };

    std::string filled;
    filled.reserve(piece.size() + 64);
    for (std::size_t pos = 0; pos < piece.size(); ++pos) {
        if (piece[pos] != '%') {
            filled += piece[pos];
            continue;
        }
        // A '%' at the very end leaves `conversion` empty and falls through to Mismatch.
        const std::string_view conversion = piece.substr(pos + 1);
        if (conversion.starts_with('%')) {
            filled += '%';
            pos += 1;
        } else if (conversion.starts_with('s')) {
            filled += std::get<std::string_view>(next());
            pos += 1;
        } else if (conversion.starts_with('d') || conversion.starts_with(".2d")) {
            const bool twoDigits = conversion.starts_with('.');
            const int number = std::get<int>(next());
            // With "%.2d", 5 gives "05", while -5 and 12 are written unpadded.
            if (twoDigits && number >= 0 && number < 10)
                filled += '0';
            filled += std::to_string(number);
            pos += twoDigits ? 3 : 1;
        } else {
            Mismatch();
        }
    }
    if (value != values.end())
        Mismatch();
    return filled;
}

}  // namespace selvane
