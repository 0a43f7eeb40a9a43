// selvane-search-targets: writes signed item search targets (path and query), one a line, for a
// load generator. Keywords come from the category names, pages and sort orders vary; all are
// stamped now, so the list stays valid for as long as the service accepts the stamp.
#include "server/category_tree.h"
#include "server/param_values.h"
#include "server/request_check.h"

#include "service/endpoints.h"
#include "service/fixed_tables.h"
#include "service/signing.h"

#include <ctime>
#include <iostream>

using namespace selvane;
using namespace selvane::server;

int main(int argc, char **argv)
{
    const auto count = argc == 3 ? ParseWhole(argv[2], 1, 1000000) : std::nullopt;
    if (!count || !IsAffiliatePid(argv[1])) {
        std::cerr << "usage: selvane-search-targets PID COUNT\n";
        return 2;
    }
    const std::string pid = argv[1];

    std::vector<std::string> keywords{""};
    for (const std::string_view name : CategoryIconNames)
        for (const std::string &word : SplitList(name, '/'))
            keywords.push_back(word);

    const std::string stamp = std::to_string(GetStamp());
    for (std::int64_t k = 0; k < *count; ++k) {
        // The search panel's defaults, with keyword, sort order and page varying.
        QueryParams params{
            {"cid", "0"},
            {"keyword", keywords[static_cast<std::size_t>(k) % keywords.size()]},
            {"sort", std::string(SortKeys[static_cast<std::size_t>(k / 7) % SortKeys.size()])},
            {"start_price", "0"},
            {"end_price", "999999999"},
            {"page_no", std::to_string(1 + k % 5)},
            {"start_credit", std::string(CreditLevels[4])},
            {"end_credit", std::string(CreditLevels[19])},
        };
        std::cout << "/" << endpoints::kItemSearch
                  << "?fields=nick,title,price,pic_url,num_iid,click_url,commission,commission_num,commission_rate,"
                     "commission_volume,shop_click_url,seller_credit_score,item_location,volume"
                  << "&cid=0&sort=" << params["sort"] << "&keyword=" << PercentEncode(params["keyword"])
                  << "&start_price=0&end_price=999999999&page_no=" << params["page_no"]
                  << "&start_credit=" << params["start_credit"] << "&end_credit=" << params["end_credit"]
                  << "&stamp=" << stamp << "&pid=" << pid
                  << "&sign=" << SignRequest(pid, stamp, SignedValues(Script::ItemSearch, params)) << '\n';
    }
    return 0;
}
