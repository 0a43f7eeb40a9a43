/*
 * Answers the link-conversion script. After the signed-request check it reads the field names and
 * the num_iids list, looks up the distinct numbers in the catalog and writes the rows found as
 * affiliate items, passing no keyword terms.
 */
#include "server/link_convert.h"

#include "server/affiliate_item_xml.h"
#include "server/request_check.h"
#include "server/request_limits.h"
#include "server/script_arguments.h"

#include <algorithm>

namespace selvane::server {

ScriptReply AnswerLinkConversion(const ScriptContext &context, const QueryParams &params)
{
    if (const auto error = CheckSignedRequest(Script::LinkConversion, params, context.now))
        return ErrorReply(*error);

    ScriptArguments args(params);
    const std::vector<std::string> fields = args.FieldNames(kMaxFieldNames);
    const auto listed = args.NumberList("num_iids", kMaxNumIids);
    args.Require(listed.has_value(), "num_iids");
    if (args.error())
        return ErrorReply(*args.error());

    // Duplicates are dropped and the first occurrences keep their order; the list is bounded by
    // kMaxNumIids, which keeps this quadratic search small.
    std::vector<std::int64_t> numIids;
    for (const std::int64_t numIid : *listed)
        if (std::find(numIids.begin(), numIids.end(), numIid) == numIids.end())
            numIids.push_back(numIid);
    const auto rows = context.catalog.ItemsByNumber(numIids);
    if (!rows)
        return ErrorReply(service_errors::ServiceUnavailable());

    XmlWriter xml("taobaoke_items_convert_response");
    const std::string pid = params.at("pid");
    WriteAffiliateItems(xml, *rows, fields, context.addresses, {pid, {}});
    // The total counts the rows the catalog returned, not the numbers asked for.
    xml.Element("total_results", std::to_string(rows->size()));
    return {200, xml.Finish()};
}

}  // namespace selvane::server
