// shop_bench: how quickly the shop view answers the user, against a reference service of the
// tests started in this process. A seller click is timed until the seller's page is on screen; an
// item click until its address reaches the link opener (the seam to the user's browser), the first
// of a page with the conversion request it sends, a later one without. Each click starts as the
// user's does, in the page (a script click), so the engine's way to the window is included.
// Offscreen unless QT_QPA_PLATFORM says otherwise; every wait has a time limit.
#include "app/main_window.h"
#include "paint_watch.h"
#include "present/browser_pane.h"
#include "sellers/shop_entry.h"
#include "sellers/shop_pages.h"
#include "sellers/shop_requests.h"
#include "test_service.h"

#include "engine_environment.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace selvane;
using bench::Clock;

constexpr int kTrials = 30;  // after one warm-up round
constexpr int kTimeoutMs = 20000;
constexpr char kPid[] = "mm_10000001_0_0";

double Ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Runs the event loop until `done` holds.
template <class Done>
void WaitFor(Done done, const char *what)
{
    QDeadlineTimer deadline(kTimeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

struct Figure {
    std::string name;
    std::vector<double> ms;
};

void Print(const std::vector<Figure> &figures)
{
    std::cout << std::left << std::setw(58) << "figure (ms)" << std::right << std::setw(9) << "median" << std::setw(9)
              << "p90" << std::setw(9) << "min" << std::setw(9) << "max" << std::setw(5) << "n" << "\n";
    for (Figure figure : figures) {
        std::sort(figure.ms.begin(), figure.ms.end());
        const auto at = [&](double q) { return figure.ms[static_cast<std::size_t>(q * (figure.ms.size() - 1) + 0.5)]; };
        std::cout << std::left << std::setw(58) << figure.name << std::right << std::fixed << std::setprecision(1)
                  << std::setw(9) << at(0.5) << std::setw(9) << at(0.9) << std::setw(9) << figure.ms.front()
                  << std::setw(9) << figure.ms.back() << std::setw(5) << figure.ms.size() << "\n";
    }
}

// The window against the service, with the addresses that reach its link opener.
class ShopClicks final {
public:
    // The service also serves the credit pictures: its "127.0.0.1:PORT" is the rank-image host.
    explicit ShopClicks(const std::string &base)
        : m_window(ClientSettings{base, base, kPid, base.substr(7, base.size() - 8), {}},
                   [this](const QUrl &) { m_openedAt = Clock::now(); })
        , m_shopPainted(m_window.webShop)
    {
        m_window.FormCreate();
        m_window.show();
        WaitFor([this] { return m_window.TabList.size() == 1 && m_window.SearchIdle; }, "the first result tab");
        QObject::connect(m_window.web2, &QWebEngineView::loadFinished, &m_window, [this](bool ok) { m_sellersShown = ok; });
    }

    // The positions of the seller list whose first shop page is full, found with the shop client.
    std::vector<int> SellersWithFullPages(const std::string &base)
    {
        std::vector<int> positions;
        TTaobao_Items client;
        for (int k = 0; k < 40 && !m_window.ShopTable[static_cast<std::size_t>(k)].nick.empty(); ++k) {
            const ATb_Items_Info *rows = nullptr;
            const std::string &nick = m_window.ShopTable[static_cast<std::size_t>(k)].nick;
            if (client.Query(BuildShopCond(nick, 1, base, kPid), ShopFieldNames(), rows) && !(*rows)[39].title.empty())
                positions.push_back(k);
        }
        return positions;
    }

    // Lists the sellers anew, so that no page is held and every seller click asks the service.
    void ListSellersAnew()
    {
        m_sellersShown = false;
        m_window.RenderSellers();
        WaitFor([this] { return m_sellersShown; }, "the seller list");
    }

    bench::PaintTimes ClickSeller(int k)
    {
        m_shopPainted.Arm();
        const Clock::time_point start = Clock::now();
        m_window.web2->page()->runJavaScript(QStringLiteral("document.links[%1].click()").arg(k));
        if (!m_shopPainted.Wait(kTimeoutMs) || m_window.ShopIndex != k)
            throw std::runtime_error("the shop page was not painted");
        return m_shopPainted.Since(start);
    }

    double ClickItem(int i)
    {
        m_openedAt.reset();
        const Clock::time_point start = Clock::now();
        m_window.webShop->page()->runJavaScript(QStringLiteral("document.querySelectorAll('.div_title > a')[%1].click()").arg(i));
        WaitFor([this] { return m_openedAt.has_value(); }, "the item's address");
        return Ms(*m_openedAt - start);
    }

    const SHOP_ITEM &Shop() const { return m_window.ShopTable[static_cast<std::size_t>(m_window.ShopIndex)]; }

private:
    TForm1 m_window;
    bench::PaintWatch m_shopPainted;
    bool m_sellersShown = false;
    std::optional<Clock::time_point> m_openedAt;
};

// The shop page that the window showed, written the same way into a view of its own: what the
// engine alone takes to show it.
class BarePane final {
public:
    BarePane()
        : m_painted(&m_view)
    {
        m_view.resize(700, 600);
        m_view.show();
    }

    bench::PaintTimes Write(const SHOP_ITEM &shop)
    {
        m_painted.Arm();
        const Clock::time_point start = Clock::now();
        WriteHtml(&m_view, BuildShopListPage(shop), QUrl(QString::fromLatin1(kShopPageBase)));
        if (!m_painted.Wait(kTimeoutMs))
            throw std::runtime_error("the bare view did not paint");
        return m_painted.Since(start);
    }

private:
    QWebEngineView m_view;
    bench::PaintWatch m_painted;
};

// The same requests without a window: what the service and the client take of the figures above.
double TimeShopQuery(const std::string &base, const std::string &nick)
{
    TTaobao_Items client;
    const ATb_Items_Info *rows = nullptr;
    const Clock::time_point start = Clock::now();
    if (!client.Query(BuildShopCond(nick, 1, base, kPid), ShopFieldNames(), rows))
        throw std::runtime_error("the shop query failed");
    return Ms(Clock::now() - start);
}

double TimeConversion(const std::string &base, const SHOP_ITEM &shop)
{
    TTaobaoke_Items_Convert client;
    const ATbk_Items_Convert_Info *rows = nullptr;
    const Clock::time_point start = Clock::now();
    if (!client.Query(BuildConvertCond(NumIidsInUse(shop), base, kPid), {}, rows))
        throw std::runtime_error("the conversion failed");
    return Ms(Clock::now() - start);
}

int Run()
{
    const test::TestService service;
    const std::string base = service.base();
    ShopClicks clicks(base);
    BarePane barePane;
    const std::vector<int> sellers = clicks.SellersWithFullPages(base);
    if (sellers.empty())
        throw std::runtime_error("no seller of the first result page has a full shop page");
    std::cout << "shop_bench: platform " << qPrintable(QGuiApplication::platformName()) << ", Qt " << qVersion()
              << ", service " << base << ", " << sellers.size() << " sellers with 40 items a page, " << kTrials
              << " rounds\n\n";

    Figure sellerClick{"seller click -> shop page painted (40 items)", {}};
    Figure sellerText{"  its text on screen, pictures still coming", {}};
    Figure shopQuery{"  the shop query alone (client, same seller and page)", {}};
    Figure bare{"same page bytes written into a bare view -> painted", {}};
    Figure bareText{"  its text on screen, pictures still coming", {}};
    Figure firstItem{"first item click of a page -> address to the opener", {}};
    Figure conversion{"  the conversion alone (client, same page)", {}};
    Figure laterItem{"later item click of the page -> address to the opener", {}};
    for (int round = -1; round < kTrials; ++round) {
        const int k = sellers[static_cast<std::size_t>(std::max(round, 0)) % sellers.size()];
        clicks.ListSellersAnew();
        const bench::PaintTimes seller = clicks.ClickSeller(k);
        const double first = clicks.ClickItem(0);
        const double later = clicks.ClickItem(7);
        const bench::PaintTimes written = barePane.Write(clicks.Shop());
        const double query = TimeShopQuery(base, clicks.Shop().nick);
        const double converted = TimeConversion(base, clicks.Shop());
        if (round < 0)
            continue;  // warm-up
        sellerClick.ms.push_back(seller.paintedMs);
        sellerText.ms.push_back(seller.textShownMs);
        shopQuery.ms.push_back(query);
        bare.ms.push_back(written.paintedMs);
        bareText.ms.push_back(written.textShownMs);
        firstItem.ms.push_back(first);
        conversion.ms.push_back(converted);
        laterItem.ms.push_back(later);
    }
    Print({sellerClick, sellerText, shopQuery, bare, bareText, firstItem, conversion, laterItem});
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    const QString runtime = selvane::test::PrepareEngineEnvironment(QStringLiteral("selvane-shop-bench"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int status = 1;
    {
        QApplication app(argc, argv);
        try {
            status = Run();
        } catch (const std::exception &error) {
            std::cerr << "shop_bench: " << error.what() << "\n";
        }
    }
    if (!runtime.isEmpty())
        QDir(runtime).removeRecursively();
    return status;
}
