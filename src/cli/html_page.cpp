#include "cli/html_page.h"

#include "app/tab_rules.h"

#include "present/credit_image.h"
#include "present/page_bytes.h"
#include "present/page_rows.h"
#include "present/result_pages.h"
#include "sellers/color_to_html.h"
#include "sellers/seller_page.h"
#include "sellers/shop_entry.h"
#include "sellers/shop_pages.h"

#include <memory>

namespace selvane::cli {

std::optional<HtmlView> ParseHtmlView(std::string_view text)
{
    if (text == "list")
        return HtmlView::List;
    if (text == "big")
        return HtmlView::Big;
    if (text == "sellers")
        return HtmlView::Sellers;
    return std::nullopt;
}

std::string HtmlPageBytes(HtmlView view, const ATbk_Items_Info &reply, std::string_view rankImageHost)
{
    // The page of a tab holding this reply; the seller list, which stops at an empty nick, must
    // not see rows beyond the first without a title.
    const TabItems tabRows = TabRowsOf(reply);

    switch (view) {
    case HtmlView::List: return PageBytes(BuildResultListPage(tabRows, rankImageHost));
    case HtmlView::Big: return PageBytes(BuildResultBigPage(tabRows, rankImageHost));
    case HtmlView::Sellers: break;
    }
    const auto shops = std::make_unique<ASHOP_ITEM>();  // about 300 KB: not for the stack
    return PageBytes(BuildSellerPage(tabRows, ColorToHtml(0, 0, 0), rankImageHost, *shops));
}

std::string ShopPageBytes(HtmlView view, const ShopSeller &seller, const ATb_Items_Info &reply,
                          std::string_view rankImageHost)
{
    SHOP_ITEM shop;
    shop.nick = seller.nick;
    shop.shop_click_url = seller.shop_click_url;
    shop.credit_img = CreditImageUrl(rankImageHost, seller.seller_credit_score);
    shop.item_location = seller.item_location;
    TakeShopPage(shop, reply);
    return PageBytes(view == HtmlView::Big ? BuildShopBigPage(shop) : BuildShopListPage(shop));
}

}  // namespace selvane::cli
