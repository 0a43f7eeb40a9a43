#include "update/soft_info.h"

#include <array>

namespace selvane {
namespace {

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (byte & 0x3F);
        }
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

std::vector<std::string> SplitSoftInfoLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    char quote = 0;
    for (const char c : text) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\r' || c == '\n') {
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
