// The command line of selvane-service: what it accepts, and the exit statuses of the program.
#include "server/catalog_seed.h"
#include "server/reference_service.h"
#include "server/service_options.h"

#include "service_program.h"
#include "test_service.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace selvane::server {
namespace {

// Checks the parser's contract on every call: a command exactly when the error is empty. Any error
// is printed.
std::optional<ServiceCommand> Parse(std::vector<std::string> args)
{
    std::string error;
    auto command = ParseServiceCommand(args, error);
    EXPECT_EQ(command.has_value(), error.empty()) << error;
    return command;
}

TEST(ServiceCommandTest, ArgumentsBecomeACommandOrAreRefused)
{
    // Both "--opt value" and "--opt=value" are accepted.
    const auto seed = Parse({"seed", "--db", "c.db", "--items=100000", "--seed", "9"});
    ASSERT_TRUE(seed && std::holds_alternative<SeedCommand>(*seed));
    EXPECT_EQ(std::get<SeedCommand>(*seed).db, "c.db");
    EXPECT_EQ(std::get<SeedCommand>(*seed).options.items, 100000);
    EXPECT_EQ(std::get<SeedCommand>(*seed).options.seed, 9u);
    // Without --items, the seed count defaults to 20000.
    EXPECT_EQ(std::get<SeedCommand>(*Parse({"seed", "--db", "c.db"})).options.items, 20000);

    // A bracketed IPv6 listen address splits into the bare host "::1" and the port.
    const auto serve = Parse({"serve", "--db", "c.db", "--listen", "[::1]:8710", "--public-url", "http://shop.example/",
                              "--access-log", "a.log", "--release-dir", "r", "--threads", "3"});
    ASSERT_TRUE(serve && std::holds_alternative<ServeCommand>(*serve));
    const ServiceConfig &config = std::get<ServeCommand>(*serve).config;
    EXPECT_EQ(config.host, "::1");
    EXPECT_EQ(config.port, 8710);
    EXPECT_EQ(config.public_url, "http://shop.example/");
    EXPECT_EQ(config.access_log, "a.log");
    EXPECT_EQ(config.release_dir, "r");
    EXPECT_EQ(config.threads, 3);

    const auto keygen = Parse({"keygen", "--key", "release.pem"});
    ASSERT_TRUE(keygen && std::holds_alternative<KeygenCommand>(*keygen));
    EXPECT_EQ(std::get<KeygenCommand>(*keygen).key_file, "release.pem");

    // --archive-in fills program_dir.
    const auto sign = Parse({"sign-release", "--key", "k.pem", "--archive-in", "build/bin", "--out", "rel",
                             "--app-name", "Selvane", "--version=v2.1"});
    ASSERT_TRUE(sign && std::holds_alternative<SignReleaseCommand>(*sign));
    const SignReleaseCommand &release = std::get<SignReleaseCommand>(*sign);
    EXPECT_EQ(release.key_file, "k.pem");
    EXPECT_EQ(release.program_dir, "build/bin");
    EXPECT_EQ(release.out_dir, "rel");
    EXPECT_EQ(release.app_name, "Selvane");
    EXPECT_EQ(release.version, "v2.1");

    // The refused cases are: no command or an unknown one, a missing required option or option
    // value, a zero or non-numeric count, an option from another command, a repeated option, a
    // listen address without a port, with port 65536 or with no host, zero threads, a non-http
    // public URL, a stray word, an empty key path, an app name with a path in it, and a version
    // with a line break.
    const std::vector<std::vector<std::string>> refused{
        {},
        {"start"},
        {"seed"},
        {"seed", "--db"},
        {"seed", "--db", "c.db", "--items", "0"},
        {"seed", "--db", "c.db", "--items", "many"},
        {"seed", "--db", "c.db", "--listen", "127.0.0.1:1"},
        {"seed", "--db", "a.db", "--db", "b.db"},
        {"serve", "--db", "c.db"},
        {"serve", "--db", "c.db", "--listen", "127.0.0.1"},
        {"serve", "--db", "c.db", "--listen", "127.0.0.1:65536"},
        {"serve", "--db", "c.db", "--listen", ":80"},
        {"serve", "--db", "c.db", "--listen", "127.0.0.1:80", "--threads", "0"},
        {"serve", "--db", "c.db", "--listen", "127.0.0.1:80", "--public-url", "ftp://x/"},
        {"serve", "--db", "c.db", "--listen", "127.0.0.1:80", "stray"},
        {"keygen"},
        {"keygen", "--key", ""},
        {"keygen", "--db", "c.db"},
        {"seed", "--db", "c.db", "--key", "k.pem"},
        {"sign-release", "--key", "k.pem", "--archive-in", "bin", "--out", "rel", "--app-name", "Selvane"},
        {"sign-release", "--archive-in", "bin", "--out", "rel", "--app-name", "Selvane", "--version", "v2"},
        {"sign-release", "--key", "k.pem", "--archive-in", "bin", "--out", "rel", "--app-name", "../Selvane",
         "--version", "v2"},
        {"sign-release", "--key", "k.pem", "--archive-in", "bin", "--out", "rel", "--app-name", "Selvane",
         "--version", "v2\r\n"},
    };
    // Prints the argument list of any case that was accepted.
    for (const auto &args : refused)
        EXPECT_FALSE(Parse(args)) << ::testing::PrintToString(args);
}

// Keeps only the exit status and drops the output.
int RunProgram(std::vector<std::string> args)
{
    return test::RunServiceProgram(std::move(args)).status;
}

// Exit status 2 marks an argument the parser refuses, 1 marks a failure after parsing, and 0 marks
// success, including a stop by SIGTERM or SIGINT.
TEST(ServiceProgramTest, ExitStatusesTellUsageErrorsFromFailures)
{
    // The process id in the folder name keeps concurrent test runs apart.
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("selvane-program-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string catalog = (folder / "catalog.db").string();
    const std::string notACatalog = (folder / "notes.txt").string();
    // A file that exists but is not a database.
    std::ofstream(notACatalog) << "not a database\n";

    EXPECT_EQ(RunProgram({"serve", "--db", catalog}), 2);
    EXPECT_EQ(RunProgram({"fly"}), 2);
    // The catalog file does not exist yet, so serving fails even though the arguments parse.
    EXPECT_EQ(RunProgram({"serve", "--db", catalog, "--listen", "127.0.0.1:0"}), 1) << "no catalog yet";
    EXPECT_EQ(RunProgram({"serve", "--db", notACatalog, "--listen", "127.0.0.1:0"}), 1);
    // Seeds the catalog that the remaining serve runs open.
    EXPECT_EQ(RunProgram({"seed", "--db", catalog, "--items", "40"}), 0);
    // The folder holds the catalog but no release.txt, so the release folder is refused.
    EXPECT_EQ(RunProgram({"serve", "--db", catalog, "--listen", "127.0.0.1:0", "--release-dir", folder.string()}), 1)
        << "a release folder without its description";

    // Each signal must end a running server with exit status 0.
    for (const int signal : {SIGTERM, SIGINT}) {
        // Port 0 lets each run take a free port. output is the reading end of the child's standard
        // output.
        const auto [pid, output] = test::StartServiceProgram({"serve", "--db", catalog, "--listen", "127.0.0.1:0"});
        // The program says where it serves once it is ready; reading that line waits for it.
        std::string line;
        char c = 0;
        while (::read(output, &c, 1) == 1 && c != '\n')
            line += c;
        ::close(output);
        // The ready line must contain "serving"; killing before it could test a half-started
        // program.
        EXPECT_NE(line.find("serving"), std::string::npos) << line;
        ::kill(pid, signal);
        // ExitStatus waits for the child. A death by the signal itself would give -1 instead of 0.
        EXPECT_EQ(test::ExitStatus(pid), 0) << "signal " << signal;
    }
    std::filesystem::remove_all(folder);
}

// A second service on the port a running one already holds must fail to start with a "cannot
// listen" error.
TEST(ServiceStartTest, APortInUseIsRefused)
{
    const test::TestService running;
    ServiceConfig config;
    config.catalog_path = running.catalog_path();
    // Takes the port from the running service's base, as in the request tests.
    config.port = std::stoi(running.base().substr(running.base().rfind(':') + 1));
    std::string error;
    EXPECT_FALSE(ReferenceService::Create(config, error));
    EXPECT_NE(error.find("cannot listen"), std::string::npos) << error;
}

}  // namespace
}  // namespace selvane::server
