#pragma once
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace selvane::test {

// A loopback HTTP server that records each request's target and answers with a canned reply.
class CannedServer {
public:
    CannedServer();
    ~CannedServer();
    CannedServer(const CannedServer &) = delete;
    CannedServer &operator=(const CannedServer &) = delete;

    // "http://127.0.0.1:PORT/"
    std::string base() const;
    void Reply(int status, std::string body, std::chrono::milliseconds delay = {});
    std::vector<std::string> targets() const;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    int m_status = 200;
    std::string m_body;
    std::chrono::milliseconds m_delay{};
    std::vector<std::string> m_targets;
};

}  // namespace selvane::test
