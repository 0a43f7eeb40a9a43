/*
 * Builds the fixed inputs of the item search benchmarks: one condition set with every search field
 * filled, and a reply document of any number of rows in the service's XML form. Each row's text is
 * cycled from four-entry tables by its index and its numbers are derived from the index, so rows
 * differ yet come out the same on every run.
 */
#include "item_search_data.h"

#include "service/endpoints.h"
#include "service/fixed_tables.h"

#include <array>

namespace selvane::bench {

Tbk_Items_Cond FullItemSearchCond(const std::string &baseUrl)
{
    // Designated initializers must name members in the declaration order of Tbk_Items_Cond, and
    // any member left out keeps its default initializer; the indexes used need AreaValues,
    // SortKeys and CreditLevels to hold at least 2, 1 and 20 entries.
    return {
        .cid = "50010850",
        .pid = "mm_10000001_0_0",
        .auto_send = "true",
        .area = std::string(AreaValues[1].value),
        .url = baseUrl + std::string(endpoints::kItemSearch),
        .sort = std::string(SortKeys[0]),
        .start_commissionNum = "10",
        .end_commissionNum = "5000",
        .start_commissionRate = "500",
        .end_commissionRate = "5000",
        .keyword = "雪纺连衣裙 夏季",
        .start_price = "50",
        .end_price = "300",
        .page_no = "2",
        .start_credit = std::string(CreditLevels[4]),
        .end_credit = std::string(CreditLevels[19]),
        .guarantee = "true",
    };
}

std::string ItemReply(int rows)
{
    // Row i takes entry i % 4 of each of these tables, so rows 0, 4, 8 and so on share a nick, a
    // title and a place.
    static constexpr std::array<const char *, 4> kNicks{"韩都衣舍旗舰店", "小鱼家的衣橱", "裂帛官方旗舰店", "茵曼女装"};
    // The tags are written as entities, so after XML parsing each title's text holds literal span
    // markup rather than child elements.
    static constexpr std::array<const char *, 4> kTitles{
        "2024夏季新款&lt;span class=H&gt;雪纺连衣裙&lt;/span&gt;女韩版修身显瘦中长款",
        "碎花&lt;span class=H&gt;雪纺连衣裙&lt;/span&gt;&lt;span class=H&gt;夏季&lt;/span&gt;波西米亚长裙",
        "&lt;span class=H&gt;夏季&lt;/span&gt;新品民族风刺绣&lt;span class=H&gt;雪纺连衣裙&lt;/span&gt;",
        "棉麻拼接&lt;span class=H&gt;雪纺连衣裙&lt;/span&gt;宽松大码文艺范",
    };
    static constexpr std::array<const char *, 4> kPlaces{"浙江 杭州", "山东 济南", "北京", "广东 广州"};

    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<taobaoke_items_get_response>\n"
                      "  <total_results>1287</total_results>\n  <taobaoke_items>\n";
    for (int i = 0; i < rows; ++i) {
        // The index appended to each title makes every title distinct; the last row of a 64-row
        // reply ends its title in 63.
        const std::string n = std::to_string(i);
        // Row 5, for example: num_iid 36918425310 + 7919 * 5 = 36918464905, and price 59 + 15 =
        // 74, written 74.00.
        const std::string iid = std::to_string(36918425310LL + 7919LL * i);
        const std::string price = std::to_string(59 + 3 * i) + ".00";
        xml += "    <taobaoke_item>\n"
               "      <nick>" + std::string(kNicks[i % 4]) + "</nick>\n"
               "      <title>" + std::string(kTitles[i % 4]) + n + "</title>\n"
               "      <price>" + price + "</price>\n"
               "      <pic_url>http://img0" + std::to_string(1 + i % 4) + ".taobaocdn.com/bao/uploaded/i"
               + std::to_string(1 + i % 4) + "/T1x7hXXmXaXXXXXXXX_!!" + iid + ".jpg</pic_url>\n"
               "      <num_iid>" + iid + "</num_iid>\n"
               "      <click_url>http://s.click.taobao.com/t_8?e=7HZ6jHSTbIWzD0Cj8Vl3Hw%3D%3D" + n
               + "&amp;p=mm_10000001_0_0</click_url>\n"
               "      <commission>" + std::to_string(3 + i % 9) + ".40</commission>\n"
               "      <commission_num>" + std::to_string(17 * i + 5) + "</commission_num>\n"
               "      <commission_rate>" + std::to_string(300 + 50 * (i % 8)) + ".00</commission_rate>\n"
               "      <commission_volume>" + std::to_string(40 * i + 12) + ".80</commission_volume>\n"
               "      <shop_click_url>http://s.click.taobao.com/t_9?e=7HZ5x%2BOzdswsVvyc5Jts" + n
               + "&amp;p=mm_10000001_0_0</shop_click_url>\n"
               "      <seller_credit_score>" + std::to_string(1 + i % 20) + "</seller_credit_score>\n"
               "      <item_location>" + std::string(kPlaces[i % 4]) + "</item_location>\n"
               "      <volume>" + std::to_string(4821 - 61 * i) + "</volume>\n"
               "    </taobaoke_item>\n";
    }
    // With rows of zero or less the loop is skipped, and the reply holds only the total and an
    // empty item list.
    return xml + "  </taobaoke_items>\n</taobaoke_items_get_response>\n";
}

}  // namespace selvane::bench
