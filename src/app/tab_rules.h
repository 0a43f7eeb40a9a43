#pragma once
#include "app/search_conditions.h"
#include "present/page_rows.h"

#include <array>

#include <optional>
#include <string>
#include <vector>

namespace selvane {

// The text that tells two searches apart: keyword, category, prices, then sort, credit, area and
// consumer-protection numbers, run together without separators. View and page do not count.
std::string TabKeyText(const SearchConditions &conditions);
// Md5Hex of the key text's GB18030 bytes.
std::string TabKey(const SearchConditions &conditions);

inline constexpr int kItemsPerPage = 40;
inline constexpr int kMaxPages = 99;
// Pages for a reply total: 40 items a page, at most `maxPages` (a search offers 99); a total that
// is empty or not a decimal number counts as no pages.
int PageCountOf(const std::string &totalResults, int maxPages = kMaxPages);

// What a page bar shows for page `pageNo` of `pageCount`: the result bar for a tab, the shop view's
// bar for a seller.
struct PageControls {
    bool firstAndBack = false;  // "首页" and "上页"
    bool nextAndTail = false;   // "下页" and "尾页"
    std::vector<std::string> entries;  // "1" to page_count
    int selected = -1;                 // page_no - 1, or -1 when there is no such entry
};
PageControls PageControlsFor(int pageNo, int pageCount);

// The tab to activate before tab `index` of `tabCount` closes; nothing when it may not close.
std::optional<int> TabToActivateOnClose(int tabCount, int index);

// Whether the keyword joins the history: not empty and not already in it.
bool ShouldRememberKeyword(const std::vector<std::string> &history, const std::string &keyword);

using TabItems = std::array<Tbk_Items_Info, kPageRows>;
// What a tab keeps of a reply: its rows up to the first without a title, at most 40, with the nine
// fields that its pages show; every other row and field stays empty.
TabItems TabRowsOf(const ATbk_Items_Info &reply);

}  // namespace selvane
