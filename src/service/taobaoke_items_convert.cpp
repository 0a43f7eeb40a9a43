/*
 * Builds the item-conversion client from a fixed ClientShape: results come from total_results and
 * taobaoke_items with the affiliate item fields, and num_iids is the one entry in kAfterPid,
 * kRequired and kSigned.
 */
#include "service/taobaoke_items_convert.h"

namespace selvane {
namespace {

using C = Tbk_Items_Convert_Cond;

const std::array<Param<C>, 1> kAfterPid{{{"num_iids", &C::num_iids, false, ParamRule::Always}}};
const std::array<std::string C::*, 1> kRequired{&C::num_iids};
const std::array<std::string C::*, 1> kSigned{&C::num_iids};

const ClientShape<C, Tbk_Items_Convert_Info> kShape{
    "total_results", "taobaoke_items", kAffiliateItemRowFields, kAffiliateItemListedFields, {}, kAfterPid, kRequired, kSigned,
};

}  // namespace

TTaobaoke_Items_Convert::TTaobaoke_Items_Convert(ServiceOptions options)
    : ServiceClient(kShape, std::move(options))
{
}

}  // namespace selvane
