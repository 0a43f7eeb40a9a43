/*
 * Answers a category request as XML. After the signed-request check and argument parsing, it
 * fetches rows either by the listed cids or as the children of parent_cid. It then writes each row
 * with only the requested fields that kCategoryFields knows, in the order the request names them.
 */
#include "server/category_list.h"

#include "server/param_values.h"
#include "server/request_check.h"
#include "server/request_limits.h"
#include "server/script_arguments.h"
#include "server/xml_writer.h"

#include <array>

namespace selvane::server {
namespace {

// Maps a reply element name to a function that renders that value from a row.
struct CategoryField {
    std::string_view name;
    std::string (*text)(const CategoryRow &row);
};

const std::array<CategoryField, 6> kCategoryFields{{
    {"cid", [](const CategoryRow &c) { return std::to_string(c.cid); }},
    {"name", [](const CategoryRow &c) { return c.name; }},
    {"status", [](const CategoryRow &) { return std::string("normal"); }},
    {"is_parent", [](const CategoryRow &c) { return std::string(c.is_parent ? "true" : "false"); }},
    {"sort_order", [](const CategoryRow &c) { return std::to_string(c.sort_order); }},
    {"parent_cid", [](const CategoryRow &c) { return std::to_string(c.parent_cid); }},
}};

}  // namespace

ScriptReply AnswerCategories(const ScriptContext &context, const QueryParams &params)
{
    if (const auto error = CheckSignedRequest(Script::Categories, params, context.now))
        return ErrorReply(*error);

    ScriptArguments args(params);
    const std::vector<std::string> fields = args.FieldNames(kMaxFieldNames);
    const auto cids = args.NumberList("cids", kMaxCids);
    const auto parentCid = args.Whole("parent_cid", 0, kMaxWhole);
    // When both are given, cids wins over parent_cid.
    args.Require(cids || parentCid, "cids or parent_cid");
    if (args.error())
        return ErrorReply(*args.error());

    const auto rows = cids ? context.catalog.CategoriesByNumber(*cids) : context.catalog.ChildCategories(*parentCid);
    // Only a missing result gives this error; an empty list of rows is still answered normally.
    if (!rows)
        return ErrorReply(service_errors::ServiceUnavailable());

    // Unknown field names are dropped silently, and a name listed twice produces its element
    // twice.
    std::vector<const CategoryField *> known;
    for (const std::string &name : fields)
        for (const CategoryField &field : kCategoryFields)
            if (field.name == name)
                known.push_back(&field);

    XmlWriter xml("itemcats_get_response");
    xml.Open("item_cats");
    for (const CategoryRow &row : *rows) {
        xml.Open("item_cat");
        for (const CategoryField *field : known)
            xml.Element(field->name, field->text(row));
        xml.Close();
    }
    return {200, xml.Finish()};
}

}  // namespace selvane::server
