// selvane-service: seeds the sample catalog, or serves it to the clients.
#include "server/catalog_seed.h"
#include "server/reference_service.h"
#include "server/service_options.h"

#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <thread>
#include <vector>

using namespace selvane::server;

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

int Seed(const SeedCommand &command)
{
    std::string error;
    if (!SeedCatalog(command.db, command.options, error)) {
        std::cerr << "selvane-service: cannot seed " << command.db << ": " << error << '\n';
        return kFailed;
    }
    std::cout << "selvane-service: wrote " << command.options.items << " items to " << command.db << '\n';
    return kOk;
}

int Serve(const ServeCommand &command)
{
    // SIGINT and SIGTERM are taken by one waiting thread rather than by a handler, so that the
    // stop runs as ordinary code. Blocked before any thread starts, so every thread inherits it.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const auto service = ReferenceService::Create(command.config, error);
    if (!service) {
        std::cerr << "selvane-service: " << error << '\n';
        return kFailed;
    }
    std::thread stopper([&service, &stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        service->Stop();
    });
    std::cout << "selvane-service: serving " << command.config.catalog_path << " on " << command.config.host << ":"
              << service->port() << " as " << service->public_url() << std::endl;
    const bool served = service->Run();
    // Wakes the waiting thread when serving ended for another reason than a signal.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    if (!served) {
        std::cerr << "selvane-service: serving failed\n";
        return kFailed;
    }
    return kOk;
}

}  // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto command = ParseServiceCommand(args, error);
    if (!command) {
        std::cerr << "selvane-service: " << error << '\n' << kServiceUsage;
        return kUsageError;
    }
    if (std::holds_alternative<HelpCommand>(*command)) {
        std::cout << kServiceUsage;
        return kOk;
    }
    if (const auto *seed = std::get_if<SeedCommand>(&*command))
        return Seed(*seed);
    return Serve(std::get<ServeCommand>(*command));
}
