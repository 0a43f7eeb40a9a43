#pragma once
#include "service/taobao_itemcats.h"

#include <string>

namespace selvane {

// The children of a category ("0" for the top level).
Tb_Itemcats_Cond BuildChildCategoriesCond(const std::string &parentCid, const std::string &baseUrl,
                                          const std::string &pid);
// The categories of a comma-separated list of numbers.
Tb_Itemcats_Cond BuildListedCategoriesCond(const std::string &cids, const std::string &baseUrl,
                                           const std::string &pid);

}  // namespace selvane
