/*
 * Turns the service's command-line arguments (without the program name) into one ServiceCommand.
 * ParseServiceCommand looks up the command word in kCommands. That row's CommandForm gives the
 * option names allowed, the ones that must be non-empty, and a reader function. ReadOptions first
 * collects "--name value" pairs into a map checked against the allowed names. The required names
 * are then checked, and the reader converts and range-checks the values into the command struct.
 * Every failure leaves an empty result and a one-line reason in the caller's error string.
 */
#include "server/service_options.h"

#include "server/param_values.h"
#include "server/release_publishing.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace selvane::server {

// A raw string literal, so the line breaks and column alignment of the usage text are kept exactly
// as written.
const char kServiceUsage[] = R"(usage: selvane-service seed  --db FILE [--items N] [--seed N]
       selvane-service serve --db FILE --listen HOST:PORT [--public-url URL] [--access-log FILE]
                             [--release-dir DIR] [--threads N]
       selvane-service keygen --key FILE
       selvane-service sign-release --key FILE --archive-in DIR --out DIR --app-name NAME --version V
  seed          writes a sample catalog (20000 items unless --items says otherwise; the same
                --seed gives the same catalog)
  serve         serves the catalog read-only until SIGINT or SIGTERM; --public-url is the base of
                the addresses handed out (default http://HOST:PORT/); port 0 takes any free port
  keygen        writes a new release signing key to FILE, readable by its owner only and never
                replacing a file, and prints its public key: the value of the client's CMake
                setting SELVANE_UPDATE_PUBLIC_KEY
  sign-release  packs the client's program folder --archive-in into NAME-V.zip in --out, with
                the programs NAME and NAME.exe signed by the key, and writes the release.txt
                that serve --release-dir reads
)";

