/*
 * Parses the command-line tool's arguments against a table of valued options and flags for each
 * command, and checks numbers and number lists. ParseArguments walks the words once. The first
 * bare word picks the command, and later options are checked against that command's table. Global
 * options (base, pid, format) may appear anywhere. Values are stored as text and checked later by
 * the commands through ParseNumber and ParseNumberList.
 */
#include "cli/arguments.h"

#include <charconv>
#include <set>

namespace selvane::cli {

const char kUsage[] = R"(usage: selvane-cli [--base URL] [--pid PID] [--format tsv|json] COMMAND [options]
  search      [--cid N] [--keyword TEXT] [--area-index 0..62] [--sort-index 0..4]
              [--start-price N] [--end-price N] [--page N]
              [--start-credit-index 0..19] [--end-credit-index 0..19] [--guarantee]
              [--html list|big|sellers]   (prints the page bytes, GB18030, instead of the rows)
  categories  (--parent-cid N | --cids LIST)
  shop        --nick NICK [--page N]
              [--html list|big [--shop-click-url URL] [--item-location TEXT] [--credit-score N]]
              (prints the shop page bytes, GB18030, for the seller as the seller list gives it)
  convert     --num-iids LIST
  info
)";

namespace {

struct CommandOptions {
    // Options that take a value, written as "--name value" or "--name=value".
    std::set<std::string> valued;
    // Options that take no value; each is stored as an empty string.
    std::set<std::string> flags;
};

const std::map<std::string, CommandOptions> &Commands()
{
    static const std::map<std::string, CommandOptions> commands{
        {"search",
         {{"cid", "keyword", "area-index", "sort-index", "start-price", "end-price", "page", "start-credit-index",
           "end-credit-index", "html"},
          {"guarantee"}}},
        {"categories", {{"parent-cid", "cids"}, {}}},
        {"shop", {{"nick", "page", "html", "shop-click-url", "item-location", "credit-score"}, {}}},
        {"convert", {{"num-iids"}, {}}},
        {"info", {{}, {}}},
    };
    return commands;
}

}  // namespace

std::optional<Arguments> ParseArguments(const std::vector<std::string> &args, std::string defaultBase,
                                        std::string defaultPid)
{
    Arguments parsed;
    parsed.base = std::move(defaultBase);
    parsed.pid = std::move(defaultPid);
    const CommandOptions *allowed = nullptr;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // rfind at position 0 tests only for a "--" prefix.
        if (arg.rfind("--", 0) != 0) {
            if (allowed)
                return std::nullopt;  // a second command, or a stray value
            const auto command = Commands().find(arg);
            if (command == Commands().end())
                return std::nullopt;
            parsed.command = arg;
            allowed = &command->second;
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> value;
        if (const auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const bool global = name == "base" || name == "pid" || name == "format";
        // Before a command appears, allowed is null, so only global options pass: "--keyword x
        // search" fails.
        const bool flag = allowed && allowed->flags.count(name);
        if (!global && !flag && !(allowed && allowed->valued.count(name)))
            return std::nullopt;
        if (flag) {
            // A flag written with a value, such as --guarantee=1, is rejected.
            if (value)
                return std::nullopt;
            parsed.options[name] = "";
            continue;
        }
        if (!value) {
            // An option at the end of the list without "=" has no value, so the parse fails.
            if (i + 1 == args.size())
                return std::nullopt;
            // The next word is taken as the value even if it starts with "--".
            value = args[++i];
        }
        if (name == "base")
            parsed.base = *value;
        else if (name == "pid")
            parsed.pid = *value;
        else if (name == "format") {
            if (*value == "tsv")
                parsed.format = Format::Tsv;
            else if (*value == "json")
                parsed.format = Format::Json;
            else
                return std::nullopt;
        } else {
            // A repeated option keeps its last value.
            parsed.options[name] = *value;
        }
    }
    // A command line with no command is not a valid use.
    if (!allowed)
        return std::nullopt;
    return parsed;
}

std::optional<long long> ParseNumber(const std::string &text, long long min, long long max)
{
    // Allowing digits only rules out signs and spaces, and the 18-digit limit keeps the value
    // inside long long, whose maximum has 19 digits.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<std::vector<std::string>> ParseNumberList(const std::string &text)
{
    std::vector<std::string> numbers;
    std::size_t start = 0;
    // The <= lets the loop see a trailing empty entry and skip it: "1,,2," yields 1 and 2.
    while (start <= text.size()) {
        // find returns npos when no comma is left; min clamps that to the end, so the last entry
        // runs to the end of the text.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, comma - start);
        if (!entry.empty()) {
            if (!ParseNumber(entry, 0, 999999999999999999LL))
                return std::nullopt;
            numbers.push_back(entry);
        }
        start = comma + 1;
    }
    if (numbers.empty())
        return std::nullopt;
    return numbers;
}

}  // namespace selvane::cli
