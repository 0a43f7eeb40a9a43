#pragma once
#include "app/tab_rules.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace selvane {

// The page controls that the result area and the shop view each have, left to right: "首页",
// "上页", the page box, "下页", "尾页".
struct PageBar {
    QPushButton *first = nullptr;
    QPushButton *back = nullptr;
    QComboBox *pages = nullptr;
    QPushButton *next = nullptr;
    QPushButton *tail = nullptr;
};

// Makes the controls as children of `bar`, the buttons disabled and 21 pixels high, the page box
// `pageBoxWidth` wide with 12 lines when dropped down, and appends them to `layout`.
PageBar AddPageControls(QWidget *bar, QHBoxLayout *layout, int pageBoxWidth);

// Enables the buttons that lead to a page and refills the page box; the selection set here is
// not a choice of the user's.
void ShowPageControls(const PageBar &bar, const PageControls &controls);

}  // namespace selvane
