// The item search script against the catalog: filters, sort orders, paging and highlighting.
#include "service_fixture.h"

#include "service/endpoints.h"
#include "service/fixed_tables.h"
#include "service/taobaoke_items.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace selvane::test {
namespace {

using Pass = std::function<bool(const ModelItem &)>;
using Before = std::function<bool(const ModelItem &, const ModelItem &)>;

const Before kByCommissionVolume
    = [](const ModelItem &a, const ModelItem &b) { return a.commission_volume_cents > b.commission_volume_cents; };
const Pass kAll = [](const ModelItem &) { return true; };

bool HasWord(const std::string &title, std::string word)
{
    std::istringstream words(title);
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    for (std::string piece; words >> piece;)
        if (lower(piece) == lower(word))
            return true;
    return false;
}

std::string WithoutHighlight(std::string title)
{
    for (const std::string mark : {"<span class=H>", "</span>"})
        for (std::size_t at; (at = title.find(mark)) != std::string::npos;)
            title.erase(at, mark.size());
    return title;
}

struct SearchCase {
    std::string name;
    std::function<void(Tbk_Items_Cond &)> set;
    Pass pass;
    Before before = kByCommissionVolume;
    int page = 1;
};

class ItemSearchTest : public ServiceTest {
protected:
    static Tbk_Items_Cond BaseCond()
    {
        Tbk_Items_Cond cond;
        cond.pid = kPid;
        cond.url = Url(endpoints::kItemSearch);
        cond.cid = "0";
        cond.sort = std::string(SortKeys[0]);
        return cond;
    }

    // A top-level category with three levels of children below it.
    static const ModelCategory &DeepTop() { return *model->Children(0).front(); }

    static std::string Area(std::string_view caption)
    {
        for (const AreaEntry &entry : AreaValues)
            if (entry.caption == caption)
                return std::string(entry.value);
        return {};
    }

    static Pass InPlaces(std::set<std::string> places)
    {
        return [places](const ModelItem &i) { return places.count(i.state) || places.count(i.city); };
    }

    static Pass InCategory(std::int64_t cid)
    {
        return [subtree = model->Subtree(cid)](const ModelItem &i) { return subtree.count(i.cid) > 0; };
    }
};

TEST_F(ItemSearchTest, PagesMatchTheCatalogForEveryFilterAndOrder)
{
    const ModelCategory &top = DeepTop();
    const ModelCategory &middle = *model->Children(top.cid).front();
    // The leaf below the top with the most items, so that its case selects something.
    std::int64_t leaf = 0;
    std::size_t leafItems = 0;
    for (const std::int64_t cid : model->Subtree(top.cid)) {
        const std::size_t count = model->Select(InCategory(cid), kByCommissionVolume).size();
        if (model->Children(cid).empty() && count > leafItems)
            std::tie(leaf, leafItems) = std::pair(cid, count);
    }
    const std::string brand = "Luma";

    const std::vector<SearchCase> cases{
        {"whole catalog by commission volume", [](auto &) {}, kAll, kByCommissionVolume, 2},
        {"price ascending", [](auto &c) { c.sort = std::string(SortKeys[1]); }, kAll,
         [](const ModelItem &a, const ModelItem &b) { return a.price_cents < b.price_cents; }, 3},
        {"price descending", [](auto &c) { c.sort = std::string(SortKeys[2]); }, kAll,
         [](const ModelItem &a, const ModelItem &b) { return a.price_cents > b.price_cents; }},
        {"credit descending", [](auto &c) { c.sort = std::string(SortKeys[3]); }, kAll,
         [](const ModelItem &a, const ModelItem &b) { return a.credit_score > b.credit_score; }, 2},
        {"commission count descending", [](auto &c) { c.sort = std::string(SortKeys[4]); }, kAll,
         [](const ModelItem &a, const ModelItem &b) { return a.commission_num > b.commission_num; }},
        {"top category and all below", [&](auto &c) { c.cid = std::to_string(top.cid); }, InCategory(top.cid)},
        {"middle category", [&](auto &c) { c.cid = std::to_string(middle.cid); }, InCategory(middle.cid)},
        {"leaf category", [&](auto &c) { c.cid = std::to_string(leaf); }, InCategory(leaf)},
        {"several provinces", [](auto &c) { c.area = Area("江浙沪"); }, InPlaces({"江苏", "浙江", "上海"})},
        {"one city", [](auto &c) { c.area = Area("杭州"); }, InPlaces({"杭州"})},
        {"price range",
         [](auto &c) {
             c.start_price = "100";
             c.end_price = "500.5";
         },
         [](const ModelItem &i) { return i.price_cents >= 10000 && i.price_cents <= 50050; }},
        {"credit range",
         [](auto &c) {
             c.start_credit = "1diamond";
             c.end_credit = "5diamond";
         },
         [](const ModelItem &i) { return i.credit_score >= 6 && i.credit_score <= 10; }},
        {"consumer protection", [](auto &c) { c.guarantee = "true"; }, [](const ModelItem &i) { return i.guarantee; }},
        {"Chinese keyword", [](auto &c) { c.keyword = "女装"; },
         [](const ModelItem &i) { return i.title.find("女装") != std::string::npos; }},
        {"two keyword terms", [&](auto &c) { c.keyword = "新款 " + brand; },
         [&](const ModelItem &i) { return i.title.find("新款") != std::string::npos && HasWord(i.title, brand); }},
        {"Latin keyword in another case", [](auto &c) { c.keyword = "LUMA"; },
         [](const ModelItem &i) { return HasWord(i.title, "luma"); }},
        {"everything at once",
         [&](auto &c) {
             c.area = Area("海外");
             c.start_price = "10";
             c.end_price = "3000";
             c.start_credit = "5heart";
             c.end_credit = "5goldencrown";
             c.sort = std::string(SortKeys[1]);
         },
         [&](const ModelItem &i) {
             const std::set<std::string> abroad{"美国", "英国", "法国",   "澳洲", "加拿大", "韩国",
                                                "日本", "德国", "意大利", "泰国", "新加坡", "其它国家"};
             return abroad.count(i.state) && i.price_cents >= 1000 && i.price_cents <= 300000 && i.credit_score >= 5;
         },
         [](const ModelItem &a, const ModelItem &b) { return a.price_cents < b.price_cents; }},
    };

    TTaobaoke_Items client;
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(c.name);
        Tbk_Items_Cond cond = BaseCond();
        cond.page_no = std::to_string(c.page);
        c.set(cond);
        const auto expected = model->Select(c.pass, c.before);
        ASSERT_GE(expected.size(), 3u) << "the case should select something";

        const ATbk_Items_Info *rows = nullptr;
        ASSERT_TRUE(client.Query(cond, {}, rows));
        std::vector<std::string> numIids;
        for (const Tbk_Items_Info &row : *rows)
            if (!row.title.empty())
                numIids.push_back(row.num_iid);
        EXPECT_EQ(numIids, PageNumIids(expected, c.page));
        if (!numIids.empty()) {
            EXPECT_EQ((*rows)[0].total_results, std::to_string(expected.size()));
        }
    }
}

