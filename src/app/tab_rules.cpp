/*
 * Pure rules behind the result tabs: the key that tells searches apart, page counts and page-bar
 * state, which tab takes over on close, the keyword history check, and the trimmed copy of rows
 * that a tab stores. None of them touches a widget.
 */
#include "app/tab_rules.h"

#include "present/gb18030.h"
#include "service/md5.h"

#include <algorithm>
#include <charconv>

namespace selvane {

std::string TabKeyText(const SearchConditions &c)
{
    return c.keyword + c.category_name + c.start_price + c.end_price + std::to_string(c.sort_index)
        + std::to_string(c.start_credit_index) + std::to_string(c.end_credit_index) + std::to_string(c.area_index)
        + (c.guarantee ? "1" : "0");
}

std::string TabKey(const SearchConditions &conditions)
{
    return Md5Hex(ToGb18030(TabKeyText(conditions)));
}

int PageCountOf(const std::string &totalResults, int maxPages)
{
    long long total = 0;
    const char *end = totalResults.data() + totalResults.size();
    const auto [stop, error] = std::from_chars(totalResults.data(), end, total);
    // A leading minus parses but fails total < 0, and trailing characters fail the stop check.
    if (totalResults.empty() || error != std::errc() || stop != end || total < 0)
        return 0;
    // The count rounds up: 81 items give 2 + 1 = 3 pages, and 5000 items give 125, capped at 99.
    const long long pages = total / kItemsPerPage + (total % kItemsPerPage > 0 ? 1 : 0);
    return static_cast<int>(std::min<long long>(pages, maxPages));
}

PageControls PageControlsFor(int pageNo, int pageCount)
{
    PageControls controls;
    // With only one page neither pair is enabled; on page 1 of 3 only next and tail are.
    controls.firstAndBack = pageCount >= 2 && pageNo != 1;
    controls.nextAndTail = pageCount >= 2 && pageNo != pageCount;
    for (int page = 1; page <= pageCount; ++page)
        controls.entries.push_back(std::to_string(page));
    // A pageNo outside 1 to pageCount selects nothing, and so does every page when pageCount is 0.
    controls.selected = pageNo >= 1 && pageNo <= pageCount ? pageNo - 1 : -1;
    return controls;
}

std::optional<int> TabToActivateOnClose(int tabCount, int index)
{
    if (tabCount < 2)
        return std::nullopt;
    // Closing the first tab hands over to its right neighbour and any other tab to its left:
    // closing index 3 activates 2.
    return index == 0 ? 1 : index - 1;
}

bool ShouldRememberKeyword(const std::vector<std::string> &history, const std::string &keyword)
{
    return !keyword.empty() && std::find(history.begin(), history.end(), keyword) == history.end();
}

TabItems TabRowsOf(const ATbk_Items_Info &reply)
{
    TabItems kept{};
    std::size_t i = 0;
    for (const Tbk_Items_Info &from : RowsInUse<Tbk_Items_Info>(reply, &Tbk_Items_Info::title)) {
        Tbk_Items_Info &to = kept[i++];
        to.nick = from.nick;
        to.title = from.title;
        to.price = from.price;
        to.pic_url = from.pic_url;
        to.click_url = from.click_url;
        to.shop_click_url = from.shop_click_url;
        to.seller_credit_score = from.seller_credit_score;
        to.item_location = from.item_location;
        to.volume = from.volume;
    }
    return kept;
}

}  // namespace selvane
