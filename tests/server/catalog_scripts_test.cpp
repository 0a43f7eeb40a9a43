// The category, shop item, link conversion and software information scripts against the catalog.
#include "service_fixture.h"

#include "categories/category_requests.h"
#include "sellers/shop_requests.h"
#include "server/category_tree.h"
#include "service/endpoints.h"
#include "service/taobao_itemcats.h"
#include "update/soft_info.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace selvane::test {
namespace {

// Helpers that query the running service the way the clients do and trim each reply to the rows it
// actually filled.
class CatalogScriptsTest : public ServiceTest {
protected:
    static std::vector<Tb_Itemcats_Info> Categories(const Tb_Itemcats_Cond &cond)
    {
        TTaobao_Itemcats client;
        const ATb_Itemcats_Info *rows = nullptr;
        // A failed query gives an empty vector, so callers see failure as "no rows".
        if (!client.Query(cond, {}, rows))
            return {};
        std::vector<Tb_Itemcats_Info> used;
        // Rows with an empty cid are unused slots of the reply and are dropped.
        for (const Tb_Itemcats_Info &row : *rows)
            if (!row.cid.empty())
                used.push_back(row);
        return used;
    }

    static std::vector<Tb_Items_Info> ShopPage(const std::string &nick, int page)
    {
        TTaobao_Items client;
        const ATb_Items_Info *rows = nullptr;
        // The shop condition is built from the nick, the page, the service's base address and the
        // fixture's pid, as a client would build it.
        if (!client.Query(BuildShopCond(nick, page, service->base(), kPid), ShopFieldNames(), rows))
            return {};
        std::vector<Tb_Items_Info> used;
        // Here unused rows are recognized by an empty title.
        for (const Tb_Items_Info &row : *rows)
            if (!row.title.empty())
                used.push_back(row);
        return used;
    }

    static std::vector<const ModelItem *> ItemsOf(const std::string &nick)
    {
        // This gives the expected shop order: highest volume first, with ties broken by ascending
        // item number through Select.
        return model->Select([&nick](const ModelItem &i) { return i.nick == nick; },
                             [](const ModelItem &a, const ModelItem &b) { return a.volume > b.volume; });
    }
};

TEST_F(CatalogScriptsTest, TopLevelCategoriesStartWithTheIconNamesInOrder)
{
    const auto rows = Categories(BuildChildCategoriesCond("0", service->base(), kPid));
    // The top level must hold more categories than there are icon names, but no more than 71.
    ASSERT_GT(rows.size(), CategoryIconNames.size());
    EXPECT_LE(rows.size(), 71u);
    for (std::size_t k = 0; k < CategoryIconNames.size(); ++k)
        EXPECT_EQ(rows[k].name, CategoryIconNames[k]) << k;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const bool hasChildren = !model->Children(std::stoll(rows[k].cid)).empty();
        // is_parent is a text field, "true" or "false", and must agree with whether the reference
        // has children under that cid.
        EXPECT_EQ(rows[k].is_parent, hasChildren ? "true" : "false") << rows[k].name;
        EXPECT_EQ(rows[k].parent_cid, "0");
        // sort_order is the 1-based position in the reply.
        EXPECT_EQ(rows[k].sort_order, std::to_string(k + 1));
        EXPECT_EQ(rows[k].status, "normal");
    }
}

TEST_F(CatalogScriptsTest, ChildrenAndListedCategoriesFollowTheCatalog)
{
    const ModelCategory &top = *model->Children(0).front();
    // Checks the first top-level category and then its first child, so two levels of the tree are
    // covered.
    for (const ModelCategory *parent : {&top, model->Children(top.cid).front()}) {
        std::vector<std::pair<std::string, std::string>> expected;
        for (const ModelCategory *child : model->Children(parent->cid))
            expected.emplace_back(std::to_string(child->cid), child->name);
        std::vector<std::pair<std::string, std::string>> answered;
        for (const Tb_Itemcats_Info &row :
             Categories(BuildChildCategoriesCond(std::to_string(parent->cid), service->base(), kPid))) {
            answered.emplace_back(row.cid, row.name);
            EXPECT_EQ(row.parent_cid, std::to_string(parent->cid));
        }
        EXPECT_EQ(answered, expected) << parent->name;
    }

    // Listed numbers come back in the order asked, unknown ones left out.
    const auto listed = Categories(BuildListedCategoriesCond("103,999999,101,", service->base(), kPid));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].cid, "103");
    EXPECT_EQ(listed[1].cid, "101");
}

