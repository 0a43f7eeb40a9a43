// Each client's request line, checked on the wire against a loopback server.
#include "canned_server.h"
#include "sellers/shop_requests.h"
#include "service/signing.h"
#include "service/taobao_itemcats.h"
#include "service/taobao_items.h"
#include "service/taobaoke_items.h"
#include "service/taobaoke_items_convert.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

constexpr char kPid[] = "mm_1_2_3";
constexpr char kStamp[] = "1300000000";  // trailing zeros: the reversed stamp starts with them
// This is the field list every item query sends first; the search and convert clients both use it.
const std::string kItemFields =
    "fields=nick,title,price,pic_url,num_iid,click_url,commission,commission_num,commission_rate,"
    "commission_volume,shop_click_url,seller_credit_score,item_location,volume";
const std::string kItemReply = "<r><total_results>0</total_results><taobaoke_items/></r>";

// Pins the clock so that the stamp, and so the signature, is the same on every run.
ServiceOptions FixedStamp()
{
    ServiceOptions options;
    options.stamp = [] { return 1300000000; };
    return options;
}

// Builds the common end of each request: stamp, pid, then a sign computed over the pid, the stamp
// and the condition values joined in the client's own signing order.
std::string Tail(const std::string &signedValues)
{
    return std::string("&stamp=") + kStamp + "&pid=" + kPid + "&sign=" + SignRequest(kPid, kStamp, signedValues);
}

struct ItemSearchCase {
    const char *name;
    Tbk_Items_Cond cond;
    std::string query;  // what follows the field list, up to "&stamp="
    // These are the values concatenated for the signature, which need not follow the query order.
    std::string signedValues;
};

TEST(ClientUrl, ItemSearch)
{
    test::CannedServer server;
    server.Reply(200, kItemReply);
    const std::string url = server.base() + "taobao/tbk_items.php";

    Tbk_Items_Cond full;
    full.cid = "50010850";
    full.area = "江苏,浙江,上海";
    full.sort = "price_asc";
    full.keyword = "连衣裙 a";
    full.start_price = "10";
    full.end_price = "200";
    full.page_no = "3";
    full.start_credit = "4heart";
    full.end_credit = "5goldencrown";
    full.guarantee = "true";
    full.auto_send = "x";
    full.start_commissionNum = "1";
    full.end_commissionNum = "2";
    full.start_commissionRate = "3";
    full.end_commissionRate = "4";

    // The first case shows that an empty keyword still goes on the wire. The second shows that a
    // keyword equal to the word keyword is dropped from the query yet kept in the signed text. The
    // third shows the signed order: cid, area, sort, keyword, page, auto_send, end_price,
    // guarantee, end_credit, start_price, start_credit, then commission bounds as end num 2, end
    // rate 4, start num 1, start rate 3, giving the tail 2413.
    const ItemSearchCase cases[] = {
        {"empty keyword is sent empty", {.cid = "16", .keyword = "", .page_no = "2"}, "&cid=16&keyword=&page_no=2", "162"},
        {"the word keyword is signed but not sent", {.cid = "16", .keyword = "keyword"}, "&cid=16", "16keyword"},
        {"every parameter",
         full,
         "&cid=50010850&auto_send=x&area=" + PercentEncode("江苏,浙江,上海")
             + "&sort=price_asc&start_commissionNum=1&end_commissionNum=2&start_commissionRate=3"
               "&end_commissionRate=4&keyword="
             + PercentEncode("连衣裙 a")
             + "&start_price=10&end_price=200&page_no=3&start_credit=4heart&end_credit=5goldencrown&guarantee=true",
         "50010850江苏,浙江,上海price_asc连衣裙 a3x200true5goldencrown104heart2413"},
    };
    for (const auto &c : cases) {
        // Each case gets a fresh client but shares the server, so targets().back() is the request
        // just made.
        Tbk_Items_Cond cond = c.cond;
        cond.pid = kPid;
        cond.url = url;
        TTaobaoke_Items client(FixedStamp());
        const ATbk_Items_Info *rows = nullptr;
        ASSERT_TRUE(client.Query(cond, {}, rows)) << c.name;
        EXPECT_EQ(server.targets().back(), "/taobao/tbk_items.php?" + kItemFields + c.query + Tail(c.signedValues))
            << c.name;
    }
    // Shows that a comma inside a value is encoded too. The first two characters are six UTF-8
    // bytes, or 18 encoded characters, so the comma's %2C starts at offset 18.
    EXPECT_EQ(PercentEncode("江苏,浙江,上海").substr(18, 3), "%2C");
}

