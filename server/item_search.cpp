/*
 * Answers the item-search script. The signed request is checked first. ScriptArguments then reads
 * and validates each filter into an ItemQuery, the catalog returns one page, and
 * WriteAffiliateItems renders it as XML with the total count. ScriptArguments keeps the first
 * invalid or missing parameter, so every filter is read before one error() check decides the
 * reply.
 */
#include "server/item_search.h"
#include "service/utf8.h"

#include "server/affiliate_item_xml.h"
#include "server/param_values.h"
#include "server/request_check.h"
#include "server/request_limits.h"
#include "server/script_arguments.h"
#include "server/title_terms.h"

#include "service/fixed_tables.h"

#include <array>

namespace selvane::server {
namespace {

// By the position of the sort key in SortKeys.
constexpr std::array<ItemOrder, 5> kOrderOfSortKey{
    ItemOrder::CommissionVolumeDesc, ItemOrder::PriceAsc,          ItemOrder::PriceDesc,
    ItemOrder::CreditDesc,           ItemOrder::CommissionNumDesc,
};
// Keeps the two tables the same length, so any position OneOf returns for "sort" indexes an order.
static_assert(kOrderOfSortKey.size() == SortKeys.size());

// ",place,place,": the form that lets one parameter test a seller's state and city.
std::string PlacesOf(ScriptArguments &args)
{
    const auto area = args.Text("area", kMaxAreaBytes);
    if (!area)
        return {};
    const std::vector<std::string> places = SplitList(*area, ',');
    std::string joined = ",";
    for (const std::string &place : places) {
        // Each place becomes its own comma-wrapped entry, so "A,B" gives ",A,B,". An empty piece
        // (as in "A,,B" or a trailing comma) or more than kMaxAreaPlaces places makes the
        // parameter invalid and leaves the filter empty.
        if (place.empty() || places.size() > kMaxAreaPlaces) {
            args.Invalid("area");
            return {};
        }
        joined += place + ",";
    }
    return joined;
}

// Credit levels count from 1 in the order of CreditLevels.
std::optional<std::int64_t> CreditScoreOf(ScriptArguments &args, std::string_view key)
{
    const auto level = args.OneOf(key, CreditLevels);
    if (!level)
        return std::nullopt;
    // Position 0, the first name in CreditLevels, is score 1.
    return static_cast<std::int64_t>(*level) + 1;
}

// A commission rate as sent ("1234" or "1234.00", hundredths of a percent) bounds the stored
// whole hundredths: from above rounded up, from below rounded down.
Range RateRangeOf(ScriptArguments &args)
{
    Range range;
    // Example: "1234.5" is 123450 hundredths. As a lower bound it becomes (123450 + 99) / 100 =
    // 1235 whole hundredths, and as an upper bound 123450 / 100 = 1234, so neither bound admits a
    // stored rate outside the sent one.
    if (const auto low = args.Hundredths("start_commissionRate", kMaxWhole))
        range.low = (*low + 99) / 100;
    if (const auto high = args.Hundredths("end_commissionRate", kMaxWhole))
        range.high = *high / 100;
    return range;
}

}  // namespace

ScriptReply AnswerItemSearch(const ScriptContext &context, const QueryParams &params)
{
    if (const auto error = CheckSignedRequest(Script::ItemSearch, params, context.now))
        return ErrorReply(*error);

    ScriptArguments args(params);
    const std::vector<std::string> fields = args.FieldNames(kMaxFieldNames);
    // The client leaves the keyword out of the URL exactly when it is the word "keyword".
    const std::string keyword = args.Raw("keyword").value_or("keyword");
    // Invalid records the error and reading goes on; the reply is decided at the error() check
    // below.
    if (keyword.size() > kMaxTextBytes || !IsValidUtf8(keyword))
        args.Invalid("keyword");
    const KeywordQuery keywordQuery = ParseKeyword(keyword);
    if (keywordQuery.terms.size() > kMaxKeywordTerms)
        args.Invalid("keyword");

    ItemQuery query;
    const auto cid = args.Whole("cid", 0, kMaxWhole);
    // A cid of 0 satisfies this requirement but adds no category filter, so "cid=0" with an empty
    // keyword searches every category.
    args.Require(cid || !keyword.empty(), "cid or keyword");
    if (cid && *cid != 0)
        query.category = *cid;
    query.title_match = keywordQuery.fts;
    query.matches_nothing = keywordQuery.kind == KeywordQuery::Kind::Nothing;
    query.places = PlacesOf(args);
    if (const auto sort = args.OneOf("sort", SortKeys))
        query.order = kOrderOfSortKey[*sort];
    query.price_cents
        = {args.Hundredths("start_price", kMaxPriceHundredths), args.Hundredths("end_price", kMaxPriceHundredths)};
    query.credit_score = {CreditScoreOf(args, "start_credit"), CreditScoreOf(args, "end_credit")};
    query.guarantee_only = args.Flag("guarantee").value_or(false);
    query.virtual_only = args.Flag("auto_send").value_or(false);
    query.commission_num
        = {args.Whole("start_commissionNum", 0, kMaxWhole), args.Whole("end_commissionNum", 0, kMaxWhole)};
    query.commission_rate = RateRangeOf(args);
    // Page numbers start at 1 and an absent page_no gives the first page; the page size is fixed
    // whatever the client sends.
    query.page_no = args.Whole("page_no", 1, kMaxPageNo).value_or(1);
    query.page_size = kPageSize;
    if (args.error())
        return ErrorReply(*args.error());

    // No value means the catalog could not answer, which the client sees as service unavailable
    // rather than as an empty page.
    const auto page = context.catalog.FindItems(query);
    if (!page)
        return ErrorReply(service_errors::ServiceUnavailable());

    XmlWriter xml("taobaoke_items_get_response");
    const std::string pid = params.at("pid");
    WriteAffiliateItems(xml, page->rows, fields, context.addresses, {pid, keywordQuery.terms});
    xml.Element("total_results", std::to_string(page->total));
    return {200, xml.Finish()};
}

}  // namespace selvane::server
