/*
 * Defines sample generators for the 30 text details of an item. Each entry pairs a column name
 * with a function that draws from SeedRandom and reads the item's ItemDraft. The seeder calls them
 * in array order for every item, so that order decides which random values each field gets and
 * where each value goes in the item_texts insert.
 */
#include "server/item_detail_fields.h"

#include <ctime>

namespace selvane::server {
namespace {

using Draft = ItemDraft;
using Random = SeedRandom;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMarketplaceUtcOffset = 8 * 3600;

std::string Flag(bool on)
{
    return on ? "true" : "false";
}

// Adds eight hours and formats with gmtime_r, so times print as UTC+8 whatever the host's time
// zone; 0 seconds prints with hour 08.
std::string Time(std::int64_t seconds)
{
    const auto local = static_cast<std::time_t>(seconds + kMarketplaceUtcOffset);
    std::tm tm{};
    gmtime_r(&local, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// When the seller pays freight the fee is "0.00" and no draw is used; otherwise it is a whole
// number from low to high followed by ".00".
std::string Fee(Random &random, const Draft &draft, std::int64_t low, std::int64_t high)
{
    return draft.seller_pays_freight ? "0.00" : std::to_string(random.Between(low, high)) + ".00";
}

template <std::size_t N>
std::string PickText(Random &random, const std::array<std::string_view, N> &choices)
{
    return std::string(random.Pick(std::span<const std::string_view>(choices)));
}

constexpr std::array<std::string_view, 4> kDescriptionNotes{"专柜正品，假一赔十", "当天发货，七天无理由退换",
                                                            "实物拍摄，颜色以实物为准", "厂家直销，品质保证"};
constexpr std::array<std::string_view, 4> kColourProps{"1627207:28320", "1627207:28326", "1627207:28341",
                                                       "1627207:3232483"};
constexpr std::array<std::string_view, 3> kAuctionPoints{"0", "5", "10"};

}  // namespace

// Entries that ignore `random` use no draws; any entry that draws must keep its place for a seed
// to give the same catalog. The modified time falls up to six days after listing, and the delist
// time exactly seven days after.
const std::array<ItemDetailField, 30> kItemDetailFields{{
    {"num", [](Random &r, const Draft &) { return std::to_string(r.Between(1, 999)); }},
    {"desc",
     [](Random &r, const Draft &d) { return "<p>" + d.title + "。" + PickText(r, kDescriptionNotes) + "</p>"; }},
    {"type", [](Random &r, const Draft &) { return std::string(r.Percent(95) ? "fixed" : "auction"); }},
    {"is_ex", [](Random &r, const Draft &) { return Flag(r.Percent(10)); }},
    {"is_3D", [](Random &r, const Draft &) { return Flag(r.Percent(5)); }},
    {"props",
     [](Random &r, const Draft &) {
         return "20000:" + std::to_string(r.Between(10000, 99999)) + ";" + PickText(r, kColourProps);
     }},
    {"ems_fee", [](Random &r, const Draft &d) { return Fee(r, d, 20, 40); }},
    {"modified", [](Random &r, const Draft &d) { return Time(d.listed_at + r.Between(0, 6 * kDay)); }},
    {"post_fee", [](Random &r, const Draft &d) { return Fee(r, d, 5, 15); }},
    {"list_time", [](Random &, const Draft &d) { return Time(d.listed_at); }},
    {"is_taobao", [](Random &, const Draft &) { return Flag(true); }},
    {"is_timing", [](Random &, const Draft &) { return Flag(false); }},
    {"input_str", [](Random &, const Draft &d) { return d.brand; }},
    {"input_pids", [](Random &, const Draft &d) { return std::string(d.brand.empty() ? "" : "20000"); }},
    {"is_virtual", [](Random &, const Draft &d) { return Flag(d.virtual_goods); }},
    {"postage_id",
     [](Random &r, const Draft &d) {
         // Seller-paid freight gives "0", which matches freight_payer and the zero fees.
         return d.seller_pays_freight ? "0" : std::to_string(r.Between(1000000, 9999999));
     }},
    {"valid_thru", [](Random &r, const Draft &) { return std::string(r.Percent(70) ? "7" : "14"); }},
    {"one_station", [](Random &, const Draft &) { return Flag(false); }},
    {"delist_time", [](Random &, const Draft &d) { return Time(d.listed_at + 7 * kDay); }},
    {"seller_cids", [](Random &r, const Draft &) { return "," + std::to_string(r.Between(1000000, 9999999)) + ","; }},
    {"express_fee", [](Random &r, const Draft &d) { return Fee(r, d, 10, 25); }},
    {"has_invoice", [](Random &r, const Draft &) { return Flag(r.Percent(30)); }},
    {"has_showcase", [](Random &r, const Draft &) { return Flag(r.Percent(20)); }},
    {"stuff_status",
     [](Random &r, const Draft &) {
         // Rolls 0–89 give new (90%), 90–96 unused (7%) and 97–99 second (3%).
         const auto roll = r.Between(0, 99);
         return std::string(roll < 90 ? "new" : roll < 97 ? "unused" : "second");
     }},
    {"has_discount", [](Random &r, const Draft &) { return Flag(r.Percent(40)); }},
    {"has_warranty", [](Random &r, const Draft &) { return Flag(r.Percent(50)); }},
    {"auction_point", [](Random &r, const Draft &) { return PickText(r, kAuctionPoints); }},
    {"freight_payer", [](Random &, const Draft &d) { return std::string(d.seller_pays_freight ? "seller" : "buyer"); }},
    {"property_alias", [](Random &r, const Draft &) { return std::string(r.Percent(30) ? "1627207:28341:黑色" : ""); }},
    {"approve_status", [](Random &, const Draft &) { return std::string("onsale"); }},
}};

}  // namespace selvane::server
