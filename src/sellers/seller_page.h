#pragma once
#include "sellers/shop_table.h"
#include "service/taobaoke_items.h"

#include <span>
#include <string>
#include <string_view>

namespace selvane {

// The opening of the seller list, a page piece with four "%s" for the page colour: nick,
// location, credit label and body text.
inline constexpr std::string_view kSellerPageHead =
    R"-(<head> <meta http-equiv="Content-Type" content="text/html; charset=gb2312" /> <style> .item{MARGIN: 0px;cursor:pointer;border:1px solid #dddddd;width:242px;padding-top: 7px;padding-right: 4px;)-"
    R"-(padding-bottom: 2px;padding-left: 5px;}a{text-decoration: none;} .mytitle{COLOR:%s;DISPLAY: block;TEXT-ALIGN: left;padding-bottom: 2px;float: left;padding-right: 4px;})-"
    R"-(.mylocal{COLOR:%s;DISPLAY: block;TEXT-ALIGN:right;padding-bottom: 2px;}.mycredit{COLOR:%s;DISPLAY: block;float: left;padding-top: 2px;})-"
    R"-(img {border-top-width: 0px;border-right-width: 0px;border-bottom-width: 0px;border-left-width: 0px;}</style> <script language=JavaScript> function over(mydiv) {mydiv.style.border="1px solid #99bbe8";mydiv.style.background= "#dfe8f6";})-"
    R"-(function out(mydiv) {mydiv.style.border="1px solid #dddddd";mydiv.style.background= "";}</script> </head>)-"
    R"-(<body leftMargin=0  topMargin=0 scroll="no" style="color:%s;font-size:12px;width:100%%; border-width=0;">)-";

// The seller list of a tab's rows (at most 40 are read, up to the first row without a nick), as
// UTF-8 text, with the shop table refilled to match: ClearShopTable, then every distinct nick
// (bytes compared exactly, so letter case counts) in the order of its first row, which also gives
// the seller's location, shop link and credit. The seller in position k links to "#" and k in two
// digits and owns entry k of `shops`. `color` (ColorToHtml) colours all text of the page.
std::string BuildSellerPage(std::span<const Tbk_Items_Info> rows, std::string_view color,
                            std::string_view rankImageHost, ASHOP_ITEM &shops);

}  // namespace selvane
