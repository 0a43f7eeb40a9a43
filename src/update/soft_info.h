#pragma once
#include "service/http_get.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane {

// What the service says about the current release.
struct SOFT_INFO {
    std::string extra_a;      // line 3, kept but unused
    std::string extra_b;      // line 7, kept but unused
    std::string archive_url;  // line 6
    std::string app_name;     // line 4
    std::string extra_c;      // line 2, kept but unused
    std::string version;      // line 5
};

// Lines of the software-information text: divided at CR and LF outside quoted stretches,
// a run of line ends counting as one.
std::vector<std::string> SplitSoftInfoLines(std::string_view text);

// Fills the record from a reply text (line 1 is a header; lines 2 to 7 are key=value).
void ParseSoftInfo(std::string_view text, SOFT_INFO &info);

// Asks the service for the software information: one plain GET of script URL + "?pid=" + PID.
class TOK final {
public:
    // The request holds up the start of the client, so it gets a limit on the whole transfer.
    static constexpr long kTimeLimitMs = 10000;

    explicit TOK(HttpOptions http = DefaultHttpOptions());
    TOK(const TOK &) = delete;
    TOK &operator=(const TOK &) = delete;

    bool GetSoftInfo(const std::string &url, const std::string &pid, SOFT_INFO &info) const;
    // The reply text, or "error" when the request failed.
    std::string FetchSoftInfo(const std::string &url, const std::string &pid) const;

    static HttpOptions DefaultHttpOptions();

private:
    HttpOptions m_http;
};

}  // namespace selvane
