// The left notebook: the channel and activity pages, and the way back from the shop view.
#include "gui_wait.h"
#include "present/browser_pane.h"
#include "shop_window.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace selvane::test {
namespace {

// Shares the suite's service, catalog and helpers through ShopWindowTest, with no setup of its
// own.
class NotebookPagesTest : public ShopWindowTest {};

// Sends only a key press, with no release, straight to the widget, so its handler has run by the
// time this returns.
void PressEnter(QWidget *target)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
}

TEST_F(NotebookPagesTest, ChannelAndActivityPagesLoadOnceOnTheirFirstTurn)
{
    auto w = Start();
    // Reads a count only once the log has stopped growing, so requests made during startup are
    // already in the baselines.
    const auto loads = [this](const char *page) { return log().CountOnceQuiet(page); };
    const int channel = loads("taobao/III/pindao.html");
    const int activity = loads("taobao/III/huodong.html");

    int channelLoads = 0;
    QObject::connect(w->web3, &QWebEngineView::loadStarted, w.get(), [&] { ++channelLoads; });
    for (const int page : {2, 1, 2})  // the second turn comes before the page has arrived
        w->bsSkinNotebook1->setCurrentIndex(page);
    EXPECT_TRUE(WaitUntil([&] { return w->web3->url().toString().toStdString() == service->base() + "taobao/III/pindao.html"; }));
    w->bsSkinNotebook1->setCurrentIndex(1);
    w->bsSkinNotebook1->setCurrentIndex(2);
    // The log line comes after the answer, so this waits for exactly one more channel request.
    EXPECT_EQ(log().CountOnceAt("taobao/III/pindao.html", channel + 1), channel + 1);
    // One load started in web3 for all three turns to page 2.
    EXPECT_EQ(channelLoads, 1);
    EXPECT_EQ(loads("taobao/III/pindao.html"), channel + 1);
    EXPECT_EQ(loads("taobao/III/huodong.html"), activity);

    // The activity page at index 3 also loads on its first turn only, and asks for no further
    // channel page.
    w->bsSkinNotebook1->setCurrentIndex(3);
    w->bsSkinNotebook1->setCurrentIndex(0);
    w->bsSkinNotebook1->setCurrentIndex(3);
    EXPECT_EQ(log().CountOnceAt("taobao/III/huodong.html", activity + 1), activity + 1);
    EXPECT_EQ(loads("taobao/III/huodong.html"), activity + 1);
    EXPECT_EQ(loads("taobao/III/pindao.html"), channel + 1);
}

TEST_F(NotebookPagesTest, CategoryPageClosesTheShopViewAndEnterSearchesAgain)
{
    auto w = Start();
    w->bsSkinNotebook1->setCurrentIndex(1);
    ShowSellers(*w, sellers);
    OpenShop(*w, kFortyItems);
    EXPECT_FALSE(w->Panel1->isVisible());
    w->bsSkinComboBox1->setEditText(QStringLiteral("连衣裙"));
    // Enter in ComboBox2 must leave the window idle even with text typed in bsSkinComboBox1.
    PressEnter(w->ComboBox2);
    EXPECT_TRUE(w->SearchIdle);

    // Turning away and back to page 1 keeps the shop view open, with Button1 still hidden.
    w->bsSkinNotebook1->setCurrentIndex(2);
    w->bsSkinNotebook1->setCurrentIndex(1);
    EXPECT_TRUE(w->Panel9->isVisible());
    EXPECT_TRUE(w->Button1->isHidden());

    // Turning to page 0 closes the shop view and brings back Panel1 and Button1.
    w->bsSkinNotebook1->setCurrentIndex(0);
    EXPECT_FALSE(w->Panel9->isVisible());
    EXPECT_TRUE(w->Panel1->isVisible());
    EXPECT_FALSE(w->Button1->isHidden());

    // The same seller's link, clicked again, opens the view again.
    w->bsSkinNotebook1->setCurrentIndex(1);
    OpenShop(*w, kFortyItems);
    w->bsSkinNotebook1->setCurrentIndex(0);
    // Enter in bsSkinComboBox1 searches for the typed text, which opens a second tab named after
    // it.
    PressEnter(w->bsSkinComboBox1);
    EXPECT_TRUE(WaitUntil([&] { return w->TabList.size() == 2 && w->SearchIdle; }));
    EXPECT_EQ(w->bsSkinTabControl1->tabText(1), QStringLiteral("连衣裙"));
}

}  // namespace
}  // namespace selvane::test
