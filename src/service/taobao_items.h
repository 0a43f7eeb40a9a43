/*
 * Declares the shop item client with its condition record and its 42-field item record. The item
 * record plays two roles: passed to Query, each field holds the element name to read, with empty
 * meaning the default; in the returned table, each field holds that element's text. RecordFields
 * lists the fields for generic walks, and the client derives its row table from it, so its order
 * and names decide the parse.
 */
#pragma once
#include "service/record_fields.h"
#include "service/service_client.h"

#include <array>
#include <string>

namespace selvane {

// pid and url must be non-empty, and at least one of q, cid or nicks must be set; the other fields
// are sent only when non-empty.
struct Tb_Items_Cond {
    std::string pid;
    std::string url;
    std::string q;
    std::string nicks;
    std::string cid;
    std::string start_price;
    std::string end_price;
    std::string page_no;
    std::string order_by;
};

// One shop item; also the record of element names. Key field: title.
struct Tb_Items_Info {
    std::string cid;
    std::string num;
    // Read from inside the item's "location" child, as is state.
    std::string city;
    std::string desc;
    std::string nick;
    std::string state;
    std::string title;
    std::string type;
    std::string is_ex;
    std::string is_3D;
    std::string price;
    std::string props;
    // Holds the same value in every filled row, the root's "total_results", and any element name
    // given for it is ignored.
    std::string total_results;
    std::string volume;
    std::string ems_fee;
    std::string num_iid;
    std::string pic_url;
    // Requested in "fields=" but never filled, so it stays empty in every row.
    std::string location;
    std::string modified;
    std::string post_fee;
    std::string list_time;
    std::string is_taobao;
    std::string is_timing;
    std::string input_str;
    std::string detail_url;
    std::string input_pids;
    std::string is_virtual;
    std::string postage_id;
    std::string valid_thru;
    std::string one_station;
    std::string delist_time;
    std::string seller_cids;
    std::string express_fee;
    std::string has_invoice;
    std::string has_showcase;
    std::string stuff_status;
    std::string has_discount;
    std::string has_warranty;
    std::string auction_point;
    std::string freight_payer;
    std::string property_alias;
    std::string approve_status;
};

using ATb_Items_Info = std::array<Tb_Items_Info, 41>;

template <>
struct RecordFields<Tb_Items_Info> {
    using R = Tb_Items_Info;
    // These names become the default element names. city, state, total_results and location are
    // matched by these exact strings, so renaming one changes where it is read.
    static constexpr std::array<FieldRef<R>, 42> fields{{
        {"cid", &R::cid}, {"num", &R::num}, {"city", &R::city}, {"desc", &R::desc}, {"nick", &R::nick},
        {"state", &R::state}, {"title", &R::title}, {"type", &R::type}, {"is_ex", &R::is_ex},
        {"is_3D", &R::is_3D}, {"price", &R::price}, {"props", &R::props}, {"total_results", &R::total_results},
        {"volume", &R::volume}, {"ems_fee", &R::ems_fee}, {"num_iid", &R::num_iid}, {"pic_url", &R::pic_url},
        {"location", &R::location}, {"modified", &R::modified}, {"post_fee", &R::post_fee},
        {"list_time", &R::list_time}, {"is_taobao", &R::is_taobao}, {"is_timing", &R::is_timing},
        {"input_str", &R::input_str}, {"detail_url", &R::detail_url}, {"input_pids", &R::input_pids},
        {"is_virtual", &R::is_virtual}, {"postage_id", &R::postage_id}, {"valid_thru", &R::valid_thru},
        {"one_station", &R::one_station}, {"delist_time", &R::delist_time}, {"seller_cids", &R::seller_cids},
        {"express_fee", &R::express_fee}, {"has_invoice", &R::has_invoice}, {"has_showcase", &R::has_showcase},
        {"stuff_status", &R::stuff_status}, {"has_discount", &R::has_discount},
        {"has_warranty", &R::has_warranty}, {"auction_point", &R::auction_point},
        {"freight_payer", &R::freight_payer}, {"property_alias", &R::property_alias},
        {"approve_status", &R::approve_status},
    }};
};

// A seller's (or a query's) ordinary items: "taobao/tb_items.php".
class TTaobao_Items final : public ServiceClient<Tb_Items_Cond, Tb_Items_Info, 41> {
public:
    explicit TTaobao_Items(ServiceOptions options = {});
};

}  // namespace selvane
