#pragma once
#include <string_view>

namespace selvane {

// The pieces that the result pages and the shop pages share for a row, in the notation of
// FillPiece. Each view's own pieces (picture, title and, in the big-picture view, seller) stand
// in its builder.

// List view, in row order: the row's boxes, ...picture, title..., the seller (shop link, nick),
// price, location, sales, credit picture, the end of the row.
inline constexpr std::string_view kListRowOpen =
    R"-(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)-";
inline constexpr std::string_view kListNick = R"-(<div class="div_nick"><a href="%s" target="_blank">%s</a></div></div>)-";
inline constexpr std::string_view kListPrice =
    R"-(<div class="div_price"><span class="a">￥</span><span class="b">%s</span></div>)-";
inline constexpr std::string_view kListLocation = R"-(<div class="div_local">%s</div>)-";
inline constexpr std::string_view kListSales = R"-(<div class="div_30">30天售出 %s 件</div>)-";
inline constexpr std::string_view kListCredit = R"-(<div class="div_credit"><img src="%s"/></div>)-";
inline constexpr std::string_view kListRowClose = R"-(</div></div>)-";

// Big-picture view, in row order: the row's box, ...picture, title..., price, sales, ...seller...,
// location, the end of the row.
inline constexpr std::string_view kBigRowOpen = R"-(<div class="li">)-";
inline constexpr std::string_view kBigPrice = R"-(<div class="div_price">￥<span class="b">%s</span></div>)-";
inline constexpr std::string_view kBigSales = R"-(<div class="div_30">30天已售出 %s 件</div>)-";
inline constexpr std::string_view kBigLocation = R"-(<div class="div_local">%s</div>)-";
inline constexpr std::string_view kBigRowClose = R"-(</div>)-";

}  // namespace selvane
