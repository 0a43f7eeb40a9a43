#pragma once
#include "server/catalog.h"
#include "server/public_addresses.h"

#include <array>
#include <optional>
#include <string>

namespace selvane::server {

// What the service serves unchanged for as long as it runs: the catalog never changes under it,
// so these are built once at start.
struct StaticSite {
    std::string counter_page;
    std::string channel_page;
    std::string activity_page;
    std::array<std::string, 20> rank_images;  // GIFs by credit score minus 1
};

// Nothing when the catalog fails.
std::optional<StaticSite> BuildStaticSite(const Catalog &catalog, const PublicAddresses &addresses);

}  // namespace selvane::server
