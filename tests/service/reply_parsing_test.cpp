// How replies fill (or leave alone) a client's row table.
#include "canned_server.h"
#include "service/taobao_itemcats.h"
#include "service/taobao_items.h"
#include "service/taobaoke_items.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

// Builds one item element. Every item carries a nick, so an empty row shows only through its
// title.
std::string Item(const std::string &title, const std::string &extra = "")
{
    return "<taobaoke_item><title>" + title + "</title><nick>n</nick>" + extra + "</taobaoke_item>";
}

// Wraps items in a full reply. The total_results element is the marker whose presence decides
// whether the table is touched, and callers can replace it or leave it out.
std::string ItemReply(const std::string &items, const std::string &total = "<total_results>2</total_results>")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<taobaoke_items_get_response>\n  " + total
        + "\n  <taobaoke_items>\n" + items + "\n  </taobaoke_items>\n</taobaoke_items_get_response>";
}

class ItemSearchReply : public ::testing::Test {
protected:
    // Resets the output pointer before each query, so a failing query can be seen to leave it
    // null.
    bool Query(int status, const std::string &body)
    {
        server.Reply(status, body);
        rows = nullptr;
        return client.Query(cond, {}, rows);
    }
    // Fills the table with two known rows.
    void Prime()
    {
        ASSERT_TRUE(Query(200, ItemReply(Item("old1") + Item("old2"))));
    }
    // Collects the titles and trims trailing empty ones, since the table's unused rows read empty.
    // What remains are the rows in use.
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const auto &row : client.rows())
            titles.push_back(row.title);
        while (!titles.empty() && titles.back().empty())
            titles.pop_back();
        return titles;
    }

    test::CannedServer server;
    // A short read timeout and a 64 KiB body cap make the slow-server and oversized cases fail
    // quickly.
    TTaobaoke_Items client{[] {
        ServiceOptions options;
        options.http.readTimeoutMs = 1000;
        options.http.maxBodyBytes = 64 * 1024;
        return options;
    }()};
    Tbk_Items_Cond cond{.cid = "1", .pid = "mm_1_2_3", .url = server.base() + "taobao/tbk_items.php"};
    const ATbk_Items_Info *rows = nullptr;
};

TEST_F(ItemSearchReply, FailuresBeforeTheMarkerLeaveTheTableAlone)
{
    // Each reply fails before the total marker is read: an error status with a valid body, empty
    // bodies, text that is not XML, a truncated document, a list without a total, and a body past
    // the 64 KiB cap. None of them changes the primed rows.
    const std::pair<int, std::string> cases[] = {
        {500, ItemReply(Item("a"))},
        {404, ""},
        {200, ""},
        {200, "not xml"},
        {200, "<r><total_results>1</total_results><taobaoke_items>"},
        {200, "<r><taobaoke_items>" + Item("a") + "</taobaoke_items></r>"},  // no marker
        {200, ItemReply(std::string(70000, ' ') + Item("a"))},               // past the size cap
    };
    for (const auto &[status, body] : cases) {
        Prime();
        EXPECT_FALSE(Query(status, body)) << status << ' ' << body.substr(0, 60);
        EXPECT_EQ(rows, nullptr);
        EXPECT_EQ(Titles(), (std::vector<std::string>{"old1", "old2"}));
    }
}

TEST_F(ItemSearchReply, NoConnectionOrSilentServerFails)
{
    Prime();
    // The reply is held back 2.5 seconds, past the 1 second read timeout.
    server.Reply(200, ItemReply(Item("late")), std::chrono::milliseconds(2500));
    EXPECT_FALSE(client.Query(cond, {}, rows));

    // No service listens on this port, so no connection is made and the query fails without
    // touching the rows.
    cond.url = "http://127.0.0.1:1/taobao/tbk_items.php";
    EXPECT_FALSE(client.Query(cond, {}, rows));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"old1", "old2"}));
}

TEST_F(ItemSearchReply, MarkerWithoutItemsEmptiesTheTable)
{
    // Both a marker with an empty list and a marker with no list at all succeed and clear every
    // row. total_results is left empty even in row 0, because the total is stored only in filled
    // rows.
    for (const std::string &body : {ItemReply(""), std::string("<r><total_results>5</total_results></r>")}) {
        Prime();
        ASSERT_TRUE(Query(200, body));
        ASSERT_EQ(rows, &client.rows());
        EXPECT_TRUE(Titles().empty());
        EXPECT_EQ((*rows)[0].total_results, "");
    }
}

TEST_F(ItemSearchReply, RowsTakeTheirFieldsAndTheTotal)
{
    // CDATA content is taken literally, character and entity references are decoded, and an empty
    // element reads empty. An element named other still yields a row, so any child of the list
    // counts as an item.
    ASSERT_TRUE(Query(200, ItemReply(Item("<![CDATA[<b>bold</b>]]>", "<price>1.50</price><volume/>")
                                  + Item("plain &lt;&#x4E2D;&gt;") + "<other><title>third</title></other>",
                                  "<total_results>123</total_results>")));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"<b>bold</b>", "plain <中>", "third"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((*rows)[i].total_results, "123");
    EXPECT_EQ((*rows)[0].price, "1.50");
    EXPECT_EQ((*rows)[0].volume, "");
    EXPECT_EQ((*rows)[1].price, "");  // missing element
    EXPECT_EQ((*rows)[2].nick, "");
}

