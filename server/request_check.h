#pragma once
#include "server/query_string.h"
#include "server/script_reply.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::server {

enum class Script { ItemSearch, Categories, ShopItems, LinkConversion };

// The stamp follows the client's time zone, so it is only checked for being about now.
inline constexpr std::int64_t kStampTolerance = 2 * 86400;

// "mm_" and three decimal numbers joined by "_".
bool IsAffiliatePid(std::string_view pid);

// The concatenation of the script's signed values, in the script's signing order, as the
// client concatenates them before hashing.
std::string SignedValues(Script script, const QueryParams &params);

// Checks the PID, the stamp (against `now`, seconds since 1970) and the signature of a script
// request; the error to answer with, or nothing when all three hold.
std::optional<ServiceError> CheckSignedRequest(Script script, const QueryParams &params, std::int64_t now);

}  // namespace selvane::server
