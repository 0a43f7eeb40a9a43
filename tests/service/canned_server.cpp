/*
 * A cpp-httplib server on loopback for client tests. It answers every GET with the status, XML
 * body and delay last set through Reply, and records each request target. Requests are handled on
 * the server's threads while the test calls Reply and targets, so the shared fields are always
 * read and written under one mutex. The constructor returns only once the server runs, and the
 * destructor stops and joins it.
 */
#include "canned_server.h"

namespace selvane::test {

CannedServer::CannedServer()
{
    m_server.Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
        // The delay is copied out, so the sleep happens after the lock is released and does not
        // stall Reply or targets.
        std::chrono::milliseconds delay;
        {
            std::lock_guard lock(m_mutex);
            m_targets.push_back(request.target);
            response.status = m_status;
            response.set_content(m_body, "text/xml; charset=utf-8");
            delay = m_delay;
        }
        std::this_thread::sleep_for(delay);
    });
    // Binds a free loopback port and keeps the number that base() reports.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // stop() only takes effect once the server runs.
    while (!m_server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

CannedServer::~CannedServer()
{
    // stop() ends listen_after_bind, so the join can return.
    m_server.stop();
    m_thread.join();
}

std::string CannedServer::base() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void CannedServer::Reply(int status, std::string body, std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_status = status;
    m_body = std::move(body);
    m_delay = delay;
}

std::vector<std::string> CannedServer::targets() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock, so the caller never sees the vector while a handler is
    // appending to it.
    return m_targets;
}

}  // namespace selvane::test
