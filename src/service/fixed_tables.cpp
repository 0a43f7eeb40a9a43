/*
 * Fixed option tables for search forms, each indexed by the position of the chosen box entry, with
 * every value a string view into static text that can go straight into a condition field.
 */
#include "service/fixed_tables.h"

namespace selvane {

// Index k of the sort box maps to SortKeys[k], so the box and this array must keep the same order.
const std::array<std::string_view, 5> SortKeys{
    "commissionVolume_desc", "price_asc", "price_desc", "credit_desc", "commissionNum_desc",
};

// Entry 0 has an empty value, which the affiliate client's WhenNonEmpty rule leaves out of the
// query. Group entries join several names with commas into one value, which that client
// percent-encodes byte by byte, commas included.
const std::array<AreaEntry, 63> AreaValues{{
    {"所有地区", ""},
    {"江浙沪", "江苏,浙江,上海"},
    {"珠三角", "广州,深圳,中山,珠海,佛山,东莞,惠州"},
    {"港澳台", "香港,澳门,台湾"},
    {"海外", "美国,英国,法国,瑞士,澳洲,新西兰,加拿大,奥地利,韩国,日本,德国,意大利,西班牙,俄罗斯,泰国,印度,荷兰,新加坡,其它国家"},
    {"北京", "北京"}, {"香港", "香港"}, {"上海", "上海"}, {"杭州", "杭州"}, {"广州", "广州"},
    {"深圳", "深圳"}, {"南京", "南京"}, {"武汉", "武汉"}, {"天津", "天津"}, {"成都", "成都"},
    {"哈尔滨", "哈尔滨"}, {"重庆", "重庆"}, {"宁波", "宁波"}, {"无锡", "无锡"}, {"济南", "济南"},
    {"苏州", "苏州"}, {"温州", "温州"}, {"青岛", "青岛"}, {"沈阳", "沈阳"}, {"福州", "福州"},
    {"西安", "西安"}, {"长沙", "长沙"}, {"合肥", "合肥"}, {"南宁", "南宁"}, {"南昌", "南昌"},
    {"郑州", "郑州"}, {"厦门", "厦门"}, {"大连", "大连"}, {"常州", "常州"}, {"石家庄", "石家庄"},
    {"东莞", "东莞"}, {"安徽", "安徽"}, {"福建", "福建"}, {"甘肃", "甘肃"}, {"广东", "广东"},
    {"广西", "广西"}, {"贵州", "贵州"}, {"海南", "海南"}, {"河北", "河北"}, {"黑龙江", "黑龙江"},
    {"河南", "河南"}, {"湖北", "湖北"}, {"湖南", "湖南"}, {"江苏", "江苏"}, {"江西", "江西"},
    {"吉林", "吉林"}, {"辽宁", "辽宁"}, {"内蒙古", "内蒙古"}, {"宁夏", "宁夏"}, {"青海", "青海"},
    {"山东", "山东"}, {"山西", "山西"}, {"陕西", "陕西"}, {"四川", "四川"}, {"新疆", "新疆"},
    {"西藏", "西藏"}, {"云南", "云南"}, {"浙江", "浙江"},
}};

const std::array<std::string_view, 20> CreditLevels{
    "1heart", "2heart", "3heart", "4heart", "5heart",
    "1diamond", "2diamond", "3diamond", "4diamond", "5diamond",
    "1crown", "2crown", "3crown", "4crown", "5crown",
    "1goldencrown", "2goldencrown", "3goldencrown", "4goldencrown", "5goldencrown",
};

// Parallel to CreditLevels: a credit score of 6 gives index 5, "s_blue_1.gif", beside
// CreditLevels[5], "1diamond".
const std::array<std::string_view, 20> CreditImageNames{
    "b_red_1.gif", "b_red_2.gif", "b_red_3.gif", "b_red_4.gif", "b_red_5.gif",
    "s_blue_1.gif", "s_blue_2.gif", "s_blue_3.gif", "s_blue_4.gif", "s_blue_5.gif",
    "s_cap_1.gif", "s_cap_2.gif", "s_cap_3.gif", "s_cap_4.gif", "s_cap_5.gif",
    "s_crown_1.gif", "s_crown_2.gif", "s_crown_3.gif", "s_crown_4.gif", "s_crown_5.gif",
};

}  // namespace selvane
