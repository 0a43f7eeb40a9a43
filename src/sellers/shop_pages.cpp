/*
 * Builds the shop view's two pages for one seller's entry through BuildRowsPage, with the title as
 * key. The seller's safe values are computed once into a Seller before the rows, since every item
 * repeats them. An item's picture and title link to its two-digit index, so item 3 links to "03".
 * Against kShopPageBase, ReadPaneLink reads that as Open 3.
 */
#include "sellers/shop_pages.h"

#include "present/page_heads.h"
#include "present/page_piece.h"
#include "present/page_rows.h"
#include "present/row_pieces.h"
#include "present/safe_values.h"

namespace selvane {

namespace {

// What every item of a shop page shows of its seller.
struct Seller {
    explicit Seller(const SHOP_ITEM &shop)
        : shopUrl(SafeUrl(shop.shop_click_url))
        , nick(SafeText(shop.nick))
        , location(SafeText(shop.item_location))
        , creditImage(shop.credit_img)
    {
    }
    std::string shopUrl;
    std::string nick;
    std::string location;
    // This is a view into shop.credit_img, so a Seller must not outlive the entry it was built
    // from.
    std::string_view creditImage;
};

}  // namespace

std::string BuildShopListPage(const SHOP_ITEM &shop)
{
    const Seller seller(shop);
    return BuildRowsPage<ITEM>(kListPageHead, shop.items, &ITEM::title, [&seller](std::string &page, int i, const ITEM &item) {
        page += kListRowOpen;
        page += FillPiece(R"-(<div class="div_pic"><p><a href="%.2d"><img src="%s_sum.jpg" /></a></p></div>)-",
                          {i, SafeUrl(item.pic_url)});
        // As in the result list, this div_title box is closed by the two "</div>" at the end of
        // kListNick.
        page += FillPiece(R"-(<div class="div_title"><a href="%.2d"><span class="div_title1">%s</span></a>)-",
                          {i, SafeText(item.title)});
        page += FillPiece(kListNick, {seller.shopUrl, seller.nick});
        page += FillPiece(kListPrice, {SafeText(item.price)});
        page += FillPiece(kListLocation, {seller.location});
        page += FillPiece(kListSales, {SafeText(item.volume)});
        page += FillPiece(kListCredit, {seller.creditImage});
        page += kListRowClose;
    });
}

std::string BuildShopBigPage(const SHOP_ITEM &shop)
{
    const Seller seller(shop);
    return BuildRowsPage<ITEM>(kBigPageHead, shop.items, &ITEM::title, [&seller](std::string &page, int i, const ITEM &item) {
        page += kBigRowOpen;
        // Here the whole picture box is the link, whereas the list view places the link inside the
        // box around the image.
        page += FillPiece(R"-(<a href="%.2d"><div class="div_pic"><p><img src="%s_160x160.jpg" /></p></div></a>)-",
                          {i, SafeUrl(item.pic_url)});
        page += FillPiece(R"-(<div class="div_title"><a href="%.2d">%s</a></div>)-", {i, SafeText(item.title)});
        page += FillPiece(kBigPrice, {SafeText(item.price)});
        page += FillPiece(kBigSales, {SafeText(item.volume)});
        page += FillPiece(R"-(<div class="div_nick"><a href="%s" target="_blank">%s</a><br/><img src="%s" /></div>)-",
                          {seller.shopUrl, seller.nick, seller.creditImage});
        page += FillPiece(kBigLocation, {seller.location});
        page += kBigRowClose;
    });
}

}  // namespace selvane
