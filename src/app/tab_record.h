#pragma once
#include "app/tab_rules.h"

#include <array>
#include <string>

class QTreeWidgetItem;

namespace selvane {

// One result tab: the conditions of its search, its key, and the rows of the page it holds.
struct TAB {
    std::string key;
    QTreeWidgetItem *node = nullptr;  // the category of the search; tree nodes are never deleted
    int sort_index = 0;
    int page_no = 1;
    std::string keyword;
    std::string start_price;
    std::string end_price;
    bool guarantee = false;
    int page_count = 0;
    int start_credit_index = 0;
    int end_credit_index = 0;
    int area_index = 0;
    int view_index = 0;
    TabItems items{};
};

}  // namespace selvane
