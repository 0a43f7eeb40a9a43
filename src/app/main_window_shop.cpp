// The shop view: a seller's items, 40 a page, opened from the seller list, with its own page bar
// and views; items open through affiliate links converted a page at a time.
#include "app/main_window.h"
#include "app/page_bar.h"
#include "present/browser_pane.h"
#include "present/my_scroll_bar.h"
#include "sellers/pane_link.h"
#include "sellers/shop_entry.h"
#include "sellers/shop_pages.h"
#include "sellers/shop_requests.h"

#include <QComboBox>
#include <QPushButton>

namespace selvane {

void TForm1::ConnectShopHandlers()
{
    web2->SetBeforeNavigate([this](const QString &url, bool &cancel) { web2BeforeNavigate2(url, cancel); });
    webShop->SetBeforeNavigate([this](const QString &url, bool &cancel) { webShopBeforeNavigate2(url, cancel); });
    connect(bsSkinButtonLabel4, &QPushButton::clicked, this, &TForm1::bsSkinButtonLabel4Click);
    connect(bsSkinButtonLabel1, &QPushButton::clicked, this, &TForm1::bsSkinButtonLabel1Click);
    connect(bsSkinButtonLabel2, &QPushButton::clicked, this, &TForm1::bsSkinButtonLabel2Click);
    connect(bsSkinButtonLabel3, &QPushButton::clicked, this, &TForm1::bsSkinButtonLabel3Click);
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
}

SHOP_ITEM &TForm1::CurrentShop()
{
    return ShopTable.at(static_cast<std::size_t>(ShopIndex));
}

void TForm1::web2BeforeNavigate2(const QString &URL, bool &Cancel)
{
    const PaneLink link = ReadPaneLink(URL.toStdString());
    if (link.action == PaneLink::Action::Proceed)
        return;
    Cancel = true;
    if (link.action != PaneLink::Action::Open)
        return;
    const int shown = ShopIndex;
    ShopIndex = link.index;
    // The seller whose shop did not load has opened in the browser; the view, if shown, keeps
    // showing its seller, and its page bar and items must go on acting on that seller.
    if (!LoadShopPage(false))
        ShopIndex = shown;
}

bool TForm1::LoadShopPage(bool Requery)
{
    SHOP_ITEM &shop = CurrentShop();
    const bool held = !shop.items[0].title.empty() && !Requery;
    if (!held) {
        const ATb_Items_Info *rows = nullptr;
        if (!Taobao_Items1.Query(BuildShopCond(shop.nick, shop.page_no, BaseUrl, m_settings.pid), ShopFieldNames(), rows)) {
            if (!Requery)
                OpenInBrowser(AddressToOpen({}, shop));
            return false;
        }
        TakeShopPage(shop, *rows);
    }
    // Only now is a new page sure to come: a failed load leaves the bar with the page still shown.
    MyScrollBar1->ResetForNewPage();
    RenderShop();
    UpdateShopPager();
    ShowShopView(true);
    return true;
}

void TForm1::RenderShop()
{
    if (ComboBox2->currentIndex() == 0)
        RenderShopList();
    else
        RenderShopBig();
}

void TForm1::RenderShopList()
{
    ShowShopPage(BuildShopListPage(CurrentShop()));
}

void TForm1::RenderShopBig()
{
    ShowShopPage(BuildShopBigPage(CurrentShop()));
}

void TForm1::ShowShopPage(const std::string &html)
{
    WriteHtml(webShop, html, QUrl(QString::fromLatin1(kShopPageBase)));
    MyScrollBar1->setValue(0);
}

void TForm1::UpdateShopPager()
{
    const SHOP_ITEM &shop = CurrentShop();
    ShowPageControls({bsSkinButtonLabel4, bsSkinButtonLabel1, ComboBox1, bsSkinButtonLabel2, bsSkinButtonLabel3},
                     PageControlsFor(shop.page_no, shop.page_count));
}

void TForm1::ShowShopView(bool shown)
{
    // The view takes the place of the whole result area, and Enter starts no search behind it.
    Panel1->setVisible(!shown);
    Panel9->setVisible(shown);
    Button1->setVisible(!shown);
}

void TForm1::GoToShopPage(int page)
{
    SHOP_ITEM &shop = CurrentShop();
    const int before = shop.page_no;
    shop.page_no = page;
    if (!LoadShopPage(true))
        shop.page_no = before;
}

void TForm1::bsSkinButtonLabel4Click()
{
    GoToShopPage(1);
}

void TForm1::bsSkinButtonLabel1Click()
{
    GoToShopPage(CurrentShop().page_no - 1);
}

void TForm1::bsSkinButtonLabel2Click()
{
    GoToShopPage(CurrentShop().page_no + 1);
}

void TForm1::bsSkinButtonLabel3Click()
{
    GoToShopPage(CurrentShop().page_count);
}

void TForm1::ComboBox1Change(int index)
{
    GoToShopPage(index + 1);
}

void TForm1::ComboBox2Change()
{
    RenderShop();
}

void TForm1::webShopBeforeNavigate2(const QString &URL, bool &Cancel)
{
    const PaneLink link = ReadPaneLink(URL.toStdString());
    if (link.action == PaneLink::Action::Proceed)
        return;
    Cancel = true;
    if (link.action == PaneLink::Action::Open)
        OpenShopItem(link.index);
}

void TForm1::OpenShopItem(int Index)
{
    SHOP_ITEM &shop = CurrentShop();
    // Rows past the page's end may still hold an earlier page's items: only the items shown open.
    if (Index < 0 || static_cast<std::size_t>(Index) >= ItemsInUse(shop).size())
        return;
    std::string clickUrl;
    if (IsConverted(shop)) {
        clickUrl = shop.items[static_cast<std::size_t>(Index)].click_url;
    } else {
        const ATbk_Items_Convert_Info *rows = nullptr;
        if (Taobaoke_Items_Convert1.Query(BuildConvertCond(NumIidsInUse(shop), BaseUrl, m_settings.pid), {}, rows)) {
            StoreClickUrls(shop, *rows);
            clickUrl = shop.items[static_cast<std::size_t>(Index)].click_url;
        }
    }
    OpenInBrowser(AddressToOpen(clickUrl, shop));
}

void TForm1::OpenInBrowser(const std::string &address)
{
    if (!address.empty())
        m_opener(QUrl(QString::fromStdString(address)));
}

}  // namespace selvane
