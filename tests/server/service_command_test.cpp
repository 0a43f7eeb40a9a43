// The command line of selvane-service: what it accepts, and the exit statuses of the program.
#include "server/catalog_seed.h"
#include "server/reference_service.h"
#include "server/service_options.h"

#include "test_service.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace selvane::server {
namespace {

std::optional<ServiceCommand> Parse(std::vector<std::string> args)
{
    std::string error;
    auto command = ParseServiceCommand(args, error);
    EXPECT_EQ(command.has_value(), error.empty()) << error;
    return command;
}

TEST(ServiceCommandTest, ArgumentsBecomeACommandOrAreRefused)
{
    const auto seed = Parse({"seed", "--db", "c.db", "--items=100000", "--seed", "9"});
    ASSERT_TRUE(seed && std::holds_alternative<SeedCommand>(*seed));
    EXPECT_EQ(std::get<SeedCommand>(*seed).db, "c.db");
    EXPECT_EQ(std::get<SeedCommand>(*seed).options.items, 100000);
    EXPECT_EQ(std::get<SeedCommand>(*seed).options.seed, 9u);
    EXPECT_EQ(std::get<SeedCommand>(*Parse({"seed", "--db", "c.db"})).options.items, 20000);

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
    };
    for (const auto &args : refused)
        EXPECT_FALSE(Parse(args)) << ::testing::PrintToString(args);
}

// Starts the program with its standard output on a pipe; the program's process and the pipe's reading end.
std::pair<pid_t, int> StartProgram(std::vector<std::string> args)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {-1, -1};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        std::vector<char *> argv{const_cast<char *>(SELVANE_SERVICE_PROGRAM)};
        for (std::string &arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(SELVANE_SERVICE_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// The exit status of the process, or -1 when it did not exit normally.
int ExitStatus(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program to its end, reading and dropping what it writes; its exit status.
int RunProgram(std::vector<std::string> args)
{
    const auto [pid, output] = StartProgram(std::move(args));
    char buffer[256];
    while (::read(output, buffer, sizeof buffer) > 0) { }
    ::close(output);
    return ExitStatus(pid);
}

TEST(ServiceProgramTest, ExitStatusesTellUsageErrorsFromFailures)
{
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("selvane-program-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string catalog = (folder / "catalog.db").string();
    const std::string notACatalog = (folder / "notes.txt").string();
    std::ofstream(notACatalog) << "not a database\n";

    EXPECT_EQ(RunProgram({"serve", "--db", catalog}), 2);
    EXPECT_EQ(RunProgram({"fly"}), 2);
    EXPECT_EQ(RunProgram({"serve", "--db", catalog, "--listen", "127.0.0.1:0"}), 1) << "no catalog yet";
    EXPECT_EQ(RunProgram({"serve", "--db", notACatalog, "--listen", "127.0.0.1:0"}), 1);
    EXPECT_EQ(RunProgram({"seed", "--db", catalog, "--items", "40"}), 0);
    EXPECT_EQ(RunProgram({"serve", "--db", catalog, "--listen", "127.0.0.1:0", "--release-dir", folder.string()}), 1)
        << "a release folder without its description";

    for (const int signal : {SIGTERM, SIGINT}) {
        const auto [pid, output] = StartProgram({"serve", "--db", catalog, "--listen", "127.0.0.1:0"});
        // The program says where it serves once it is ready; reading that line waits for it.
        std::string line;
        char c = 0;
        while (::read(output, &c, 1) == 1 && c != '\n')
            line += c;
        ::close(output);
        EXPECT_NE(line.find("serving"), std::string::npos) << line;
        ::kill(pid, signal);
        EXPECT_EQ(ExitStatus(pid), 0) << "signal " << signal;
    }
    std::filesystem::remove_all(folder);
}

TEST(ServiceStartTest, APortInUseIsRefused)
{
    const test::TestService running;
    ServiceConfig config;
    config.catalog_path = running.catalog_path();
    config.port = std::stoi(running.base().substr(running.base().rfind(':') + 1));
    std::string error;
    EXPECT_FALSE(ReferenceService::Create(config, error));
    EXPECT_NE(error.find("cannot listen"), std::string::npos) << error;
}

}  // namespace
}  // namespace selvane::server
