/*
 * Turns every line break of a generated page into CR LF, adds one after a final unterminated line
 * and converts the result to GB18030.
 */
#include "present/page_bytes.h"

#include "present/gb18030.h"

namespace selvane {

std::string PageBytes(std::string_view page)
{
    std::string lines;
    lines.reserve(page.size() + 2);
    for (std::size_t i = 0; i < page.size(); ++i) {
        const char c = page[i];
        if (c != '\r' && c != '\n') {
            lines += c;
            continue;
        }
        lines += "\r\n";
        // A CR LF pair is counted once, so "a\r\nb" becomes "a\r\nb\r\n".
        if (c == '\r' && i + 1 < page.size() && page[i + 1] == '\n')
            ++i;
    }
    if (!page.empty() && page.back() != '\r' && page.back() != '\n')
        lines += "\r\n";
    return ToGb18030(lines);
}

}  // namespace selvane
