#pragma once
#include <string>
#include <string_view>

namespace selvane {

// A transparent 1x1 picture carried in the page itself: what a seller without a known credit
// level shows. An empty src would make the pane request the page itself.
inline constexpr std::string_view kBlankImage =
    "data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7";

// The picture address of a seller credit score, ready for a page: for the scores 1 to 20 (decimal
// digits only) "http://" + host + "/newrank/" + the level's image name, made safe as a URL value;
// for anything else kBlankImage.
std::string CreditImageUrl(std::string_view rankImageHost, std::string_view sellerCreditScore);

}  // namespace selvane
