#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace selvane::server {

struct ServiceConfig {
    std::string catalog_path;
    std::string host = "127.0.0.1";
    int port = 0;             // 0: any free port
    std::string public_url;   // empty: "http://" + host + ":" + port + "/"
    std::string access_log;   // empty: no access log
    std::string release_dir;  // empty: clients are told of their own version
    int threads = 32;         // connections served at once: each keeps its thread while it stays open
};

// The web service: every script and page of the client's contract over one read-only catalog.
class ReferenceService final {
public:
    // Opens the catalog, the access log and the release, and binds the listening socket.
    // Nothing, with the reason in `error`, when any of them fails.
    static std::unique_ptr<ReferenceService> Create(const ServiceConfig &config, std::string &error);
    ~ReferenceService();
    ReferenceService(const ReferenceService &) = delete;
    ReferenceService &operator=(const ReferenceService &) = delete;

    int port() const;
    // The base of every address the service hands out, ending with "/".
    const std::string &public_url() const;

    // Serves until Stop(); false when serving failed.
    bool Run();
    // Ends Run() from any thread; before Run() it makes Run() return at once.
    void Stop();

    struct Parts;

private:
    explicit ReferenceService(std::unique_ptr<Parts> parts);
    void Route();

    std::unique_ptr<Parts> m_parts;
    std::mutex m_runMutex;
    bool m_stopRequested = false;
    bool m_runEntered = false;
    std::atomic<bool> m_runFinished = false;
};

}  // namespace selvane::server
