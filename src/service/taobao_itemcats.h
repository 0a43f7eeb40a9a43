/*
 * Declares the category client with its conditions and its row record, which also carries the
 * element names passed to Query, plus the field table that lets code walk that record.
 */
#pragma once
#include "service/record_fields.h"
#include "service/service_client.h"

#include <array>
#include <string>

namespace selvane {

// pid and url must both be non-empty; url is the full script address the request is built on.
struct Tb_Itemcats_Cond {
    std::string pid;
    std::string url;
    std::string cids;
    std::string parent_cid;
};

// One category; also the record of element names. Key field: cid.
struct Tb_Itemcats_Info {
    std::string cid;
    std::string name;
    std::string status;
    std::string is_parent;
    std::string sort_order;
    std::string parent_cid;
};

using ATb_Itemcats_Info = std::array<Tb_Itemcats_Info, 101>;

template <>
struct RecordFields<Tb_Itemcats_Info> {
    using R = Tb_Itemcats_Info;
    static constexpr std::array<FieldRef<R>, 6> fields{{
        {"cid", &R::cid},
        {"name", &R::name},
        {"status", &R::status},
        {"is_parent", &R::is_parent},
        {"sort_order", &R::sort_order},
        {"parent_cid", &R::parent_cid},
    }};
};

// Categories by parent or by number: "taobao/tb_itemcats.php".
class TTaobao_Itemcats final : public ServiceClient<Tb_Itemcats_Cond, Tb_Itemcats_Info, 101> {
public:
    explicit TTaobao_Itemcats(ServiceOptions options = {});
};

}  // namespace selvane
