/*
 * Builds the shop item client's shape, deriving its 42 row fields at compile time from the
 * record's field table. Most fields are read from the item's same-named child; city and state come
 * from inside its "location" child, and total_results comes once from the reply root.
 */
#include "service/taobao_items.h"

namespace selvane {
namespace {

using I = Tb_Items_Info;
using C = Tb_Items_Cond;

// Every field is read from the item's element of its own name, except the few named here.
constexpr RowSource SourceOf(std::string_view name)
{
    if (name == "city" || name == "state")
        return RowSource::Location;
    if (name == "total_results")
        return RowSource::Total;
    if (name == "location")
        return RowSource::Nowhere;
    return RowSource::Item;
}

constexpr std::array<RowField<I>, 42> MakeRowFields()
{
    std::array<RowField<I>, 42> rowFields{};
    const auto &fields = RecordFields<I>::fields;
    // Walks the record table in order, so kRowFields keeps record order. A Total field gets no
    // default name because ParseRows reads the root's "total_results" whatever name is given.
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const RowSource source = SourceOf(fields[k].name);
        rowFields[k] = {fields[k].member, source == RowSource::Total ? "" : fields[k].name, source};
    }
    return rowFields;
}

constexpr std::array<RowField<I>, 42> kRowFields = MakeRowFields();

// Lists every field except city, state and total_results; location is requested even though its
// row value is never filled.
const std::array<std::string I::*, 39> kListed{
    &I::volume, &I::cid, &I::num, &I::desc, &I::nick, &I::title, &I::type, &I::is_ex, &I::is_3D, &I::price,
    &I::props, &I::ems_fee, &I::num_iid, &I::pic_url, &I::location, &I::modified, &I::post_fee, &I::list_time,
    &I::is_taobao, &I::is_timing, &I::input_str, &I::detail_url, &I::input_pids, &I::is_virtual,
    &I::postage_id, &I::valid_thru, &I::one_station, &I::delist_time, &I::seller_cids, &I::express_fee,
    &I::has_invoice, &I::has_showcase, &I::stuff_status, &I::has_discount, &I::has_warranty,
    &I::auction_point, &I::freight_payer, &I::property_alias, &I::approve_status,
};

const std::array<Param<C>, 7> kParams{{
    {"q", &C::q, true},
    {"nicks", &C::nicks, true},
    {"cid", &C::cid, false},
    {"start_price", &C::start_price, false},
    {"end_price", &C::end_price, false},
    {"page_no", &C::page_no, false},
    {"order_by", &C::order_by, false},
}};

const std::array<std::string C::*, 3> kRequired{&C::q, &C::cid, &C::nicks};
// Raw values are joined in this order: q "shoe" and page_no "2", with the rest empty, sign
// "shoe2", while q is sent percent-encoded.
const std::array<std::string C::*, 7> kSigned{
    &C::q, &C::nicks, &C::cid, &C::start_price, &C::end_price, &C::page_no, &C::order_by,
};

const ClientShape<C, I> kShape{"items", "items", kRowFields, kListed, kParams, {}, kRequired, kSigned};

}  // namespace

TTaobao_Items::TTaobao_Items(ServiceOptions options)
    : ServiceClient(kShape, std::move(options))
{
}

}  // namespace selvane