namespace {

// Upper bound for --threads; Serve rejects any larger value.
constexpr int kMaxThreads = 256;

// "--name value" and "--name=value" pairs after the command word.
std::optional<std::map<std::string, std::string>> ReadOptions(std::span<const std::string> args,
                                                              const std::set<std::string> &allowed, std::string &error)
{
    // Keyed by the option name without its leading "--"; each name may appear once.
    std::map<std::string, std::string> options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Every argument after the command word must start with "--". A stray word, including a
        // second value after "--name=value", is an error rather than being skipped.
        if (arg.rfind("--", 0) != 0) {
            error = "unexpected argument: " + arg;
            return std::nullopt;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        if (const std::size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (!allowed.count(name)) {
            error = "unknown option: --" + name;
            return std::nullopt;
        }
        if (!value) {
            // The next argument becomes the value even if it starts with "--", so "--db --items"
            // sets db to "--items".
            if (i + 1 == args.size()) {
                error = "--" + name + " needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        // emplace keeps the first value and reports a repeat, so "--db a --db=b" is rejected as
        // well.
        if (!options.emplace(name, *value).second) {
            error = "--" + name + " given twice";
            return std::nullopt;
        }
    }
    return options;
}

// "HOST:PORT", the host in brackets when it is an IPv6 address.
bool ReadListen(const std::string &text, ServiceConfig &config)
{
    // Splitting at the last colon lets "[::1]:8080" keep the IPv6 colons in the host. A colon at
    // position 0, as in ":8080", means there is no host.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    std::string host = text.substr(0, colon);
    // Brackets are removed only when both are present, so "[::1]" becomes "::1".
    if (host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    // Port 0 is inside the accepted range.
    const auto port = ParseWhole(text.substr(colon + 1), 0, 65535);
    // Catches "[]:80", whose host is empty once the brackets are removed.
    if (host.empty() || !port)
        return false;
    config.host = host;
    config.port = static_cast<int>(*port);
    return true;
}

// db is known to be non-empty because ParseServiceCommand checked it. items and seed keep the
// SeedOptions defaults when absent.
std::optional<ServiceCommand> Seed(std::map<std::string, std::string> &options, std::string &error)
{
    SeedCommand command;
    // operator[] inserts an empty entry for a missing name, which is why the map is taken by
    // non-const reference.
    command.db = options["db"];
    if (options.count("items")) {
        const auto items = ParseWhole(options["items"], 1, kMaxSeedItems);
        if (!items) {
            error = "--items must be a number from 1 to " + std::to_string(kMaxSeedItems);
            return std::nullopt;
        }
        command.options.items = static_cast<int>(*items);
    }
    if (options.count("seed")) {
        const auto seed = ParseWhole(options["seed"], 0, kMaxWhole);
        if (!seed) {
            error = "--seed must be a whole number";
            return std::nullopt;
        }
        command.options.seed = static_cast<std::uint64_t>(*seed);
    }
    return command;
}

// --listen is not in the form's required list, so its absence is caught here with the same message
// as a malformed address.
std::optional<ServiceCommand> Serve(std::map<std::string, std::string> &options, std::string &error)
{
    ServeCommand command;
    ServiceConfig &config = command.config;
    config.catalog_path = options["db"];
    if (!options.count("listen") || !ReadListen(options["listen"], config)) {
        error = "--listen HOST:PORT is required, with a port from 0 to 65535";
        return std::nullopt;
    }
    config.public_url = options["public-url"];
    if (!config.public_url.empty() && config.public_url.rfind("http://", 0) != 0
        && config.public_url.rfind("https://", 0) != 0) {
        error = "--public-url must be an http:// or https:// URL";
        return std::nullopt;
    }
    config.access_log = options["access-log"];
    config.release_dir = options["release-dir"];
    // Without --threads, config.threads keeps its ServiceConfig default.
    if (options.count("threads")) {
        const auto threads = ParseWhole(options["threads"], 1, kMaxThreads);
        if (!threads) {
            error = "--threads must be a number from 1 to " + std::to_string(kMaxThreads);
            return std::nullopt;
        }
        config.threads = static_cast<int>(*threads);
    }
    return command;
}

// The key path was already checked non-empty; nothing more is validated, so the error string is
// unused.
std::optional<ServiceCommand> Keygen(std::map<std::string, std::string> &options, std::string &)
{
    return KeygenCommand{options["key"]};
}

std::optional<ServiceCommand> SignRelease(std::map<std::string, std::string> &options, std::string &error)
{
    // Aggregate order must follow SignReleaseCommand's fields: key_file, program_dir, out_dir,
    // app_name, version. --archive-in therefore fills program_dir.
    SignReleaseCommand command{options["key"], options["archive-in"], options["out"], options["app-name"],
                               options["version"]};
    // CheckReleaseNames has already written its reason into error when it fails.
    if (!CheckReleaseNames(command.app_name, command.version, error))
        return std::nullopt;
    return command;
}

// One row of kCommands: the option names accepted, the required ones with the placeholder word
// used in their error message, and the reader.
struct CommandForm {
    std::set<std::string> options;
    // Options that must be given, each with a word for its value.
    std::vector<std::pair<std::string, std::string>> required;
    // Called only after every required name has been checked non-empty.
    std::optional<ServiceCommand> (*read)(std::map<std::string, std::string> &, std::string &);
};

// Looked up by exact, case-sensitive command word.
const std::map<std::string, CommandForm> kCommands{
    {"seed", {{"db", "items", "seed"}, {{"db", "FILE"}}, Seed}},
    {"serve", {{"db", "listen", "public-url", "access-log", "release-dir", "threads"}, {{"db", "FILE"}}, Serve}},
    {"keygen", {{"key"}, {{"key", "FILE"}}, Keygen}},
    {"sign-release",
     {{"key", "archive-in", "out", "app-name", "version"},
      {{"key", "FILE"}, {"archive-in", "DIR"}, {"out", "DIR"}, {"app-name", "NAME"}, {"version", "V"}},
      SignRelease}},
};

}  // namespace

std::optional<ServiceCommand> ParseServiceCommand(std::span<const std::string> args, std::string &error)
{
    // Help is recognised only as the sole argument. "seed --help" goes through ReadOptions and
    // fails as "unknown option: --help".
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
        return HelpCommand{};
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    const auto command = kCommands.find(args[0]);
    if (command == kCommands.end()) {
        error = "unknown command: " + args[0];
        return std::nullopt;
    }
    const CommandForm &form = command->second;
    // subspan(1) drops the command word so only options are read.
    auto options = ReadOptions(args.subspan(1), form.options, error);
    if (!options)
        return std::nullopt;
    for (const auto &[name, value] : form.required) {
        // operator[] makes a missing option and "--db=" look the same, and both give "--db FILE is
        // required". Names are checked in form order, so only the first missing one is reported.
        if ((*options)[name].empty()) {
            error = "--" + name + " " + value + " is required";
            return std::nullopt;
        }
    }
    return form.read(*options, error);
}

}  // namespace selvane::server
