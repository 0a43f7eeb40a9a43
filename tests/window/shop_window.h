#pragma once
#include "app/main_window.h"
#include "request_log.h"
#include "shop_catalog.h"
#include "test_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace selvane::test {

// Windows against a reference service whose catalog has sellers with known numbers of items, and
// the clicks that lead into and through their shops.
class ShopWindowTest : public ::testing::Test {
protected:
    // How many items each of `sellers` holds, and the positions (in `sellers`, and so in the
    // seller list that ShowSellers makes of them) of the sellers with 40, 41, 80 and 81 items.
    static const std::vector<int> kItemCounts;
    static constexpr int kFortyItems = 0, kFortyOneItems = 1, kEightyItems = 2, kEightyOneItems = 3;

    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // A window for this service (by default the suite's), started up, with its first tab shown.
    std::unique_ptr<TForm1> Start(TestService *with = nullptr);
    // Shows a seller list of these sellers, in this order, as a search that found them would.
    void ShowSellers(TForm1 &w, const std::vector<CatalogSeller> &list);
    // A click on the seller in position k of the seller list pane.
    void ClickSeller(TForm1 &w, int k);
    // Clicks seller k, not the one shown, and waits until the shop view shows its page.
    void OpenShop(TForm1 &w, int k);
    // A click on the title of item i of the page in the shop pane.
    void ClickItem(TForm1 &w, int i);
    // Waits until the shop pane shows the page that the current seller's entry holds.
    ::testing::AssertionResult ShowsHeldPage(TForm1 &w);
    // The shop link that ShowSellers gives a seller.
    static std::string ShopLink(const CatalogSeller &seller);
    // "+" or "-" for each of "首页", "上页", "下页" and "尾页" of the shop view.
    static std::string Pager(const TForm1 &w);

    int ShopRequests() const { return log().CountOnceQuiet("taobao/tb_items.php"); }
    int Conversions() const { return log().CountOnceQuiet("taobao/tbk_items_convert.php"); }
    RequestLog log() const { return RequestLog(service->access_log_path()); }

    static TestService *service;
    static std::vector<CatalogSeller> sellers;
    std::vector<QUrl> opened;
};

}  // namespace selvane::test
