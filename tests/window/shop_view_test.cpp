// The shop view against the reference service: opening shops from the seller list, the page bar,
// held pages, failures, and items opened through converted links.
#include "gui_wait.h"
#include "page_script.h"
#include "present/browser_pane.h"
#include "sellers/shop_entry.h"
#include "shop_window.h"

#include <QComboBox>
#include <QPushButton>
#include <QWebEngineNavigationRequest>
#include <QWebEnginePage>

namespace selvane::test {
namespace {

class ShopViewTest : public ShopWindowTest {};

const SHOP_ITEM &Shop(const TForm1 &w, int k)
{
    return w.ShopTable.at(static_cast<std::size_t>(k));
}

TEST_F(ShopViewTest, PageBarFollowsThePageTotals)
{
    auto w = Start();
    ShowSellers(*w, sellers);
    const struct {
        int seller;
        int pages;
        const char *pager;
    } totals[] = {{kFortyItems, 1, "----"}, {kFortyOneItems, 2, "--++"}, {kEightyItems, 2, "--++"},
                  {kEightyOneItems, 3, "--++"}};
    for (const auto &t : totals) {
        OpenShop(*w, t.seller);
        EXPECT_EQ(Shop(*w, t.seller).page_count, t.pages) << t.seller;
        EXPECT_EQ(w->ComboBox1->count(), t.pages) << t.seller;
        EXPECT_EQ(w->ComboBox1->currentIndex(), 0) << t.seller;
        EXPECT_EQ(Pager(*w), t.pager) << t.seller;
    }

    // Seller kEightyOneItems: pages 1, 2 and 3 of 3, reached by every control of the bar.
    const struct {
        QPushButton *button;
        int page;
        const char *pager;
    } steps[] = {{w->bsSkinButtonLabel2, 2, "++++"}, {w->bsSkinButtonLabel2, 3, "++--"},
                 {w->bsSkinButtonLabel4, 1, "--++"}, {w->bsSkinButtonLabel3, 3, "++--"},
                 {w->bsSkinButtonLabel1, 2, "++++"}};
    for (const auto &s : steps) {
        s.button->click();
        EXPECT_EQ(Shop(*w, kEightyOneItems).page_no, s.page);
        EXPECT_EQ(Pager(*w), s.pager) << s.page;
        EXPECT_EQ(w->ComboBox1->currentIndex(), s.page - 1);
        ASSERT_TRUE(ShowsHeldPage(*w)) << s.page;
    }
    EXPECT_EQ(ItemsInUse(Shop(*w, kEightyOneItems)).size(), 40u);

    // Choosing the page shown in the page box asks for it again.
    const int before = ShopRequests();
    emit w->ComboBox1->activated(1);
    EXPECT_EQ(log().CountOnceAt("taobao/tb_items.php", before + 1), before + 1);
    emit w->ComboBox1->activated(2);
    EXPECT_EQ(Shop(*w, kEightyOneItems).page_no, 3);
    ASSERT_TRUE(ShowsHeldPage(*w));
    EXPECT_EQ(ItemsInUse(Shop(*w, kEightyOneItems)).size(), 1u);
}

TEST_F(ShopViewTest, HeldPagesLastUntilTheSellerListIsRenderedAnew)
{
    auto w = Start();
    ShowSellers(*w, sellers);
    OpenShop(*w, kEightyOneItems);
    w->bsSkinButtonLabel2->click();
    ASSERT_TRUE(ShowsHeldPage(*w));
    const std::string secondPage = Shop(*w, kEightyOneItems).items[0].num_iid;
    // The pane does not go back to the first page, which the entry no longer holds.
    ASSERT_TRUE(WaitUntil([&] { return !w->webShop->page()->isLoading(); }));
    bool askedBack = false;
    QObject::connect(w->webShop->page(), &QWebEnginePage::navigationRequested, w.get(),
                     [&](QWebEngineNavigationRequest &request) {
                         askedBack = askedBack || request.navigationType() == QWebEngineNavigationRequest::BackForwardNavigation;
                     });
    w->webShop->back();
    // The engine may keep no history for written pages; either way the held page must stay.
    WaitUntil([&] { return askedBack && !w->webShop->page()->isLoading(); }, 3000);
    EXPECT_TRUE(ShowsHeldPage(*w));
    OpenShop(*w, kFortyItems);

    const int before = ShopRequests();
    OpenShop(*w, kEightyOneItems);
    w->ComboBox2->setCurrentIndex(1);
    emit w->ComboBox2->activated(1);
    ASSERT_TRUE(ShowsHeldPage(*w));  // in the big-picture view
    EXPECT_EQ(ShopRequests(), before);
    EXPECT_EQ(Shop(*w, kEightyOneItems).page_no, 2);
    EXPECT_EQ(Shop(*w, kEightyOneItems).items[0].num_iid, secondPage);
    EXPECT_EQ(w->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(Pager(*w), "++++");

    // A search that ends behind the view renders the seller list anew: the table no longer
    // holds the page shown, so the results come back and the seller starts over at page 1.
    ShowSellers(*w, sellers);
    EXPECT_FALSE(w->Panel9->isVisible());
    EXPECT_TRUE(w->Panel1->isVisible());
    EXPECT_FALSE(w->Button1->isHidden());
    OpenShop(*w, kEightyOneItems);
    EXPECT_EQ(log().CountOnceAt("taobao/tb_items.php", before + 1), before + 1);
    EXPECT_EQ(Shop(*w, kEightyOneItems).page_no, 1);
    EXPECT_EQ(w->ComboBox1->currentIndex(), 0);
}

TEST_F(ShopViewTest, FailedLoadsLeaveTheViewAsItWas)
{
    auto own = std::make_unique<TestService>(TestServiceOptions{.items = 400});
    const std::vector<CatalogSeller> ownSellers = GiveSellersItems(own->catalog_path(), {81, 3});
    auto w = Start(own.get());
    ShowSellers(*w, ownSellers);
    OpenShop(*w, 0);
    w->bsSkinButtonLabel2->click();
    ASSERT_TRUE(ShowsHeldPage(*w));
    const std::string firstItem = Shop(*w, 0).items[0].num_iid;

    own.reset();  // the service stops answering
    w->bsSkinButtonLabel2->click();
    EXPECT_EQ(Shop(*w, 0).page_no, 2);
    EXPECT_EQ(Shop(*w, 0).items[0].num_iid, firstItem);
    EXPECT_EQ(Pager(*w), "++++");
    EXPECT_EQ(w->ComboBox1->count(), 3);
    EXPECT_EQ(w->ComboBox1->currentIndex(), 1);
    EXPECT_TRUE(ShowsHeldPage(*w));
    EXPECT_TRUE(opened.empty());

    // A seller whose shop does not load opens in the browser; the view, its page bar and its
    // items stay with the seller shown.
    ClickSeller(*w, 1);
    ASSERT_TRUE(WaitUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened[0].toString().toStdString(), ShopLink(ownSellers[1]));
    EXPECT_EQ(w->ShopIndex, 0);
    EXPECT_TRUE(w->Panel9->isVisible());
    EXPECT_TRUE(ShowsHeldPage(*w));
    w->bsSkinButtonLabel1->click();  // fails too, for the seller shown
    EXPECT_EQ(Shop(*w, 0).page_no, 2);
    EXPECT_EQ(Shop(*w, 1).page_no, 1);
}

TEST_F(ShopViewTest, ItemsOpenThroughOneConversionAPage)
{
    auto w = Start();
    ShowSellers(*w, sellers);
    OpenShop(*w, kEightyOneItems);
    const SHOP_ITEM &shop = Shop(*w, kEightyOneItems);
    const auto itemPage = [](const std::string &numIid) { return "/item/" + numIid + ".html?pid=mm_10000001_0_0"; };
    const auto clickItem = [&](int i) {
        const std::size_t count = opened.size();
        ClickItem(*w, i);
        EXPECT_TRUE(WaitUntil([&] { return opened.size() == count + 1; })) << i;
        return opened.empty() ? std::string() : opened.back().toString().toStdString();
    };

    const int before = Conversions();
    const std::string firstPageItem = shop.items[0].num_iid;
    EXPECT_TRUE(clickItem(0).ends_with(itemPage(firstPageItem)));
    EXPECT_EQ(log().CountOnceAt("taobao/tbk_items_convert.php", before + 1), before + 1);
    EXPECT_TRUE(clickItem(5).ends_with(itemPage(shop.items[5].num_iid)));
    EXPECT_EQ(Conversions(), before + 1);

    w->bsSkinButtonLabel2->click();
    ASSERT_TRUE(ShowsHeldPage(*w));
    ASSERT_NE(shop.items[0].num_iid, firstPageItem);
    // A number that the service knows no item of gets no converted row.
    w->ShopTable[kEightyOneItems].items[3].num_iid = "1";
    EXPECT_EQ(clickItem(3), ShopLink(sellers[kEightyOneItems]));
    EXPECT_EQ(log().CountOnceAt("taobao/tbk_items_convert.php", before + 2), before + 2);
    EXPECT_TRUE(clickItem(0).ends_with(itemPage(shop.items[0].num_iid)));
    EXPECT_EQ(Conversions(), before + 2);
}

TEST_F(ShopViewTest, PanesActOnTheLastTwoCharacters)
{
    auto w = Start();
    ShowSellers(*w, sellers);
    const int requests = ShopRequests();
    bool cancel = false;
    w->web2BeforeNavigate2(QStringLiteral("about:blank"), cancel);
    EXPECT_FALSE(cancel);
    w->web2BeforeNavigate2(QStringLiteral("about:blank#45"), cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(ShopRequests(), requests);
    EXPECT_FALSE(w->Panel9->isVisible());

    cancel = false;
    w->web2BeforeNavigate2(QStringLiteral("about:blank#07"), cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(w->ShopIndex, 7);
    EXPECT_TRUE(w->Panel9->isVisible());
    ASSERT_TRUE(ShowsHeldPage(*w));
    EXPECT_EQ(ItemsInUse(Shop(*w, 7)).size(), static_cast<std::size_t>(kItemCounts[7]));
    EXPECT_EQ(ShopRequests(), requests + 1);

    const int conversions = Conversions();
    for (const char *address : {"http://shop.invalid/45", "http://shop.example/s.html", "http://shop.invalid/07"}) {
        cancel = false;
        w->webShopBeforeNavigate2(QString::fromLatin1(address), cancel);
        EXPECT_TRUE(cancel) << address;
    }
    cancel = false;
    w->webShopBeforeNavigate2(QStringLiteral("about:blank"), cancel);
    EXPECT_FALSE(cancel);
    // Item 7 is not on this page of kItemCounts[7] items: nothing opens, nothing is converted.
    EXPECT_EQ(Conversions(), conversions);
    EXPECT_TRUE(opened.empty());

    // An item link asked for in a new window opens the item, as a click does.
    RunScript(w->webShop, QStringLiteral("window.open('03')"));
    ASSERT_TRUE(WaitUntil([&] { return opened.size() == 1; }));
    EXPECT_TRUE(opened[0].toString().endsWith(QStringLiteral("/item/%1.html?pid=mm_10000001_0_0")
                                                  .arg(QString::fromStdString(Shop(*w, 7).items[3].num_iid))));
    // The seller's link leads away from the page: it opens in the browser.
    RunScript(w->webShop, QStringLiteral("document.querySelector('.div_nick a').click()"));
    ASSERT_TRUE(WaitUntil([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened[1].toString().toStdString(), ShopLink(sellers[7]));
}

}  // namespace
}  // namespace selvane::test
