// The left notebook's page changes: the channel and activity pages of the service, loaded on the
// first visit to their page, and the way back from the shop view.
#include "app/main_window.h"
#include "present/browser_pane.h"
#include "present/my_scroll_bar.h"
#include "service/endpoints.h"

#include <QTabWidget>
#include <QWebEnginePage>

namespace selvane {

void TForm1::ConnectNotebookHandlers()
{
    connect(bsSkinNotebook1, &QTabWidget::currentChanged, this, &TForm1::bsSkinNotebook1PageChanged);
    connect(web3, &QWebEngineView::loadFinished, this, &TForm1::web3DocumentComplete);
    connect(web4, &QWebEngineView::loadFinished, this, &TForm1::web4DocumentComplete);
}

void TForm1::bsSkinNotebook1PageChanged(int index)
{
    switch (index) {
    case 0:
        ShowShopView(false);
        break;
    case 2:
        LoadSitePageOnce(web3, endpoints::kChannelPage);
        break;
    case 3:
        LoadSitePageOnce(web4, endpoints::kActivityPage);
        break;
    default:
        break;
    }
}

void TForm1::LoadSitePageOnce(BrowserPane *pane, std::string_view path)
{
    // Once the pane has an address it keeps what it shows, whether the load worked or not. The
    // engine sets the pane's location only when the load gets under way; the address asked for
    // is there at once, so a quick second turn does not load again.
    if (pane->page()->requestedUrl().isEmpty())
        pane->load(QUrl(QString::fromStdString(BaseUrl + std::string(path))));
}

void TForm1::web3DocumentComplete()
{
    ScrollBar3->SyncWithPage();
}

void TForm1::web4DocumentComplete()
{
    ScrollBar4->SyncWithPage();
}

}  // namespace selvane
