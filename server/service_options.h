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
using ServiceCommand = std::variant<HelpCommand, SeedCommand, ServeCommand>;

// The command that the arguments (without the program name) ask for; nothing, with the reason
// in `error`, when they are not a valid use.
std::optional<ServiceCommand> ParseServiceCommand(std::span<const std::string> args, std::string &error);

}  // namespace selvane::server
