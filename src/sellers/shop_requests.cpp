/*
 * Builds the shop view's two service requests: one page of a seller's items ordered by volume, and
 * the conversion of a page's item numbers into click URLs. Each request URL is the base URL
 * followed by its endpoint path, and both requests carry the pid.
 */
#include "sellers/shop_requests.h"

#include "service/endpoints.h"

namespace selvane {

Tb_Items_Cond BuildShopCond(const std::string &nick, int page, const std::string &baseUrl, const std::string &pid)
{
    Tb_Items_Cond cond;
    cond.pid = pid;
    cond.url = baseUrl + std::string(endpoints::kShopItems);
    cond.nicks = nick;
    cond.page_no = std::to_string(page);
    cond.order_by = "volume";
    return cond;
}

Tb_Items_Info ShopFieldNames()
{
    Tb_Items_Info names;
    names.desc = "no";
    return names;
}

std::string JoinNumIids(const std::vector<std::string> &numIids)
{
    std::string joined;
    for (const std::string &numIid : numIids)
        joined += numIid + ',';
    return joined;
}

Tbk_Items_Convert_Cond BuildConvertCond(const std::vector<std::string> &numIids, const std::string &baseUrl,
                                        const std::string &pid)
{
    Tbk_Items_Convert_Cond cond;
    cond.pid = pid;
    cond.url = baseUrl + std::string(endpoints::kLinkConversion);
    cond.num_iids = JoinNumIids(numIids);
    return cond;
}

}  // namespace selvane
