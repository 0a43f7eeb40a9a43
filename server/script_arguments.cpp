/*
 * Reads a script's query parameters as typed values. Each reader returns nothing for a key that is
 * absent or empty, and also for a value that fails its check; in the second case it records
 * InvalidArgument. Require and Invalid keep only the first problem, so a script can read all its
 * arguments and then consult error() once to build its reply.
 */
#include "server/script_arguments.h"
#include "service/utf8.h"

#include "server/param_values.h"
#include "server/title_terms.h"

namespace selvane::server {

const std::string *ScriptArguments::Given(std::string_view key) const
{
    const auto param = m_params.find(key);
    // An empty value counts as absent, so "page_no=" is the same as leaving page_no out.
    return param == m_params.end() || param->second.empty() ? nullptr : &param->second;
}

std::optional<std::string> ScriptArguments::Raw(std::string_view key) const
{
    const auto param = m_params.find(key);
    if (param == m_params.end())
        return std::nullopt;
    // Unlike Given, this tells an empty value apart from a missing key.
    return param->second;
}

std::optional<std::int64_t> ScriptArguments::Whole(std::string_view key, std::int64_t min, std::int64_t max)
{
    const std::string *value = Given(key);
    if (!value)
        return std::nullopt;
    const auto number = ParseWhole(*value, min, max);
    // An invalid value also returns nothing, so only error() tells it apart from an absent one.
    if (!number)
        Invalid(key);
    return number;
}

std::optional<std::int64_t> ScriptArguments::Hundredths(std::string_view key, std::int64_t max)
{
    const std::string *value = Given(key);
    if (!value)
        return std::nullopt;
    const auto amount = ParseHundredths(*value, max);
    if (!amount)
        Invalid(key);
    return amount;
}

std::optional<std::string> ScriptArguments::Text(std::string_view key, std::size_t maxBytes)
{
    const std::string *value = Given(key);
    if (!value)
        return std::nullopt;
    if (value->size() > maxBytes || !IsValidUtf8(*value)) {
        Invalid(key);
        return std::nullopt;
    }
    return *value;
}

std::optional<std::size_t> ScriptArguments::OneOf(std::string_view key, std::span<const std::string_view> choices)
{
    const std::string *value = Given(key);
    if (!value)
        return std::nullopt;
    // Returns the index of the first matching choice.
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (choices[k] == *value)
            return k;
    Invalid(key);
    return std::nullopt;
}

std::optional<bool> ScriptArguments::Flag(std::string_view key)
{
    constexpr std::string_view kChoices[] = {"false", "true"};
    const auto choice = OneOf(key, kChoices);
    if (!choice)
        return std::nullopt;
    // Index 1 in kChoices is "true".
    return *choice == 1;
}

std::optional<std::vector<std::int64_t>> ScriptArguments::NumberList(std::string_view key, std::size_t limit)
{
    const std::string *value = Given(key);
    if (!value)
        return std::nullopt;
    auto numbers = ParseNumberList(*value, limit);
    if (!numbers)
        Invalid(key);
    return numbers;
}

std::vector<std::string> ScriptArguments::FieldNames(std::size_t limit)
{
    const std::string *value = Given("fields");
    // Records a missing "fields" and returns an empty list, so the caller can go on and check
    // error() afterwards.
    Require(value != nullptr, "fields");
    if (!value)
        return {};
    auto names = ParseFieldList(*value, limit);
    if (!names)
        Invalid("fields");
    return names.value_or(std::vector<std::string>{});
}

void ScriptArguments::Require(bool present, std::string_view what)
{
    // An earlier problem is kept, so the reply names the first one met.
    if (!present && !m_error)
        m_error = service_errors::MissingArgument(what);
}

void ScriptArguments::Invalid(std::string_view key)
{
    if (!m_error)
        m_error = service_errors::InvalidArgument(key);
}

}  // namespace selvane::server
