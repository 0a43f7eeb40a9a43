#pragma once
#include <QIcon>
#include <QPixmap>

namespace selvane::pictures {

// The window's own pictures, drawn rather than shipped.
QPixmap SearchButton();                // 57 x 31
QPixmap SortEntry(int sortIndex);      // 103 x 14: the order, as text
QPixmap CreditEntry(int creditIndex);  // 88 x 22: 1-5 hearts, diamonds, crowns or golden crowns
QIcon NotebookPage(int page);          // 16 x 16, pages 0 to 3
QPixmap Calculator();                  // 25 x 25
QPixmap Browser();                     // 25 x 25
QIcon Category(int iconIndex);         // 16 x 16, 0 to 65

}  // namespace selvane::pictures
