#pragma once
#include "cli/row_output.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace selvane::cli {

struct Arguments {
    std::string base;
    std::string pid;
    Format format = Format::Tsv;
    std::string command;
    std::map<std::string, std::string> options;  // command options by name, without "--"; flags hold ""
};

extern const char kUsage[];

// Parses the command line; nothing when it is not a valid use (unknown command or option,
// a value missing). Values are checked by the commands.
std::optional<Arguments> ParseArguments(const std::vector<std::string> &args, std::string defaultBase,
                                        std::string defaultPid);

// A decimal number within [min, max], digits only.
std::optional<long long> ParseNumber(const std::string &text, long long min, long long max);

// Comma-separated decimal numbers; empty entries (a final comma) are dropped. Nothing when a
// non-empty entry is not a number or the list is empty.
std::optional<std::vector<std::string>> ParseNumberList(const std::string &text);

}  // namespace selvane::cli
