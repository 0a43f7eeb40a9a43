#pragma once
#include "server/catalog.h"
#include "server/public_addresses.h"
#include "server/xml_writer.h"

#include <span>
#include <string>
#include <string_view>

namespace selvane::server {

// Where a seller is, as listings show it: "浙江 杭州", or "上海" where state and city coincide.
std::string ItemLocation(const SellerRow &seller);

struct AffiliateItemOptions {
    std::string_view pid;                    // credited by each click address
    std::span<const std::string> highlight;  // keyword terms to mark in titles
};

// The "taobaoke_items" list of the item search and the link conversion: one "taobaoke_item" per
// row holding the elements that `fields` names, in that order; names it does not know are left out.
void WriteAffiliateItems(XmlWriter &xml, std::span<const ItemRow> rows, std::span<const std::string> fields,
                         const PublicAddresses &addresses, const AffiliateItemOptions &options);

}  // namespace selvane::server
