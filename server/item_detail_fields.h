#pragma once
#include "server/seed_random.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace selvane::server {

// What the sample values of an item's details depend on.
struct ItemDraft {
    std::string title;
    std::string brand;           // empty for items without a brand
    std::int64_t listed_at = 0;  // seconds since 1970, on the marketplace's clock
    bool seller_pays_freight = false;
    bool virtual_goods = false;
};

// A detail of a shop item that the catalog keeps as the marketplace's text, in a column of the
// same name as its reply element; `make` gives a sample value.
struct ItemDetailField {
    std::string_view name;
    std::string (*make)(SeedRandom &random, const ItemDraft &draft);
};

extern const std::array<ItemDetailField, 30> kItemDetailFields;

}  // namespace selvane::server
