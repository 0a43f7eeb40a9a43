#pragma once
#include "server/query_string.h"
#include "server/script_reply.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::server {

// Reads a script's parameters by key, keeping the first problem met for the error reply.
// An optional parameter that is absent or empty reads as nothing.
class ScriptArguments final {
public:
    explicit ScriptArguments(const QueryParams &params)
        : m_params(params)
    {
    }

    // The value as sent, or nothing when the key is absent.
    std::optional<std::string> Raw(std::string_view key) const;

    std::optional<std::int64_t> Whole(std::string_view key, std::int64_t min, std::int64_t max);
    std::optional<std::int64_t> Hundredths(std::string_view key, std::int64_t max);
    // Free text: UTF-8 of at most `maxBytes` bytes.
    std::optional<std::string> Text(std::string_view key, std::size_t maxBytes);
    // The position of the value among the choices.
    std::optional<std::size_t> OneOf(std::string_view key, std::span<const std::string_view> choices);
    // "true" or "false".
    std::optional<bool> Flag(std::string_view key);
    std::optional<std::vector<std::int64_t>> NumberList(std::string_view key, std::size_t limit);
    // The element names that the reply is to hold; required.
    std::vector<std::string> FieldNames(std::size_t limit);

    void Require(bool present, std::string_view what);
    void Invalid(std::string_view key);

    const std::optional<ServiceError> &error() const { return m_error; }

private:
    // The non-empty value of the key, or nothing.
    const std::string *Given(std::string_view key) const;

    const QueryParams &m_params;
    std::optional<ServiceError> m_error;
};

}  // namespace selvane::server
