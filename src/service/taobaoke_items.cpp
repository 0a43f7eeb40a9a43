/*
 * Defines the affiliate search shape, with its row and listed field tables outside the anonymous
 * namespace so the link conversion client can use the same ones. A reply counts only when its root
 * has a "total_results" child. Rows then come from the "taobaoke_items" list, and a missing list
 * yields an all-empty table.
 */
#include "service/taobaoke_items.h"

namespace selvane {

using I = Tbk_Items_Info;
using C = Tbk_Items_Cond;

const std::array<RowField<I>, 15> kAffiliateItemRowFields{{
    {&I::nick, "nick", RowSource::Item},
    {&I::title, "title", RowSource::Item},
    {&I::price, "price", RowSource::Item},
    {&I::total_results, "", RowSource::Total},
    {&I::pic_url, "pic_url", RowSource::Item},
    {&I::num_iid, "num_iid", RowSource::Item},
    {&I::click_url, "click_url", RowSource::Item},
    {&I::commission, "commission", RowSource::Item},
    {&I::commission_num, "commission_num", RowSource::Item},
    {&I::commission_rate, "commission_rate", RowSource::Item},
    {&I::commission_volume, "commission_volume", RowSource::Item},
    {&I::shop_click_url, "shop_click_url", RowSource::Item},
    {&I::seller_credit_score, "seller_credit_score", RowSource::Item},
    {&I::item_location, "item_location", RowSource::Item},
    {&I::volume, "volume", RowSource::Item},
}};

// The row fields minus total_results, which is read from the root and not requested.
const std::array<std::string I::*, 14> kAffiliateItemListedFields{
    &I::nick, &I::title, &I::price, &I::pic_url, &I::num_iid, &I::click_url, &I::commission,
    &I::commission_num, &I::commission_rate, &I::commission_volume, &I::shop_click_url,
    &I::seller_credit_score, &I::item_location, &I::volume,
};

namespace {

// area and keyword are percent-encoded. keyword is sent even when empty, while every other key is
// left out when empty.
const std::array<Param<C>, 15> kParams{{
    {"cid", &C::cid, false},
    {"auto_send", &C::auto_send, false},
    {"area", &C::area, true},
    {"sort", &C::sort, false},
    {"start_commissionNum", &C::start_commissionNum, false},
    {"end_commissionNum", &C::end_commissionNum, false},
    {"start_commissionRate", &C::start_commissionRate, false},
    {"end_commissionRate", &C::end_commissionRate, false},
    {"keyword", &C::keyword, true, ParamRule::UnlessWordKeyword},
    {"start_price", &C::start_price, false},
    {"end_price", &C::end_price, false},
    {"page_no", &C::page_no, false},
    {"start_credit", &C::start_credit, false},
    {"end_credit", &C::end_credit, false},
    {"guarantee", &C::guarantee, false},
}};

// At least one of cid or keyword must be non-empty.
const std::array<std::string C::*, 2> kRequired{&C::cid, &C::keyword};

// Raw values are joined in this order, not query order: cid "16", sort "price_asc" and keyword
// "abc", with the rest empty, give "16price_ascabc".
const std::array<std::string C::*, 15> kSigned{
    &C::cid, &C::area, &C::sort, &C::keyword, &C::page_no, &C::auto_send, &C::end_price, &C::guarantee,
    &C::end_credit, &C::start_price, &C::start_credit, &C::end_commissionNum, &C::end_commissionRate,
    &C::start_commissionNum, &C::start_commissionRate,
};

const ClientShape<C, I> kShape{
    "total_results", "taobaoke_items", kAffiliateItemRowFields, kAffiliateItemListedFields, kParams, {}, kRequired, kSigned,
};

}  // namespace

TTaobaoke_Items::TTaobaoke_Items(ServiceOptions options)
    : ServiceClient(kShape, std::move(options))
{
}

}  // namespace selvane
