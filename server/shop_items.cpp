/*
 * Answers the shop-items script with one page of items as XML. It checks the request signature,
 * reads the query parameters through ScriptArguments into an ItemQuery, and asks the catalog for
 * the page. Each item is then written with only the requested elements. Argument reads record
 * their problems in args, which is checked once after all reads, so the first error decides the
 * reply. WritersFor turns the requested field names into writer closures, built once and applied
 * to every row in request order.
 */
#include "server/shop_items.h"

#include "server/item_detail_fields.h"
#include "server/param_values.h"
#include "server/request_check.h"
#include "server/request_limits.h"
#include "server/script_arguments.h"
#include "server/title_terms.h"
#include "server/xml_writer.h"

#include <array>
#include <functional>

namespace selvane::server {
namespace {

using ElementWriter = std::function<void(XmlWriter &, const ItemRow &)>;

// An element name and the function that makes its text from an item row and the public addresses.
struct ShopField {
    std::string_view name;
    std::string (*text)(const ItemRow &item, const PublicAddresses &addresses);
};

// The elements that are not kept as text in the catalog.
const std::array<ShopField, 8> kComputedFields{{
    {"volume", [](const ItemRow &i, const PublicAddresses &) { return std::to_string(i.volume); }},
    {"cid", [](const ItemRow &i, const PublicAddresses &) { return std::to_string(i.cid); }},
    {"nick", [](const ItemRow &i, const PublicAddresses &) { return i.seller.nick; }},
    {"title", [](const ItemRow &i, const PublicAddresses &) { return i.title; }},
    {"price", [](const ItemRow &i, const PublicAddresses &) { return FormatHundredths(i.price_cents); }},
    {"num_iid", [](const ItemRow &i, const PublicAddresses &) { return std::to_string(i.num_iid); }},
    {"pic_url", [](const ItemRow &i, const PublicAddresses &a) { return a.Picture(i.num_iid); }},
    {"detail_url", [](const ItemRow &i, const PublicAddresses &a) { return a.ItemPage(i.num_iid); }},
}};

// How each requested element is written; names that no element has are left out.
std::vector<ElementWriter> WritersFor(std::span<const std::string> fields, const PublicAddresses &addresses)
{
    // A name may add zero or more writers: unknown names add none, and a name repeated in fields
    // is written once per occurrence.
    std::vector<ElementWriter> writers;
    for (const std::string &name : fields) {
        // "location" is a nested element holding the seller's city and state.
        if (name == "location") {
            writers.emplace_back([](XmlWriter &xml, const ItemRow &item) {
                xml.Open("location");
                xml.Element("city", item.seller.city);
                xml.Element("state", item.seller.state);
                xml.Close();
            });
            continue;
        }
        for (const ShopField &field : kComputedFields)
            if (field.name == name)
                writers.emplace_back([&field, &addresses](XmlWriter &xml, const ItemRow &item) {
                    xml.Element(field.name, field.text(item, addresses));
                });
        for (std::size_t k = 0; k < kItemDetailFields.size(); ++k)
            if (kItemDetailFields[k].name == name)
                writers.emplace_back([k](XmlWriter &xml, const ItemRow &item) {
                    xml.Element(kItemDetailFields[k].name, item.details[k]);
                });
    }
    return writers;
}

struct OrderChoice {
    std::string_view key;
    ItemOrder order;
};
// "volume" and "volume:desc" both select VolumeDesc.
constexpr std::array<OrderChoice, 4> kOrders{{
    {"volume", ItemOrder::VolumeDesc},
    {"volume:desc", ItemOrder::VolumeDesc},
    {"price:asc", ItemOrder::PriceAsc},
    {"price:desc", ItemOrder::PriceDesc},
}};
// Must list the keys in the same order as kOrders, because the index OneOf returns from this array
// is used to read kOrders. Adding an order means growing both arrays together.
constexpr std::array<std::string_view, 4> kOrderKeys{kOrders[0].key, kOrders[1].key, kOrders[2].key, kOrders[3].key};

std::vector<std::string> NicksOf(ScriptArguments &args)
{
    // An absent parameter gives an empty list, meaning no seller filter.
    const auto text = args.Text("nicks", kMaxTextBytes);
    if (!text)
        return {};
    std::vector<std::string> nicks = SplitList(*text, ',');
    for (const std::string &nick : nicks)
        if (nick.empty() || nicks.size() > kMaxNicks) {
            args.Invalid("nicks");
            return {};
        }
    return nicks;
}

}  // namespace

ScriptReply AnswerShopItems(const ScriptContext &context, const QueryParams &params)
{
    // The signature is checked before any argument is read.
    if (const auto error = CheckSignedRequest(Script::ShopItems, params, context.now))
        return ErrorReply(*error);

    ScriptArguments args(params);
    const std::vector<std::string> fields = args.FieldNames(kMaxFieldNames);
    const KeywordQuery q = ParseKeyword(args.Text("q", kMaxTextBytes).value_or(""));
    // Too many terms only marks q invalid; the reply is built at the single error check below.
    if (q.terms.size() > kMaxKeywordTerms)
        args.Invalid("q");

    ItemQuery query;
    query.nicks = NicksOf(args);
    query.category = args.Whole("cid", 0, kMaxWhole);
    // cid=0 satisfies this requirement, but is then dropped below, so the search runs with no
    // category filter.
    args.Require(!q.terms.empty() || !query.nicks.empty() || query.category, "q, nicks or cid");
    if (query.category == 0)
        query.category.reset();
    query.title_match = q.fts;
    query.matches_nothing = q.kind == KeywordQuery::Kind::Nothing;
    query.price_cents
        = {args.Hundredths("start_price", kMaxPriceHundredths), args.Hundredths("end_price", kMaxPriceHundredths)};
    // page_no defaults to 1. The page size is fixed and not taken from the request.
    query.page_no = args.Whole("page_no", 1, kMaxPageNo).value_or(1);
    query.page_size = kPageSize;
    query.order = ItemOrder::VolumeDesc;
    if (const auto order = args.OneOf("order_by", kOrderKeys))
        query.order = kOrders[*order].order;
    query.with_details = true;
    // All reads are done before this one check, so a bad parameter anywhere yields one error
    // reply.
    if (args.error())
        return ErrorReply(*args.error());

    const auto page = context.catalog.FindItems(query);
    // A failed catalog query is reported as the service being unavailable rather than as bad
    // input.
    if (!page)
        return ErrorReply(service_errors::ServiceUnavailable());

    const std::vector<ElementWriter> writers = WritersFor(fields, context.addresses);
    XmlWriter xml("items_get_response");
    xml.Open("items");
    for (const ItemRow &item : page->rows) {
        xml.Open("item");
        for (const ElementWriter &write : writers)
            write(xml, item);
        xml.Close();
    }
    xml.Close();
    // Uses page->total and is written after the closing items element.
    xml.Element("total_results", std::to_string(page->total));
    return {200, xml.Finish()};
}

}  // namespace selvane::server
