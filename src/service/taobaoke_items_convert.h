#pragma once
#include "service/taobaoke_items.h"

namespace selvane {

struct Tbk_Items_Convert_Cond {
    std::string pid;
    std::string url;
    std::string num_iids;
};

// A converted item has the shape of an affiliate item. Key field: click_url.
using Tbk_Items_Convert_Info = Tbk_Items_Info;
using ATbk_Items_Convert_Info = std::array<Tbk_Items_Convert_Info, 64>;

// Item numbers to affiliate click URLs: "taobao/tbk_items_convert.php".
class TTaobaoke_Items_Convert final : public ServiceClient<Tbk_Items_Convert_Cond, Tbk_Items_Convert_Info, 64> {
public:
    explicit TTaobaoke_Items_Convert(ServiceOptions options = {});
};

}  // namespace selvane
