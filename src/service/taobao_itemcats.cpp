/*
 * Fills the category client's shape: six fields are read from same-named elements under
 * "item_cats", and that element also serves as the marker.
 */
#include "service/taobao_itemcats.h"

namespace selvane {
namespace {

using I = Tb_Itemcats_Info;
using C = Tb_Itemcats_Cond;

const std::array<RowField<I>, 6> kRowFields{{
    {&I::cid, "cid", RowSource::Item},
    {&I::name, "name", RowSource::Item},
    {&I::status, "status", RowSource::Item},
    {&I::is_parent, "is_parent", RowSource::Item},
    {&I::sort_order, "sort_order", RowSource::Item},
    {&I::parent_cid, "parent_cid", RowSource::Item},
}};

const std::array<std::string I::*, 6> kListed{&I::cid, &I::name, &I::status, &I::is_parent, &I::sort_order, &I::parent_cid};

// Both are sent unescaped, and only when non-empty.
const std::array<Param<C>, 2> kParams{{
    {"cids", &C::cids, false},
    {"parent_cid", &C::parent_cid, false},
}};

// A request needs cids or parent_cid; parent_cid "0" on its own passes and signs as "0".
const std::array<std::string C::*, 2> kRequired{&C::cids, &C::parent_cid};
const std::array<std::string C::*, 2> kSigned{&C::cids, &C::parent_cid};

const ClientShape<C, I> kShape{"item_cats", "item_cats", kRowFields, kListed, kParams, {}, kRequired, kSigned};

}  // namespace

TTaobao_Itemcats::TTaobao_Itemcats(ServiceOptions options)
    : ServiceClient(kShape, std::move(options))
{
}

}  // namespace selvane
