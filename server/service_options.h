#pragma once
#include "server/catalog_seed.h"
#include "server/reference_service.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace selvane::server {

extern const char kServiceUsage[];

struct HelpCommand { };
struct SeedCommand {
    std::string db;
    SeedOptions options;
};
struct ServeCommand {
    ServiceConfig config;
};
struct KeygenCommand {
    std::string key_file;
};
struct SignReleaseCommand {
    std::string key_file;
    std::string program_dir;
    std::string out_dir;
    std::string app_name;
    std::string version;
};
using ServiceCommand = std::variant<HelpCommand, SeedCommand, ServeCommand, KeygenCommand, SignReleaseCommand>;

// The command that the arguments (without the program name) ask for; nothing, with the reason
// in `error`, when they are not a valid use.
std::optional<ServiceCommand> ParseServiceCommand(std::span<const std::string> args, std::string &error);

}  // namespace selvane::server
