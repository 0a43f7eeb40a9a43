/*
 * Performs one blocking libcurl GET under time, size and stop limits, and returns the body only
 * for a 2xx reply. The body streams through Append into a Sink capped at maxBodyBytes, while
 * StopRequested polls the caller's stop token from curl's progress callback. Each call uses a
 * fresh easy handle, so separate calls share only the one-time global init.
 */
#include "service/http_get.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace selvane {
namespace {

struct Sink {
    std::string body;
    std::size_t cap = 0;
    bool overflow = false;
};

size_t Append(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const size_t bytes = size * count;
    // Checked before appending, so the stored body never grows past cap, not even by part of a
    // chunk.
    if (sink->body.size() + bytes > sink->cap) {
        sink->overflow = true;
        return 0;  // makes curl abort the transfer
    }
    sink->body.append(data, bytes);
    return bytes;
}

int StopRequested(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::stop_token *>(user)->stop_requested() ? 1 : 0;
}

}  // namespace

std::optional<std::string> HttpGet(const std::string &url, const HttpOptions &options)
{
    static std::once_flag curlReady;
    // curl_global_init is not thread-safe, so call_once runs it a single time, whichever thread
    // calls first.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return std::nullopt;

    Sink sink;
    sink.cap = options.maxBodyBytes;
    CURL *h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Rounded up to whole seconds: 15000 ms gives 15 and 1500 ms gives 2. A transfer that stays
    // below 1 byte per second for that long fails.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, (options.readTimeoutMs + 999) / 1000);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    if (options.stop.stop_possible()) {
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, StopRequested);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::stop_token *>(&options.stop));
    }

    // overflow is checked as well, so a capped body is rejected whichever error code curl reports.
    if (curl_easy_perform(h) != CURLE_OK || sink.overflow)
        return std::nullopt;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        return std::nullopt;
    return std::move(sink.body);
}

}  // namespace selvane
