/*
 * Checks the three parts of a signed script request in order (the PID's shape, the stamp's
 * closeness to now, then the signature) and returns the first failure. SignRequest computes the
 * expected signature from the PID, the stamp exactly as sent, and SignedValues. SignedValues walks
 * the script's table of signed keys in order and concatenates the values, using a key's
 * when_absent text when that key is missing from the query.
 */
#include "server/request_check.h"

#include "server/param_values.h"

#include "service/signing.h"

#include <array>
#include <span>

namespace selvane::server {
namespace {

// `when_absent` is what a key missing from the query adds to the signed concatenation.
struct SignedKey {
    std::string_view key;
    std::string_view when_absent = "";
};

// Each script's signed keys in its signing order. The item search signs its keyword even when
// the client leaves it out of the URL, which it does exactly when the keyword is "keyword".
constexpr std::array<SignedKey, 15> kItemSearchSigned{{
    {"cid"},
    {"area"},
    {"sort"},
    {"keyword", "keyword"},
    {"page_no"},
    {"auto_send"},
    {"end_price"},
    {"guarantee"},
    {"end_credit"},
    {"start_price"},
    {"start_credit"},
    {"end_commissionNum"},
    {"end_commissionRate"},
    {"start_commissionNum"},
    {"start_commissionRate"},
}};
constexpr std::array<SignedKey, 2> kCategoriesSigned{{{"cids"}, {"parent_cid"}}};
constexpr std::array<SignedKey, 7> kShopItemsSigned{{
    {"q"},
    {"nicks"},
    {"cid"},
    {"start_price"},
    {"end_price"},
    {"page_no"},
    {"order_by"},
}};
constexpr std::array<SignedKey, 1> kLinkConversionSigned{{{"num_iids"}}};

std::span<const SignedKey> SignedKeysOf(Script script)
{
    switch (script) {
    case Script::ItemSearch:
        return kItemSearchSigned;
    case Script::Categories:
        return kCategoriesSigned;
    case Script::ShopItems:
        return kShopItemsSigned;
    case Script::LinkConversion:
        return kLinkConversionSigned;
    }
    return {};
}

constexpr std::size_t kMaxStampDigits = 11;

}  // namespace

bool IsAffiliatePid(std::string_view pid)
{
    constexpr std::string_view kPrefix = "mm_";
    // "mm_12_34_56" passes; "mm_12_34" has two numbers and fails, and so does any part that is
    // empty or not a whole number.
    if (pid.substr(0, kPrefix.size()) != kPrefix)
        return false;
    const std::vector<std::string> numbers = SplitList(pid.substr(kPrefix.size()), '_');
    if (numbers.size() != 3)
        return false;
    for (const std::string &number : numbers)
        if (!ParseWhole(number, 0, kMaxWhole))
            return false;
    return true;
}

std::string SignedValues(Script script, const QueryParams &params)
{
    std::string values;
    for (const SignedKey &signedKey : SignedKeysOf(script)) {
        const auto param = params.find(signedKey.key);
        // Values are joined with no separator, so cids "1,2" and parent_cid "3" sign as "1,23".
        values += param == params.end() ? signedKey.when_absent : std::string_view(param->second);
    }
    return values;
}

std::optional<ServiceError> CheckSignedRequest(Script script, const QueryParams &params, std::int64_t now)
{
    const auto pid = params.find("pid");
    if (pid == params.end() || !IsAffiliatePid(pid->second))
        return service_errors::InvalidPid();

    // The stamp is signed as the text the client sent, so its digits are checked as they stand.
    const auto stamp = params.find("stamp");
    // The length is checked before parsing, so a stamp has at most 11 digits.
    if (stamp == params.end() || stamp->second.size() > kMaxStampDigits)
        return service_errors::InvalidStamp();
    const auto stampValue = ParseWhole(stamp->second, 0, kMaxWhole);
    // With now = 1,000,000 and the tolerance of 172,800, stamps from 827,200 to 1,172,800 pass.
    if (!stampValue || *stampValue < now - kStampTolerance || *stampValue > now + kStampTolerance)
        return service_errors::InvalidStamp();

    const auto sign = params.find("sign");
    // The stamp text goes in as sent, so "0123" and "123" produce different signatures.
    if (sign == params.end() || sign->second != SignRequest(pid->second, stamp->second, SignedValues(script, params)))
        return service_errors::InvalidSignature();
    return std::nullopt;
}

}  // namespace selvane::server
