#pragma once
#include "sellers/shop_table.h"
#include "service/taobao_items.h"
#include "service/taobaoke_items_convert.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace selvane {

// What the shop view does with a seller's entry of the shop table, without a window.

// The items of the page held, as the shop pages show them: at most 40, up to the first without a
// title. Rows after them may still hold an earlier page's items.
std::span<const ITEM> ItemsInUse(const SHOP_ITEM &shop);

// Takes a shop reply as the page held: the reply's rows up to the first without a title, at most
// 40, each without a click URL; the end marker (an empty title) in the row after them, which may
// be row 40; the page count from the first row's total, 40 items a page, without an upper limit.
void TakeShopPage(SHOP_ITEM &shop, const ATb_Items_Info &reply);

// A page counts as converted when its first item has a click URL.
bool IsConverted(const SHOP_ITEM &shop);

// The numbers of the items in use, for one conversion request that covers the page.
std::vector<std::string> NumIidsInUse(const SHOP_ITEM &shop);

// Gives every item in use the click URL of the first converted row (of at most 40, up to the
// first without a number) that has the item's number; the others keep theirs.
void StoreClickUrls(SHOP_ITEM &shop, std::span<const Tbk_Items_Convert_Info> converted);

// The address that opens for an item whose click URL is `clickUrl`: that URL, or the seller's
// shop link when it is empty, each in its safe form; empty when neither is an http(s) address.
std::string AddressToOpen(std::string_view clickUrl, const SHOP_ITEM &shop);

}  // namespace selvane
