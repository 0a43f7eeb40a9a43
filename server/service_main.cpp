// selvane-service: seeds the sample catalog, serves it to the clients, and signs the releases
// that it tells them of.
#include "server/catalog_seed.h"
#include "server/reference_service.h"
#include "server/release_publishing.h"
#include "server/service_options.h"

#include "update/release_signature.h"

#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <thread>
#include <vector>

using namespace selvane::server;

namespace {

// Exit statuses; kUsageError is returned only when the command line cannot be parsed.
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
    // The thread captures `service` and `stopSignals` by reference, which holds because it is
    // joined before Serve returns.
    std::thread stopper([&service, &stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        // Stop may be called from this thread while Run is still serving on the main thread.
        service->Stop();
    });
    std::cout << "selvane-service: serving " << command.config.catalog_path << " on " << command.config.host << ":"
              << service->port() << " as " << service->public_url() << std::endl;
    const bool served = service->Run();
    // Wakes the waiting thread when serving ended for another reason than a signal.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // SIGTERM is blocked in every thread, so the signal sent above stays pending until sigwait
    // takes it instead of ending the process.
    stopper.join();
    if (!served) {
        std::cerr << "selvane-service: serving failed\n";
        return kFailed;
    }
    return kOk;
}

int Keygen(const KeygenCommand &command)
{
    // Only the public key is printed below; the private key goes only into the new file.
    const auto key = selvane::GenerateReleaseKey();
    if (!key) {
        std::cerr << "selvane-service: cannot generate a key\n";
        return kFailed;
    }
    std::string error;
    if (!WritePrivateKeyFile(command.key_file, key->privatePem, error)) {
        std::cerr << "selvane-service: " << error << '\n';
        return kFailed;
    }
    std::cout << "selvane-service: public key " << key->publicHex << '\n';
    return kOk;
}

int SignRelease(const SignReleaseCommand &command)
{
    std::string error;
    const auto key = ReadPrivateKeyFile(command.key_file, error);
    // If the key file cannot be read, `error` already holds the reason and no release is built.
    const auto release = key ? BuildSignedRelease(command.program_dir, command.app_name, command.version, *key,
                                                  command.out_dir, error)
                             : std::nullopt;
    if (!release) {
        std::cerr << "selvane-service: " << error << '\n';
        return kFailed;
    }
    std::cout << "selvane-service: wrote " << release->archive_file << " and " << kReleaseDescription << " to "
              << command.out_dir << '\n';
    return kOk;
}

}  // namespace

int main(int argc, char **argv)
{
    // Skips argv[0], the program's own name.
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
    if (const auto *keygen = std::get_if<KeygenCommand>(&*command))
        return Keygen(*keygen);
    if (const auto *signRelease = std::get_if<SignReleaseCommand>(&*command))
        return SignRelease(*signRelease);
    // Reached only when no other command matched.
    return Serve(std::get<ServeCommand>(*command));
}
