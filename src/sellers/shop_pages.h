#pragma once
#include "sellers/shop_table.h"

#include <string>

namespace selvane {

// The shop view's pages of the page that a seller's entry holds (at most 40 items, up to the first
// without a title), as UTF-8 text; PageBytes turns a page into what the pane receives. They open
// with the result pages' heads and, like them, take outside values only in their safe forms;
// `credit_img` is used as it stands. Items link to their two-digit index ("00" to "39"), relative
// to the page, and the seller's nick to the shop link in a new window.

// Where the shop pages are written (WriteHtml's base): the item links, relative, reach the shop
// pane's navigation hook as this address followed by the two digits. A link relative to
// "about:blank" would lead nowhere and blank the page. Nothing is ever loaded from here.
inline constexpr char kShopPageBase[] = "http://shop.invalid/";

// The list view: a line per item with picture, title, seller, price, location, sales and credit.
std::string BuildShopListPage(const SHOP_ITEM &shop);

// The big-picture view: a box per item with a large picture.
std::string BuildShopBigPage(const SHOP_ITEM &shop);

}  // namespace selvane
