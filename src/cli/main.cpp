// selvane-cli: the operator's command-line client. It runs the same request code as the window.
#include "app/search_conditions.h"
#include "categories/category_requests.h"
#include "cli/arguments.h"
#include "cli/html_page.h"
#include "sellers/shop_requests.h"
#include "service/endpoints.h"
#include "update/soft_info.h"

#include <selvane/settings.h>

#include <iostream>

using namespace selvane;
using namespace selvane::cli;

namespace {

// Exit status: 0 once the output is written, 1 when a request fails, 2 for a command line that
// does not fit, which also prints the usage text.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// The usage text goes to standard error, so standard output holds nothing but rows or a page.
int UsageError()
{
    std::cerr << kUsage;
    return kUsageError;
}

int QueryFailed(const char *what)
{
    std::cerr << "selvane-cli: " << what << " failed\n";
    return kFailed;
}

// Reads an optional numeric option into `target`; false when it is present but not a number in range.
bool ReadNumber(const Arguments &args, const char *name, long long min, long long max, auto &target)
{
    // An absent option counts as success and leaves `target` as the caller set it, so the caller's
    // defaults stand.
    const auto option = args.options.find(name);
    if (option == args.options.end())
        return true;
    const auto value = ParseNumber(option->second, min, max);
    if (!value)
        return false;
    // A string target keeps the option's text as typed once it has passed the range check; any
    // other target takes the parsed value cast to its own type.
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(target)>, std::string>)
        target = option->second;
    else
        target = static_cast<std::remove_reference_t<decltype(target)>>(*value);
    return true;
}

int Search(const Arguments &args)
{
    SearchConditions conditions;
    // The page is read as long long to pass through ReadNumber; its range of 1 to 99 keeps the
    // later cast to int exact.
    long long page = 1;
    // The checks stop at the first bad option, and any bad option ends the command before a
    // request is sent.
    if (!ReadNumber(args, "cid", 0, 999999999999LL, conditions.cid)
        || !ReadNumber(args, "area-index", 0, 62, conditions.area_index)
        || !ReadNumber(args, "sort-index", 0, 4, conditions.sort_index)
        || !ReadNumber(args, "start-price", 0, kMaxPrice, conditions.start_price)
        || !ReadNumber(args, "end-price", 0, kMaxPrice, conditions.end_price)
        || !ReadNumber(args, "page", 1, 99, page)
        || !ReadNumber(args, "start-credit-index", 0, 19, conditions.start_credit_index)
        || !ReadNumber(args, "end-credit-index", 0, 19, conditions.end_credit_index))
        return UsageError();
    if (const auto keyword = args.options.find("keyword"); keyword != args.options.end())
        conditions.keyword = keyword->second;
    // Only the presence of --guarantee counts; its value is ignored.
    conditions.guarantee = args.options.count("guarantee") > 0;
    std::optional<HtmlView> view;
    // Without --html the rows are printed as TSV or JSON; an --html value that ParseHtmlView
    // rejects is a usage error.
    if (const auto html = args.options.find("html"); html != args.options.end()) {
        view = ParseHtmlView(html->second);
        if (!view)
            return UsageError();
    }
    CollectConditions(conditions);

    TTaobaoke_Items client;
    const ATbk_Items_Info *rows = nullptr;
    // `rows` is dereferenced only after Query has returned true.
    if (!client.Query(BuildSearchCond(conditions, static_cast<int>(page), args.base, args.pid), {}, rows))
        return QueryFailed("search");
    if (view)
        std::cout << HtmlPageBytes(*view, *rows, settings::kRankImageHost) << std::flush;
    else
        PrintRows(std::cout, *rows, &Tbk_Items_Info::title, args.format);
    return kOk;
}

int Categories(const Arguments &args)
{
    const auto parent = args.options.find("parent-cid");
    const auto cids = args.options.find("cids");
    // Exactly one of --parent-cid and --cids must be given: the two sides compare equal when both
    // are absent or both are present.
    if ((parent == args.options.end()) == (cids == args.options.end()))
        return UsageError();
    Tb_Itemcats_Cond cond;
    if (parent != args.options.end()) {
        // The parent is only checked as a number; its original text goes into the request.
        if (!ParseNumber(parent->second, 0, 999999999999LL))
            return UsageError();
        cond = BuildChildCategoriesCond(parent->second, args.base, args.pid);
    } else {
        // The list is only checked here; the request gets the text as given, unlike Convert, which
        // passes on the parsed list.
        if (!ParseNumberList(cids->second))
            return UsageError();
        cond = BuildListedCategoriesCond(cids->second, args.base, args.pid);
    }
    TTaobao_Itemcats client;
    const ATb_Itemcats_Info *rows = nullptr;
    if (!client.Query(cond, {}, rows))
        return QueryFailed("category request");
    PrintRows(std::cout, *rows, &Tb_Itemcats_Info::cid, args.format);
    return kOk;
}

