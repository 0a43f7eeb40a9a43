/*
 * Builds the seller list and refills the shop table in one pass over the rows in use, keyed by
 * nick, so page position k and table entry k describe the same seller. The colour fills the head's
 * four slots. Each new nick gets a linked box and its table entry, while a repeated nick is
 * skipped.
 */
#include "sellers/seller_page.h"

#include "present/credit_image.h"
#include "present/page_heads.h"
#include "present/page_piece.h"
#include "present/page_rows.h"
#include "present/safe_values.h"

#include <algorithm>
#include <vector>

namespace selvane {

std::string BuildSellerPage(std::span<const Tbk_Items_Info> rows, std::string_view color,
                            std::string_view rankImageHost, ASHOP_ITEM &shops)
{
    // Clearing first means entries past the last listed seller hold no nick from an earlier list.
    ClearShopTable(shops);
    std::string page = FillPiece(kSellerPageHead, {color, color, color, color});
    std::vector<std::string_view> seen;
    for (const Tbk_Items_Info &row : RowsInUse(rows, &Tbk_Items_Info::nick)) {
        if (std::find(seen.begin(), seen.end(), row.nick) != seen.end())
            continue;
        const int k = static_cast<int>(seen.size());
        SHOP_ITEM &shop = shops[seen.size()];
        shop.nick = row.nick;
        shop.shop_click_url = row.shop_click_url;
        shop.credit_img = CreditImageUrl(rankImageHost, row.seller_credit_score);
        shop.item_location = row.item_location;
        // "%.2d" keeps two digits, so seller 5 links to "#05", which ReadPaneLink reads as Open 5.
        page += FillPiece(R"-(<a href="#%.2d"><DIV class="item" onMouseOver="over(this)" onMouseOut="out(this)">)-", {k});
        page += FillPiece(R"-(<DIV class="mytitle">卖家：%s</DIV>)-", {SafeText(row.nick)});
        page += FillPiece(R"-(<div class="mylocal">地区：%s</div>)-", {SafeText(row.item_location)});
        page += FillPiece(R"-(<div class="mycredit">信用：</div><img src="%s"/></DIV></a>)-", {shop.credit_img});
        seen.push_back(row.nick);
    }
    page += kPageTail;
    return page;
}

}  // namespace selvane
