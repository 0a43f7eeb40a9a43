#pragma once
#include "server/catalog.h"
#include "server/public_addresses.h"

#include <span>
#include <string>
#include <string_view>

namespace selvane::server {

// A channel of the channel page: a top-level category and some of its best sellers.
struct Channel {
    CategoryRow category;
    std::vector<ItemRow> items;
};

// A promotion of the activity page.
struct Promotion {
    std::string name;
    std::string note;
    std::vector<ItemRow> items;
};

// The service's HTML pages, built as UTF-8 text from catalog rows.
std::string CounterPage();
std::string ChannelPage(std::span<const Channel> channels, const PublicAddresses &addresses);
std::string ActivityPage(std::span<const Promotion> promotions, const PublicAddresses &addresses);
// `pid` is the affiliate credited by the click that led here; empty for a plain visit.
std::string ItemPageHtml(const ItemRow &item, std::string_view pid, const PublicAddresses &addresses);
std::string ShopPageHtml(const SellerRow &seller, const ItemPage &items, const PublicAddresses &addresses);
std::string NotFoundPage();

}  // namespace selvane::server
