#pragma once
#include "service/taobao_items.h"
#include "service/taobaoke_items_convert.h"

#include <string>
#include <vector>

namespace selvane {

// One page of a seller's shop, in the service's sales order.
Tb_Items_Cond BuildShopCond(const std::string &nick, int page, const std::string &baseUrl, const std::string &pid);

// Element names of the shop request: all defaults except "no" in place of "desc",
// so that item descriptions are not sent.
Tb_Items_Info ShopFieldNames();

// Each item number followed by ",", the last one too.
std::string JoinNumIids(const std::vector<std::string> &numIids);

Tbk_Items_Convert_Cond BuildConvertCond(const std::vector<std::string> &numIids, const std::string &baseUrl,
                                        const std::string &pid);

}  // namespace selvane