TEST_F(CatalogScriptsTest, ShopPagesListTheSellersItemsBySalesWithTheirLocation)
{
    std::map<std::string, std::size_t> itemsPerNick;
    for (const ModelItem &item : model->items)
        ++itemsPerNick[item.nick];
    // Among shops of equal size, max_element returns the first in the map's order, so the choice
    // is repeatable.
    const std::string nick = std::max_element(itemsPerNick.begin(), itemsPerNick.end(), [](auto &a, auto &b) {
                                 return a.second < b.second;
                             })->first;
    const auto expected = ItemsOf(nick);
    ASSERT_GT(expected.size(), 40u) << "the biggest shop should run to a second page";

    for (const int page : {1, 2}) {
        const auto rows = ShopPage(nick, page);
        std::vector<std::string> numIids;
        for (const Tb_Items_Info &row : rows) {
            numIids.push_back(row.num_iid);
            EXPECT_EQ(row.nick, nick);
            // A nick's items share one seller row, so each row's location must equal that of the
            // first expected item.
            EXPECT_EQ(row.city, expected.front()->city);
            EXPECT_EQ(row.state, expected.front()->state);
            // The total is the seller's whole item count, not the size of the page.
            EXPECT_EQ(row.total_results, std::to_string(expected.size()));
            EXPECT_TRUE(row.desc.empty()) << "the shop view asks for \"no\" in place of \"desc\"";
            EXPECT_FALSE(row.list_time.empty());
            EXPECT_EQ(row.detail_url, Url("item/" + row.num_iid + ".html"));
        }
        // Page 2 must continue exactly where page 1 stopped in the reference order.
        EXPECT_EQ(numIids, PageNumIids(expected, page)) << "page " << page;
    }
}

TEST_F(CatalogScriptsTest, NicksThatDifferOnlyInLetterCaseAreDifferentShops)
{
    std::map<std::string, std::vector<std::string>> nicksByLowerCase;
    for (const ModelItem &item : model->items) {
        std::string lower = item.nick;
        // Only ASCII letters are folded, which is enough to find nicks that differ in letter case.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        auto &nicks = nicksByLowerCase[lower];
        if (std::find(nicks.begin(), nicks.end(), item.nick) == nicks.end())
            nicks.push_back(item.nick);
    }
    // The first group with exactly two spellings is taken as the pair to test.
    const auto twins = std::find_if(nicksByLowerCase.begin(), nicksByLowerCase.end(),
                                    [](auto &entry) { return entry.second.size() == 2; });
    ASSERT_NE(twins, nicksByLowerCase.end()) << "the catalog should hold nicks that differ only in case";
    for (const std::string &nick : twins->second) {
        const auto rows = ShopPage(nick, 1);
        ASSERT_FALSE(rows.empty()) << nick;
        // Each spelling must report only its own items, so matching nicks is case-sensitive.
        EXPECT_EQ(rows.front().total_results, std::to_string(ItemsOf(nick).size()));
        for (const Tb_Items_Info &row : rows)
            EXPECT_EQ(row.nick, nick);
    }
}

TEST_F(CatalogScriptsTest, ConversionAnswersTheKnownNumbersOfAMixedList)
{
    const std::vector<std::string> known{std::to_string(model->items[5].num_iid),
                                         std::to_string(model->items[0].num_iid),
                                         std::to_string(model->items[9].num_iid)};
    TTaobaoke_Items_Convert client;
    const ATbk_Items_Convert_Info *rows = nullptr;
    ASSERT_TRUE(client.Query(
        BuildConvertCond({known[0], "12", known[1], "999999999999", known[2]}, service->base(), kPid), {}, rows));
    std::vector<std::string> answered;
    for (const Tbk_Items_Convert_Info &row : *rows) {
        // The first row without a click URL ends the answer.
        if (row.click_url.empty())
            break;
        answered.push_back(row.num_iid);
        EXPECT_EQ(row.click_url, Url("item/" + row.num_iid + ".html?pid=" + kPid));
        // The total counts only the three numbers that were answered.
        EXPECT_EQ(row.total_results, "3");
    }
    EXPECT_EQ(answered, known);
}

TEST_F(CatalogScriptsTest, SoftwareInformationNamesTheClientsOwnVersion)
{
    SOFT_INFO info;
    ASSERT_TRUE(TOK().GetSoftInfo(Url(endpoints::kSoftInfo), kPid, info));
    EXPECT_EQ(info.version, "v1.0");
    EXPECT_FALSE(info.app_name.empty());
    EXPECT_TRUE(info.archive_url.empty());
    // An unknown pid gets the plain body "error".
    EXPECT_EQ(Fetch(Url(std::string(endpoints::kSoftInfo) + "?pid=nobody")).body, "error");
}

}  // namespace
}  // namespace selvane::test
