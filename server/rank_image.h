#pragma once
#include <string>

namespace selvane::server {

// The credit image of a seller's credit score (1 to 20): as many hearts, diamonds, crowns or
// golden crowns as the level within its five.
std::string RankImageGif(int creditScore);

}  // namespace selvane::server
