/*
 * Sets up one reference service for the suite, whose catalog gives eight sellers known item
 * counts, and starts windows against it. The window is driven through its web panes by running
 * scripts and waiting for their results. ShowSellers renders a seller list that ClickSeller and
 * OpenShop click into. ShowsHeldPage compares the shop pane with the page held by the current
 * seller's entry. URLs the window hands to its opener are collected in `opened`.
 */
#include "shop_window.h"

#include "gui_wait.h"
#include "page_script.h"
#include "present/browser_pane.h"
#include "sellers/shop_entry.h"

#include <QComboBox>
#include <QPushButton>

namespace selvane::test {

// Seller k gets kItemCounts[k] items. The tests' page totals show 40 items a page, so 81 items
// make three pages.
const std::vector<int> ShopWindowTest::kItemCounts{40, 41, 80, 81, 3, 3, 3, 5};
TestService *ShopWindowTest::service = nullptr;
std::vector<CatalogSeller> ShopWindowTest::sellers;

void ShopWindowTest::SetUpTestSuite()
{
    service = new TestService();
    // Runs before any window exists, so the service has answered no query for these sellers yet.
    sellers = GiveSellersItems(service->catalog_path(), kItemCounts);
}

void ShopWindowTest::TearDownTestSuite()
{
    delete service;
    service = nullptr;
}

std::unique_ptr<TForm1> ShopWindowTest::Start(TestService *with)
{
    const std::string base = (with ? with : service)->base();
    // Each URL the window asks to open outside goes into `opened`.
    auto window = std::make_unique<TForm1>(ClientSettings{base, base, "mm_10000001_0_0", "127.0.0.1:8710"},
                                           [this](const QUrl &url) { opened.push_back(url); });
    window->FormCreate();
    window->show();
    // Startup counts as done once the first tab exists and no search is running.
    EXPECT_TRUE(WaitUntil([&] { return window->TabList.size() == 1 && window->SearchIdle; }));
    return window;
}

std::string ShopWindowTest::ShopLink(const CatalogSeller &seller)
{
    return "http://shop.example/" + std::to_string(seller.seller_id) + ".html";
}

std::string ShopWindowTest::Pager(const TForm1 &w)
{
    std::string states;
    for (const QPushButton *button : {w.bsSkinButtonLabel4, w.bsSkinButtonLabel1, w.bsSkinButtonLabel2, w.bsSkinButtonLabel3})
        states += button->isEnabled() ? '+' : '-';
    return states;
}

void ShopWindowTest::ShowSellers(TForm1 &w, const std::vector<CatalogSeller> &list)
{
    TAB &tab = *w.TabList.at(static_cast<std::size_t>(w.bsSkinTabControl1->currentIndex()));
    // Replaces the current tab's results with entries keyed by list position, each carrying a
    // seller's nick and ShopLink.
    tab.items = {};
    for (std::size_t k = 0; k < list.size(); ++k)
        tab.items[k] = {.nick = list[k].nick, .title = "t", .shop_click_url = ShopLink(list[k]),
                        .seller_credit_score = "13", .item_location = "浙江 杭州"};
    // The list may be the one shown already: only the new document lacks the old one's mark, and
    // a click before it has replaced the old one would be lost with it.
    RunScript(w.web2, QStringLiteral("window.replacedSoon = true"));
    w.RenderSellers();
    // The new document must have one link per seller, and its last title must read 卖家： followed by
    // the last nick. For example, eight sellers give "8 卖家：" plus the eighth nick, so `list` must
    // not be empty.
    const QString expected = QString::number(list.size()) + QStringLiteral(" 卖家：") + QString::fromStdString(list.back().nick);
    ASSERT_TRUE(WaitUntil([&] {
        return RunScript(w.web2, QStringLiteral("window.replacedSoon ? '' : document.links.length + ' ' + "
                                                "document.querySelectorAll('.mytitle')[document.links.length - 1]?.textContent"))
            == expected;
    }));
}

void ShopWindowTest::ClickSeller(TForm1 &w, int k)
{
    RunScript(w.web2, QStringLiteral("document.links[%1].click()").arg(k));
}

void ShopWindowTest::OpenShop(TForm1 &w, int k)
{
    ClickSeller(w, k);
    ASSERT_TRUE(WaitUntil([&] { return w.ShopIndex == k && w.Panel9->isVisible(); }));
    ASSERT_TRUE(ShowsHeldPage(w));
}

void ShopWindowTest::ClickItem(TForm1 &w, int i)
{
    RunScript(w.webShop, QStringLiteral("document.querySelectorAll('.div_title > a')[%1].click()").arg(i));
}

::testing::AssertionResult ShopWindowTest::ShowsHeldPage(TForm1 &w)
{
    const SHOP_ITEM &shop = w.ShopTable.at(static_cast<std::size_t>(w.ShopIndex));
    // With ComboBox2 at 0 the pane uses the _sum.jpg pictures, otherwise the _160x160.jpg ones.
    // For example, page 3 of 81 items expects "1 " followed by the first item's pic_url and
    // suffix.
    const char *suffix = w.ComboBox2->currentIndex() == 0 ? "_sum.jpg" : "_160x160.jpg";
    const QString expected = QString::number(ItemsInUse(shop).size()) + QLatin1Char(' ')
        + QString::fromStdString(shop.items[0].pic_url + suffix);
    QString shown;
    if (WaitUntil([&] {
            shown = RunScript(w.webShop, QStringLiteral("document.querySelectorAll('.div_title > a').length + ' ' + "
                                                        "(document.images.length ? document.images[0].src : '')"))
                        .toString();
            return shown == expected;
        }))
        return ::testing::AssertionSuccess();
    // Reports the last text read; a script that timed out leaves it empty.
    return ::testing::AssertionFailure() << "the shop pane shows " << shown.toStdString() << " instead of "
                                         << expected.toStdString();
}

}  // namespace selvane::test