TEST(ClientUrl, CategoriesByParent)
{
    test::CannedServer server;
    server.Reply(200, "<r><item_cats/></r>");
    TTaobao_Itemcats client(FixedStamp());
    const ATb_Itemcats_Info *rows = nullptr;
    // The condition is given by position: pid, url, an empty third field, then parent_cid 0. Only
    // the parent id is sent and signed.
    ASSERT_TRUE(client.Query({kPid, server.base() + "taobao/tb_itemcats.php", "", "0"}, {}, rows));
    EXPECT_EQ(server.targets().back(),
              "/taobao/tb_itemcats.php?fields=cid,name,status,is_parent,sort_order,parent_cid&parent_cid=0" + Tail("0"));
}

TEST(ClientUrl, ShopItemsSendDescAsNoAndEncodeTheNick)
{
    test::CannedServer server;
    server.Reply(200, "<r><items/></r>");
    TTaobao_Items client(FixedStamp());
    const ATb_Items_Info *rows = nullptr;
    // BuildShopCond sets the nick, page 1 and ordering by volume. The field list asks for no where
    // the description is read, and every byte of the nick is percent-encoded, including the plain
    // letter A as %41.
    ASSERT_TRUE(client.Query(BuildShopCond("小店A", 1, server.base(), kPid), ShopFieldNames(), rows));
    EXPECT_EQ(server.targets().back(),
              "/taobao/tb_items.php?fields=volume,cid,num,no,nick,title,type,is_ex,is_3D,price,props,ems_fee,num_iid,"
              "pic_url,location,modified,post_fee,list_time,is_taobao,is_timing,input_str,detail_url,input_pids,"
              "is_virtual,postage_id,valid_thru,one_station,delist_time,seller_cids,express_fee,has_invoice,"
              "has_showcase,stuff_status,has_discount,has_warranty,auction_point,freight_payer,property_alias,"
              "approve_status&nicks=%E5%B0%8F%E5%BA%97%41&page_no=1&order_by=volume"
                  + Tail("小店A1volume"));
}

TEST(ClientUrl, ConversionSendsNumbersAfterThePidWithTheFinalComma)
{
    test::CannedServer server;
    server.Reply(200, kItemReply);
    TTaobaoke_Items_Convert client(FixedStamp());
    const ATbk_Items_Convert_Info *rows = nullptr;
    // Unlike the search client, this request puts stamp and pid before num_iids. It keeps the
    // trailing comma BuildConvertCond appends, sends the commas unencoded and signs the list
    // exactly as sent.
    ASSERT_TRUE(client.Query(BuildConvertCond({"11", "22", "33"}, server.base(), kPid), {}, rows));
    EXPECT_EQ(server.targets().back(), "/taobao/tbk_items_convert.php?" + kItemFields + "&stamp=" + kStamp + "&pid="
                                           + kPid + "&num_iids=11,22,33,&sign=" + SignRequest(kPid, kStamp, "11,22,33,"));
}

TEST(ClientUrl, IncompleteConditionsSendNothing)
{
    test::CannedServer server;
    server.Reply(200, kItemReply);
    const std::string base = server.base();
    const ATbk_Items_Info *items = nullptr;
    const ATb_Itemcats_Info *cats = nullptr;
    const ATb_Items_Info *shop = nullptr;
    const ATbk_Items_Convert_Info *converted = nullptr;

    // Each query lacks one thing it needs: a cid, a pid, a url, a parent id, a nick or the id
    // list. All of them fail before any request reaches the server, and the search client's output
    // pointer stays null.
    EXPECT_FALSE(TTaobaoke_Items().Query({.pid = kPid, .url = base + "x"}, {}, items));
    EXPECT_FALSE(TTaobaoke_Items().Query({.cid = "1", .pid = "", .url = base + "x"}, {}, items));
    EXPECT_FALSE(TTaobaoke_Items().Query({.cid = "1", .pid = kPid, .url = ""}, {}, items));
    EXPECT_FALSE(TTaobao_Itemcats().Query({kPid, base + "x", "", ""}, {}, cats));
    EXPECT_FALSE(TTaobao_Items().Query({.pid = kPid, .url = base + "x", .page_no = "1"}, {}, shop));
    EXPECT_FALSE(TTaobaoke_Items_Convert().Query({kPid, base + "x", ""}, {}, converted));
    EXPECT_TRUE(server.targets().empty());
    EXPECT_EQ(items, nullptr);
}

}  // namespace
}  // namespace selvane
