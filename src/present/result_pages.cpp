/*
 * Builds the two search-result views by passing each to BuildRowsPage with the title as row key,
 * so rows end at the first row without a title or after forty. Each view's lambda appends one
 * item's markup. That markup comes from the shared row pieces plus the view's own picture and
 * title pieces. Every service value goes through SafeText or SafeUrl before it fills a slot. The
 * credit picture address comes from CreditImageUrl, using the rank-image host that the lambda
 * captures by value.
 */
#include "present/result_pages.h"

#include "present/credit_image.h"
#include "present/page_heads.h"
#include "present/page_piece.h"
#include "present/page_rows.h"
#include "present/row_pieces.h"
#include "present/safe_values.h"

namespace selvane {

std::string BuildResultListPage(std::span<const Tbk_Items_Info> rows, std::string_view rankImageHost)
{
    return BuildRowsPage<Tbk_Items_Info>(kListPageHead, rows, &Tbk_Items_Info::title,
                                         [rankImageHost](std::string &page, int i, const Tbk_Items_Info &row) {
        page += kListRowOpen;
        // The picture's click calls OnPic with the row's position, counted from 0 over the rows in
        // use; "_sum.jpg" is appended directly to the safe picture URL.
        page += FillPiece(R"-(<div class="div_pic" onClick="OnPic(%d)"><p><img src="%s_sum.jpg" /></p></div>)-",
                          {i, SafeUrl(row.pic_url)});
        // The div_title box opened here stays open, because the "</div></div>" at the end of
        // kListNick closes both the seller box and this one, so these two pieces must keep their
        // order.
        page += FillPiece(R"-(<div class="div_title"><a id="click_url" href="%s" target="_blank"><span class="div_title1">%s</span></a>)-",
                          {SafeUrl(row.click_url), SafeText(row.title)});
        page += FillPiece(kListNick, {SafeUrl(row.shop_click_url), SafeText(row.nick)});
        page += FillPiece(kListPrice, {SafeText(row.price)});
        page += FillPiece(kListLocation, {SafeText(row.item_location)});
        page += FillPiece(kListSales, {SafeText(row.volume)});
        page += FillPiece(kListCredit, {CreditImageUrl(rankImageHost, row.seller_credit_score)});
        page += kListRowClose;
    });
}

std::string BuildResultBigPage(std::span<const Tbk_Items_Info> rows, std::string_view rankImageHost)
{
    return BuildRowsPage<Tbk_Items_Info>(kBigPageHead, rows, &Tbk_Items_Info::title,
                                         [rankImageHost](std::string &page, int i, const Tbk_Items_Info &row) {
        page += kBigRowOpen;
        page += FillPiece(R"-(<div class="div_pic" onclick="OnPic(%d)"><p><img src="%s_160x160.jpg" /></p></div>)-",
                          {i, SafeUrl(row.pic_url)});
        page += FillPiece(R"-(<div class="div_title"><a id="click_url" href="%s" target="_blank">%s</a></div>)-",
                          {SafeUrl(row.click_url), SafeText(row.title)});
        page += FillPiece(kBigPrice, {SafeText(row.price)});
        page += FillPiece(kBigSales, {SafeText(row.volume)});
        // Unlike the list view, the big view puts the credit picture inside the seller box, under
        // the nick.
        page += FillPiece(R"-(<div class="div_nick"><a href="%s" target="_blank">%s</a><br /><img src="%s" /></div>)-",
                          {SafeUrl(row.shop_click_url), SafeText(row.nick),
                           CreditImageUrl(rankImageHost, row.seller_credit_score)});
        page += FillPiece(kBigLocation, {SafeText(row.item_location)});
        page += kBigRowClose;
    });
}

}  // namespace selvane
