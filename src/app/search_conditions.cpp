/*
 * Normalises the search panel's conditions and turns them into the request for one page of
 * results. CollectConditions runs first, so the request gets a trimmed keyword and ascending
 * ranges.
 */
#include "app/search_conditions.h"

#include "service/endpoints.h"
#include "service/fixed_tables.h"

#include <charconv>
#include <utility>

namespace selvane {
namespace {

long long NumericValue(const std::string &text)
{
    long long value = 0;
    // The parse result is ignored, so text that does not start with digits counts as 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool IsBlank(char c)
{
    // The unsigned cast stops UTF-8 bytes of 0x80 and above from counting as blank.
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

void CollectConditions(SearchConditions &c)
{
    std::size_t begin = 0;
    std::size_t end = c.keyword.size();
    while (begin < end && IsBlank(c.keyword[begin]))
        ++begin;
    while (end > begin && IsBlank(c.keyword[end - 1]))
        --end;
    c.keyword = c.keyword.substr(begin, end - begin);

    // The strings are swapped after their numbers are compared: "500" and "20" become "20" and
    // "500".
    if (NumericValue(c.start_price) > NumericValue(c.end_price))
        std::swap(c.start_price, c.end_price);
    if (c.end_credit_index < c.start_credit_index)
        std::swap(c.start_credit_index, c.end_credit_index);
}

Tbk_Items_Cond BuildSearchCond(const SearchConditions &c, int page, const std::string &baseUrl,
                               const std::string &pid)
{
    Tbk_Items_Cond cond;
    cond.cid = c.cid;
    cond.pid = pid;
    cond.area = std::string(AreaValues.at(c.area_index).value);
    cond.url = baseUrl + std::string(endpoints::kItemSearch);
    cond.sort = std::string(SortKeys.at(c.sort_index));
    cond.keyword = c.keyword;
    cond.start_price = c.start_price;
    cond.end_price = c.end_price;
    cond.page_no = std::to_string(page);
    cond.start_credit = std::string(CreditLevels.at(c.start_credit_index));
    cond.end_credit = std::string(CreditLevels.at(c.end_credit_index));
    // When guarantee is not set, the request sends an empty string, not "false".
    cond.guarantee = c.guarantee ? "true" : "";
    return cond;
}

}  // namespace selvane
