#include "update/soft_info.h"

#include "service/utf8.h"

#include <array>

namespace selvane {

std::vector<std::string> SplitSoftInfoLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    char quote = 0;
    for (const char c : text) {
        // Inside quotes only the matching quote ends the stretch, so a CR or LF there stays in the
        // line; the quote characters are kept too.
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\r' || c == '\n') {
            // Empty lines are dropped, so "a\r\n\r\nb" gives two lines.
            if (!line.empty())
                lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line.push_back(c);
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

void ParseSoftInfo(std::string_view text, SOFT_INFO &info)
{
    // Lines 2 to 7, in order, feed these fields.
    const std::array<std::string SOFT_INFO::*, 6> fieldOfLine{
        &SOFT_INFO::extra_c, &SOFT_INFO::extra_a, &SOFT_INFO::app_name,
        &SOFT_INFO::version, &SOFT_INFO::archive_url, &SOFT_INFO::extra_b,
    };
    info = SOFT_INFO{};
    const std::vector<std::string> lines = SplitSoftInfoLines(text);
    for (std::size_t k = 0; k < fieldOfLine.size() && k + 1 < lines.size(); ++k) {
        const std::string &line = lines[k + 1];
        const std::size_t equals = line.find('=');
        // The value is the text after the first '='; a line without '=' is taken whole.
        info.*fieldOfLine[k] = equals == std::string::npos ? line : line.substr(equals + 1);
    }
}

TOK::TOK(HttpOptions http)
    : m_http(http)
{
}

HttpOptions TOK::DefaultHttpOptions()
{
    HttpOptions http;
    http.totalTimeoutMs = kTimeLimitMs;
    http.connectTimeoutMs = kTimeLimitMs;
    http.readTimeoutMs = kTimeLimitMs;
    return http;
}

bool TOK::GetSoftInfo(const std::string &url, const std::string &pid, SOFT_INFO &info) const
{
    info = SOFT_INFO{};
    if (pid.empty())
        return false;
    const std::string text = FetchSoftInfo(url, pid);
    // A body that is exactly "error" is indistinguishable from FetchSoftInfo's failure marker and
    // is treated the same way.
    if (text == "error")
        return false;
    ParseSoftInfo(text, info);
    return true;
}

std::string TOK::FetchSoftInfo(const std::string &url, const std::string &pid) const
{
    std::optional<std::string> body = HttpGet(url + "?pid=" + pid, m_http);
    if (!body)
        return "error";
    // A body that is not UTF-8 decodes to nothing: an empty reply.
    return IsValidUtf8(*body) ? std::move(*body) : std::string();
}

}  // namespace selvane