int Shop(const Arguments &args)
{
    const auto nick = args.options.find("nick");
    long long page = 1;
    // The nick must be present and non-empty, and the shop page range of 1 to 999999 is wider than
    // the search range.
    if (nick == args.options.end() || nick->second.empty() || !ReadNumber(args, "page", 1, 999999, page))
        return UsageError();
    // Apart from the nick, the seller details stay empty unless a page is written.
    ShopSeller seller{nick->second, {}, {}, {}};
    std::optional<HtmlView> view;
    if (const auto html = args.options.find("html"); html != args.options.end()) {
        view = ParseHtmlView(html->second);
        // The Sellers view is refused for a shop, and --credit-score is read only in page mode.
        if (!view || *view == HtmlView::Sellers || !ReadNumber(args, "credit-score", 0, 999999, seller.seller_credit_score))
            return UsageError();
        if (const auto url = args.options.find("shop-click-url"); url != args.options.end())
            seller.shop_click_url = url->second;
        if (const auto location = args.options.find("item-location"); location != args.options.end())
            seller.item_location = location->second;
    } else if (args.options.count("shop-click-url") || args.options.count("item-location")
               || args.options.count("credit-score")) {
        return UsageError();  // seller details only go into a page
    }

    TTaobao_Items client;
    const ATb_Items_Info *rows = nullptr;
    // Unlike the other requests, this one names the fields it wants.
    if (!client.Query(BuildShopCond(nick->second, static_cast<int>(page), args.base, args.pid), ShopFieldNames(), rows))
        return QueryFailed("shop request");
    if (view)
        std::cout << ShopPageBytes(*view, seller, *rows, settings::kRankImageHost) << std::flush;
    else
        PrintRows(std::cout, *rows, &Tb_Items_Info::title, args.format);
    return kOk;
}

int Convert(const Arguments &args)
{
    const auto list = args.options.find("num-iids");
    if (list == args.options.end())
        return UsageError();
    const auto numIids = ParseNumberList(list->second);
    if (!numIids)
        return UsageError();
    TTaobaoke_Items_Convert client;
    const ATbk_Items_Convert_Info *rows = nullptr;
    if (!client.Query(BuildConvertCond(*numIids, args.base, args.pid), {}, rows))
        return QueryFailed("conversion");
    // Rows are listed up to the first one with an empty click_url.
    PrintRows(std::cout, *rows, &Tbk_Items_Convert_Info::click_url, args.format);
    return kOk;
}

int Info(const Arguments &args)
{
    SOFT_INFO info;
    // The request address is the base address followed by the soft-info path.
    if (!TOK().GetSoftInfo(args.base + std::string(endpoints::kSoftInfo), args.pid, info))
        return QueryFailed("software information request");
    // The pairs refer to `info`'s strings and print in this order as name, tab and escaped value,
    // with no header line.
    const std::pair<const char *, const std::string &> fields[] = {
        {"extra_a", info.extra_a}, {"extra_b", info.extra_b}, {"archive_url", info.archive_url},
        {"app_name", info.app_name}, {"extra_c", info.extra_c}, {"version", info.version},
    };
    for (const auto &[name, value] : fields)
        std::cout << name << '\t' << EscapeTsv(value) << '\n';
    return kOk;
}

}  // namespace

int main(int argc, char **argv)
{
    // argv[0], the program name, is skipped.
    const std::vector<std::string> raw(argv + 1, argv + argc);
    // Help is given only when it is the sole argument.
    if (raw.size() == 1 && (raw[0] == "--help" || raw[0] == "-h")) {
        std::cout << kUsage;
        return kOk;
    }
    // The primary URL and pid from the settings go to ParseArguments, and the handlers read `base`
    // and `pid` from its result.
    const auto args = ParseArguments(raw, settings::kPrimaryUrl, settings::kPid);
    if (!args)
        return UsageError();
    if (args->command == "search")
        return Search(*args);
    if (args->command == "categories")
        return Categories(*args);
    if (args->command == "shop")
        return Shop(*args);
    if (args->command == "convert")
        return Convert(*args);
    // Any command other than the four named above reaches Info.
    return Info(*args);
}