TEST_F(ItemSearchTest, RowsCarryTheItemSellerAndAffiliateAddresses)
{
    Tbk_Items_Cond cond = BaseCond();
    cond.keyword = "新款";
    TTaobaoke_Items client;
    const ATbk_Items_Info *rows = nullptr;
    ASSERT_TRUE(client.Query(cond, {}, rows));
    ASSERT_FALSE((*rows)[0].title.empty());
    for (const Tbk_Items_Info &row : *rows) {
        if (row.title.empty())
            break;
        const auto item = std::find_if(model->items.begin(), model->items.end(),
                                       [&row](const ModelItem &i) { return std::to_string(i.num_iid) == row.num_iid; });
        ASSERT_NE(item, model->items.end());
        EXPECT_NE(row.title.find("<span class=H>新款</span>"), std::string::npos) << row.title;
        EXPECT_EQ(WithoutHighlight(row.title), item->title);
        EXPECT_EQ(row.nick, item->nick);
        EXPECT_EQ(row.seller_credit_score, std::to_string(item->credit_score));
        EXPECT_EQ(row.item_location, item->state == item->city ? item->state : item->state + " " + item->city);
        EXPECT_EQ(row.volume, std::to_string(item->volume));
        const std::string cents = std::to_string(item->price_cents % 100 + 100).substr(1);
        EXPECT_EQ(row.price, std::to_string(item->price_cents / 100) + "." + cents);
        EXPECT_EQ(row.click_url, Url("item/" + row.num_iid + ".html?pid=" + kPid));
        EXPECT_EQ(row.pic_url, Url("pic/" + row.num_iid + ".jpg"));
        EXPECT_EQ(row.shop_click_url, Url("shop/" + std::to_string(item->seller_id) + ".html"));
    }
}

// Searches that are valid but find nothing still answer with the marker, so the client succeeds.
TEST_F(ItemSearchTest, SearchesWithoutMatchesAnswerAnEmptyList)
{
    const std::vector<std::pair<std::string, std::function<void(Tbk_Items_Cond &)>>> cases{
        // The client leaves this keyword out of the URL and signs it all the same.
        {"the word keyword", [](auto &c) { c.keyword = "keyword"; }},
        {"symbols only", [](auto &c) { c.keyword = "!!!"; }},
        {"a page past the end", [](auto &c) { c.page_no = "999"; }},
        {"an unknown category", [](auto &c) { c.cid = "987654321"; }},
    };
    TTaobaoke_Items client;
    for (const auto &[name, set] : cases) {
        SCOPED_TRACE(name);
        Tbk_Items_Cond cond = BaseCond();
        set(cond);
        const ATbk_Items_Info *rows = nullptr;
        ASSERT_TRUE(client.Query(cond, {}, rows));
        EXPECT_TRUE((*rows)[0].title.empty());
    }
}

}  // namespace
}  // namespace selvane::test
