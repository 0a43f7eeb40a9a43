/*
 * Builds the category lookup requests. Both start from BaseCond's endpoint URL and pid, and they
 * differ only in whether parent_cid or cids is set.
 */
#include "categories/category_requests.h"

#include "service/endpoints.h"

namespace selvane {
namespace {

Tb_Itemcats_Cond BaseCond(const std::string &baseUrl, const std::string &pid)
{
    Tb_Itemcats_Cond cond;
    cond.pid = pid;
    cond.url = baseUrl + std::string(endpoints::kItemCategories);
    return cond;
}

}  // namespace

Tb_Itemcats_Cond BuildChildCategoriesCond(const std::string &parentCid, const std::string &baseUrl,
                                          const std::string &pid)
{
    Tb_Itemcats_Cond cond = BaseCond(baseUrl, pid);
    // Only parent_cid is set, so the request asks for that category's children and leaves cids
    // empty.
    cond.parent_cid = parentCid;
    return cond;
}

Tb_Itemcats_Cond BuildListedCategoriesCond(const std::string &cids, const std::string &baseUrl,
                                           const std::string &pid)
{
    Tb_Itemcats_Cond cond = BaseCond(baseUrl, pid);
    cond.cids = cids;
    return cond;
}

}  // namespace selvane
