#include "present/result_pages.h"

#include "present/credit_image.h"
#include "present/page_heads.h"
#include "present/page_piece.h"
#include "present/result_rows.h"
#include "present/safe_values.h"

namespace selvane {

namespace {

// The page of a view: its head, its pieces for every row in use with the row's index, the tail.
template <class AppendRow>
std::string BuildPage(std::string_view head, std::span<const Tbk_Items_Info> rows, AppendRow appendRow)
{
    std::string page(head);
    int index = 0;
    for (const Tbk_Items_Info &row : RowsInUse(rows, &Tbk_Items_Info::title))
        appendRow(page, index++, row);
    page += kPageTail;
    return page;
}

}  // namespace

std::string BuildResultListPage(std::span<const Tbk_Items_Info> rows, std::string_view rankImageHost)
{
    return BuildPage(kListPageHead, rows, [rankImageHost](std::string &page, int i, const Tbk_Items_Info &row) {
        page += R"-(<div class="item" onMouseOver="over(this);" onMouseOut="out(this)"><div class="li">)-";
        page += FillPiece(R"-(<div class="div_pic" onClick="OnPic(%d)"><p><img src="%s_sum.jpg" /></p></div>)-",
                          {i, SafeUrl(row.pic_url)});
        page += FillPiece(R"-(<div class="div_title"><a id="click_url" href="%s" target="_blank"><span class="div_title1">%s</span></a>)-",
                          {SafeUrl(row.click_url), SafeText(row.title)});
        page += FillPiece(R"-(<div class="div_nick"><a href="%s" target="_blank">%s</a></div></div>)-",
                          {SafeUrl(row.shop_click_url), SafeText(row.nick)});
        page += FillPiece(R"-(<div class="div_price"><span class="a">￥</span><span class="b">%s</span></div>)-",
                          {SafeText(row.price)});
        page += FillPiece(R"-(<div class="div_local">%s</div>)-", {SafeText(row.item_location)});
        page += FillPiece(R"-(<div class="div_30">30天售出 %s 件</div>)-", {SafeText(row.volume)});
        page += FillPiece(R"-(<div class="div_credit"><img src="%s"/></div>)-",
                          {CreditImageUrl(rankImageHost, row.seller_credit_score)});
        page += R"-(</div></div>)-";
    });
}

std::string BuildResultBigPage(std::span<const Tbk_Items_Info> rows, std::string_view rankImageHost)
{
    return BuildPage(kBigPageHead, rows, [rankImageHost](std::string &page, int i, const Tbk_Items_Info &row) {
        page += R"-(<div class="li">)-";
        page += FillPiece(R"-(<div class="div_pic" onclick="OnPic(%d)"><p><img src="%s_160x160.jpg" /></p></div>)-",
                          {i, SafeUrl(row.pic_url)});
        page += FillPiece(R"-(<div class="div_title"><a id="click_url" href="%s" target="_blank">%s</a></div>)-",
                          {SafeUrl(row.click_url), SafeText(row.title)});
        page += FillPiece(R"-(<div class="div_price">￥<span class="b">%s</span></div>)-", {SafeText(row.price)});
        page += FillPiece(R"-(<div class="div_30">30天已售出 %s 件</div>)-", {SafeText(row.volume)});
        page += FillPiece(R"-(<div class="div_nick"><a href="%s" target="_blank">%s</a><br /><img src="%s" /></div>)-",
                          {SafeUrl(row.shop_click_url), SafeText(row.nick),
                           CreditImageUrl(rankImageHost, row.seller_credit_score)});
        page += FillPiece(R"-(<div class="div_local">%s</div>)-", {SafeText(row.item_location)});
        page += R"-(</div>)-";
    });
}

}  // namespace selvane
