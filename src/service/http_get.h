#pragma once
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>

namespace selvane {

struct HttpOptions {
    long connectTimeoutMs = 5000;
    long readTimeoutMs = 15000;  // no data for this long ends the transfer
    long totalTimeoutMs = 0;     // 0: no limit on the whole transfer
    std::size_t maxBodyBytes = 8 * 1024 * 1024;
    std::stop_token stop;        // a stop request ends the transfer as a failure
};

// Blocking HTTP GET. The body of a 2xx reply, or nothing on any failure:
// no connection, a time limit, a status outside 2xx, a body past the size cap, a stop request.
std::optional<std::string> HttpGet(const std::string &url, const HttpOptions &options);

}  // namespace selvane
