#include "test_service.h"

#include "server/catalog_seed.h"
#include "server/reference_service.h"

#include <stdexcept>

namespace selvane::test {

TestService::TestService(const TestServiceOptions &options)
{
    std::string folder = (std::filesystem::temp_directory_path() / "selvane-service-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so folder then holds the real name.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_folder = folder;
    // fail removes the folder and throws, so a half-built service leaves nothing behind.
    const auto fail = [this](const std::string &why) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        throw std::runtime_error(why);
    };

    std::string error;
    if (!server::SeedCatalog(catalog_path(), {options.items, options.seed}, error))
        fail("cannot seed the test catalog: " + error);
    // An exception from the hook also goes through fail, so the folder is removed and the message
    // kept.
    try {
        if (options.prepare_catalog)
            options.prepare_catalog(catalog_path());
    } catch (const std::exception &e) {
        fail(e.what());
    }

    server::ServiceConfig config;
    config.catalog_path = catalog_path();
    config.host = "127.0.0.1";
    // Port 0 lets the system choose a free port. The base is read back from public_url.
    config.port = 0;
    config.access_log = access_log_path();
    config.release_dir = options.release_dir;
    m_service = server::ReferenceService::Create(config, error);
    if (!m_service)
        fail("cannot start the service: " + error);
    m_base = m_service->public_url();
    // The thread starts last, so every earlier throw happens while no thread exists to join.
    m_thread = std::thread([this] { m_service->Run(); });
}

TestService::~TestService()
{
    m_service->Stop();
    m_thread.join();
    m_service.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

}  // namespace selvane::test
