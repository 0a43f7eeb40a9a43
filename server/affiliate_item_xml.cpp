/*
 * Writes search results as XML elements chosen by name from a fixed table of fields. Each table
 * entry pairs an element name with a function that builds the element's text from one item, the
 * public addresses and the request options. WriteAffiliateItems resolves the requested names once
 * and then calls those functions for every row.
 */
#include "server/affiliate_item_xml.h"

#include "server/param_values.h"
#include "server/title_terms.h"

#include <array>

namespace selvane::server {
namespace {

struct FieldSource {
    const ItemRow &item;
    const PublicAddresses &addresses;
    const AffiliateItemOptions &options;
};

struct AffiliateField {
    std::string_view name;
    std::string (*text)(const FieldSource &source);
};

// The order of this table does not set the output order; that follows the requested names.
const std::array<AffiliateField, 14> kAffiliateFields{{
    {"nick", [](const FieldSource &s) { return s.item.seller.nick; }},
    {"title", [](const FieldSource &s) { return HighlightTerms(s.item.title, s.options.highlight); }},
    {"price", [](const FieldSource &s) { return FormatHundredths(s.item.price_cents); }},
    {"pic_url", [](const FieldSource &s) { return s.addresses.Picture(s.item.num_iid); }},
    {"num_iid", [](const FieldSource &s) { return std::to_string(s.item.num_iid); }},
    {"click_url", [](const FieldSource &s) { return s.addresses.Click(s.item.num_iid, s.options.pid); }},
    {"commission", [](const FieldSource &s) { return FormatHundredths(s.item.commission_cents); }},
    {"commission_num", [](const FieldSource &s) { return std::to_string(s.item.commission_num); }},
    // The marketplace writes the rate in hundredths of a percent with two decimals: "1234.00" is 12.34%.
    {"commission_rate", [](const FieldSource &s) { return FormatHundredths(s.item.commission_rate * 100); }},
    {"commission_volume", [](const FieldSource &s) { return FormatHundredths(s.item.commission_volume_cents); }},
    {"shop_click_url", [](const FieldSource &s) { return s.addresses.Shop(s.item.seller.seller_id); }},
    {"seller_credit_score", [](const FieldSource &s) { return std::to_string(s.item.seller.credit_score); }},
    {"item_location", [](const FieldSource &s) { return ItemLocation(s.item.seller); }},
    {"volume", [](const FieldSource &s) { return std::to_string(s.item.volume); }},
}};

// A linear search over the fourteen entries, giving nullptr for a name not in the table.
const AffiliateField *FieldNamed(std::string_view name)
{
    for (const AffiliateField &field : kAffiliateFields)
        if (field.name == name)
            return &field;
    return nullptr;
}

}  // namespace

std::string ItemLocation(const SellerRow &seller)
{
    return seller.state == seller.city ? seller.state : seller.state + " " + seller.city;
}

void WriteAffiliateItems(XmlWriter &xml, std::span<const ItemRow> rows, std::span<const std::string> fields,
                         const PublicAddresses &addresses, const AffiliateItemOptions &options)
{
    // Names are resolved before the rows, so unknown ones are dropped once rather than once per
    // row. A name requested twice stays twice, and its element is then written twice in each item.
    std::vector<const AffiliateField *> known;
    for (const std::string &name : fields)
        if (const AffiliateField *field = FieldNamed(name))
            known.push_back(field);

    xml.Open("taobaoke_items");
    for (const ItemRow &item : rows) {
        // Rebuilt for each row because it holds a reference to the current item.
        const FieldSource source{item, addresses, options};
        xml.Open("taobaoke_item");
        for (const AffiliateField *field : known)
            xml.Element(field->name, field->text(source));
        xml.Close();
    }
    // Closes the outer list, so an empty span of rows still yields an empty taobaoke_items
    // element.
    xml.Close();
}

}  // namespace selvane::server
