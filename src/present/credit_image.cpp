#include "present/credit_image.h"

#include "present/safe_values.h"
#include "service/fixed_tables.h"

#include <charconv>

namespace selvane {

std::string CreditImageUrl(std::string_view rankImageHost, std::string_view sellerCreditScore)
{
    const char *const end = sellerCreditScore.data() + sellerCreditScore.size();
    unsigned score = 0;
    // from_chars takes no sign and no blank, and reports an overflow instead of wrapping.
    const auto [stop, error] = std::from_chars(sellerCreditScore.data(), end, score);
    if (error != std::errc() || stop != end || score < 1 || score > CreditImageNames.size())
        return std::string(kBlankImage);
    return SafeUrl("http://" + std::string(rankImageHost) + "/newrank/" + std::string(CreditImageNames[score - 1]));
}

}  // namespace selvane
