/*
 * Checks UTF-8 well-formedness. Utf8SequenceLength decodes one sequence and refuses bad lead
 * bytes, truncated sequences, bad continuation bytes, overlong forms, surrogates and values past
 * U+10FFFF. IsValidUtf8 steps through a string one sequence at a time with it.
 */
#include "service/utf8.h"

namespace selvane {

// pos must be below text.size(), since text[pos] is read before any bounds check; IsValidUtf8
// keeps to this.
std::optional<std::size_t> Utf8SequenceLength(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80)
        return 1;
    // Leads 0xC0 and 0xC1 are refused here because they only start overlong two-byte forms, so the
    // later overlong check covers lengths 3 and 4 only; for example E0 80 80 decodes to 0, below
    // 0x800, and is refused.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (pos + length > text.size())
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[pos + k]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (byte & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const auto length = Utf8SequenceLength(text, pos);
        if (!length)
            return false;
        pos += *length;
    }
    return true;
}

}  // namespace selvane
