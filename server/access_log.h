#pragma once
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace selvane::server {

struct AccessRecord {
    std::chrono::system_clock::time_point time;
    std::string client;  // the peer's address
    std::string method;
    std::string target;  // path and query as received
    int status = 0;
    std::size_t bytes = 0;                              // of the reply body
    std::optional<std::chrono::microseconds> duration;  // unknown for requests refused before routing
};

// One line: time (UTC, ISO 8601), client, method, "target", status, bytes, duration in ms ("-"
// when unknown). Control characters, quotes and backslashes of the target are escaped as \xHH.
std::string FormatAccessLine(const AccessRecord &record);

// An access log file, appended to by all request threads.
class AccessLog final {
public:
    static std::unique_ptr<AccessLog> Open(const std::string &path, std::string &error);
    ~AccessLog();
    AccessLog(const AccessLog &) = delete;
    AccessLog &operator=(const AccessLog &) = delete;

    void Write(const AccessRecord &record);

private:
    explicit AccessLog(std::FILE *file)
        : m_file(file)
    {
    }

    std::mutex m_mutex;
    std::FILE *m_file;
};

}  // namespace selvane::server