TEST_F(ItemSearchReply, ElementContentFailsWithTheEarlierRowsFilled)
{
    // A child element inside a field, or text mixed with CDATA, fails the reply. Rows parsed
    // before the bad item stay filled, and the rows after it, including old2, are cleared.
    const std::string cases[] = {
        ItemReply(Item("one") + Item("<i>two</i>") + Item("three")),
        ItemReply(Item("one") + Item("a<![CDATA[b]]>") + Item("three")),
    };
    for (const auto &body : cases) {
        Prime();
        EXPECT_FALSE(Query(200, body));
        EXPECT_EQ(rows, nullptr);
        EXPECT_EQ(Titles(), std::vector<std::string>{"one"});
    }
    Prime();
    // A total with element content fails after the table has been cleared, so even the item's row
    // is gone.
    EXPECT_FALSE(Query(200, ItemReply(Item("one"), "<total_results><n>1</n></total_results>")));
    EXPECT_TRUE(Titles().empty());
}

TEST_F(ItemSearchReply, RowsBeyondTheTableAreIgnored)
{
    // Seventy items overflow the 64-row table; the last six are dropped without failing the reply.
    std::string items;
    for (int i = 0; i < 70; ++i)
        items += Item("t" + std::to_string(i));
    ASSERT_TRUE(Query(200, ItemReply(items)));
    EXPECT_EQ(Titles().size(), 64u);
    EXPECT_EQ(Titles().back(), "t63");
}

TEST_F(ItemSearchReply, DocumentTypeDeclarationsExpandNothing)
{
    // Neither the internal nor the external entity declared in the DOCTYPE is expanded; references
    // to them stay as literal text in the titles.
    const std::string body = "<?xml version=\"1.0\"?>\n"
                             "<!DOCTYPE r [<!ENTITY x \"EXPANDED\"><!ENTITY ext SYSTEM \"file:///etc/passwd\">]>\n"
                             "<r><total_results>2</total_results><taobaoke_items>"
        + Item("a&x;b") + Item("&ext;") + "</taobaoke_items></r>";
    ASSERT_TRUE(Query(200, body));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"a&x;b", "&ext;"}));
}

TEST(ShopItemReply, CityAndStateComeFromTheLocationElement)
{
    test::CannedServer server;
    // The first item has a city both under location and directly in the item; only the one under
    // location is used.
    server.Reply(200, "<r><total_results>41</total_results><items>"
                      "<item><title>t1</title><no>desc text</no><location><city>杭州</city><state>浙江</state></location>"
                      "<city>wrong</city></item>"
                      "<item><title>t2</title><location/></item>"
                      "<item><title>t3</title></item></items></r>");
    TTaobao_Items client;
    Tb_Items_Info names;
    // Renames the desc field so it is read from the no element, while the other fields keep their
    // default names.
    names.desc = "no";
    const ATb_Items_Info *rows = nullptr;
    ASSERT_TRUE(client.Query({.pid = "mm_1_2_3", .url = server.base() + "x", .nicks = "n"}, names, rows));
    EXPECT_EQ((*rows)[0].city, "杭州");
    EXPECT_EQ((*rows)[0].state, "浙江");
    EXPECT_EQ((*rows)[0].desc, "desc text");
    EXPECT_EQ((*rows)[0].location, "");  // element content there, but never read
    EXPECT_EQ((*rows)[1].city, "");
    EXPECT_EQ((*rows)[2].state, "");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((*rows)[i].total_results, "41");
    // Three items fill rows 0 to 2, so row 3 stays empty.
    EXPECT_EQ((*rows)[3].title, "");
}

TEST(CategoryReply, MarkerIsTheListAndMissingElementsReadEmpty)
{
    test::CannedServer server;
    TTaobao_Itemcats client;
    const ATb_Itemcats_Info *rows = nullptr;
    const Tb_Itemcats_Cond cond{"mm_1_2_3", server.base() + "x", "", "0"};

    // Sixty categories fit in the table, and the sixty-first row stays empty.
    std::string cats;
    for (int i = 0; i < 60; ++i)
        cats += "<item_cat><cid>" + std::to_string(i + 1) + "</cid><name>c</name></item_cat>";
    server.Reply(200, "<r><item_cats>" + cats + "</item_cats></r>");
    ASSERT_TRUE(client.Query(cond, {}, rows));
    EXPECT_EQ((*rows)[59].cid, "60");
    EXPECT_EQ((*rows)[59].is_parent, "");
    EXPECT_EQ((*rows)[60].cid, "");

    // For categories the item_cats list itself is the marker, so a reply with only a total fails
    // and keeps the previous rows.
    server.Reply(200, "<r><total_results>1</total_results></r>");
    EXPECT_FALSE(client.Query(cond, {}, rows));
    EXPECT_EQ(client.rows()[59].cid, "60");
}

}  // namespace
}  // namespace selvane
