#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace selvane::server {
class ReferenceService;
}

namespace selvane::test {

struct TestServiceOptions {
    int items = 2000;
    std::uint64_t seed = 7;
    std::string release_dir;  // empty: clients are told of their own version
    // Changes the seeded catalog before the service opens it. The service takes its catalog to
    // be read-only (it keeps match counts), so a test shapes the catalog here, not afterwards.
    std::function<void(const std::string &catalogPath)> prepare_catalog;
};

// A small catalog seeded into a temporary folder and the real service serving it on a free
// loopback port, on a thread of its own, until destroyed. Throws when it cannot start.
class TestService final {
public:
    explicit TestService(const TestServiceOptions &options = {});
    ~TestService();
    TestService(const TestService &) = delete;
    TestService &operator=(const TestService &) = delete;

    // "http://127.0.0.1:PORT/": the service base URL of the clients.
    const std::string &base() const { return m_base; }
    std::string catalog_path() const { return (m_folder / "catalog.db").string(); }
    // Where the service writes its access log.
    std::string access_log_path() const { return (m_folder / "access.log").string(); }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<server::ReferenceService> m_service;
    std::thread m_thread;
    std::string m_base;
};

}  // namespace selvane::test
