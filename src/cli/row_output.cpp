/*
 * Escapes field values for the two formats PrintRows writes: TSV cells and JSON string literals.
 * Each function copies the value byte by byte, so UTF-8 sequences pass through unchanged.
 */
#include "cli/row_output.h"

#include <cstdio>

namespace selvane::cli {

std::string EscapeTsv(std::string_view value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        // Doubling the backslash keeps an escaped "\t" apart from a literal backslash followed by
        // t.
        case '\\': escaped += "\\\\"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string QuoteJson(std::string_view value)
{
    std::string quoted = "\"";
    for (const char c : value) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                quoted += buffer;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + '"';
}

}  // namespace selvane::cli
