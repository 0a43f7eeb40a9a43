#pragma once
#include "service/record_fields.h"
#include "service/service_client.h"

#include <array>
#include <string>

namespace selvane {

// Conditions of an affiliate item search, named after their query keys.
struct Tbk_Items_Cond {
    std::string cid;
    std::string pid;
    std::string auto_send;
    std::string area;
    std::string url;
    std::string sort;
    std::string start_commissionNum;
    std::string end_commissionNum;
    std::string start_commissionRate;
    std::string end_commissionRate;
    std::string keyword;
    std::string start_price;
    std::string end_price;
    std::string page_no;
    std::string start_credit;
    std::string end_credit;
    std::string guarantee;
};

// One affiliate item; also the record of element names. Key field: title.
struct Tbk_Items_Info {
    std::string nick;
    std::string title;
    std::string price;
    std::string total_results;
    std::string pic_url;
    std::string num_iid;
    std::string click_url;
    std::string commission;
    std::string commission_num;
    std::string commission_rate;
    std::string commission_volume;
    std::string shop_click_url;
    std::string seller_credit_score;
    std::string item_location;
    std::string volume;
};

using ATbk_Items_Info = std::array<Tbk_Items_Info, 64>;

template <>
struct RecordFields<Tbk_Items_Info> {
    using R = Tbk_Items_Info;
    static constexpr std::array<FieldRef<R>, 15> fields{{
        {"nick", &R::nick},
        {"title", &R::title},
        {"price", &R::price},
        {"total_results", &R::total_results},
        {"pic_url", &R::pic_url},
        {"num_iid", &R::num_iid},
        {"click_url", &R::click_url},
        {"commission", &R::commission},
        {"commission_num", &R::commission_num},
        {"commission_rate", &R::commission_rate},
        {"commission_volume", &R::commission_volume},
        {"shop_click_url", &R::shop_click_url},
        {"seller_credit_score", &R::seller_credit_score},
        {"item_location", &R::item_location},
        {"volume", &R::volume},
    }};
};

// Affiliate item search: "taobao/tbk_items.php".
class TTaobaoke_Items final : public ServiceClient<Tbk_Items_Cond, Tbk_Items_Info, 64> {
public:
    explicit TTaobaoke_Items(ServiceOptions options = {});
};

// The rows and element names shared with the link conversion client, whose rows have the same shape.
extern const std::array<RowField<Tbk_Items_Info>, 15> kAffiliateItemRowFields;
extern const std::array<std::string Tbk_Items_Info::*, 14> kAffiliateItemListedFields;

}  // namespace selvane
