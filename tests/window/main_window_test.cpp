// The window against the reference service: start-up, searches, tabs, paging, tree, input hook.
#include "app/main_window.h"
#include "gui_wait.h"
#include "present/browser_pane.h"
#include "present/my_scroll_bar.h"
#include "test_service.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <fstream>

namespace selvane {
namespace {

using test::WaitUntil;

// Counts every log line containing the path anywhere; a log that cannot be opened counts 0 because
// the read loop never runs.
int CountRequests(const std::string &logPath, const std::string &path)
{
    std::ifstream log(logPath);
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find(path) != std::string::npos ? 1 : 0;
    return count;
}

class MainWindowTest : public ::testing::Test {
protected:
    // One service for the whole suite, so requests of earlier tests stay in its log; counts are
    // therefore compared with a value taken in the same test.
    static void SetUpTestSuite() { service = new test::TestService(); }
    static void TearDownTestSuite()
    {
        delete service;
        service = nullptr;
    }

    // A window built for the given primary service, the test service as fallback, started up.
    std::unique_ptr<TForm1> Start(const std::string &primary)
    {
        // The primary service varies while the test service is always the fallback; the callback
        // collects the URLs the window asks to open instead of opening them.
        auto window = std::make_unique<TForm1>(
            ClientSettings{primary, service->base(), "mm_10000001_0_0", "127.0.0.1:8710"},
            [this](const QUrl &url) { opened.push_back(url); });
        // FormCreate runs before show and starts the start-up search whose tab the helpers wait
        // for.
        window->FormCreate();
        window->show();
        return window;
    }
    std::unique_ptr<TForm1> StartAndWaitForFirstTab()
    {
        auto window = Start(service->base());
        // EXPECT rather than ASSERT so a timeout still hands back the window to the test.
        EXPECT_TRUE(WaitUntil([&] { return window->TabList.size() == 1 && window->SearchIdle; }));
        return window;
    }
    int Searches() const { return CountRequests(service->access_log_path(), "taobao/tbk_items.php"); }
    int CategoryRequests() const { return CountRequests(service->access_log_path(), "taobao/tb_itemcats.php"); }
    // The service logs a request after answering it: give the log a moment to catch up.
    template <class Count>
    static int Settled(Count count, int expected)
    {
        // Waits at most 2 s, then returns the count as it stands so a mismatch shows the real
        // number.
        WaitUntil([&] { return count() == expected; }, 2000);
        return count();
    }
    // The count once no line has been added for a while.
    template <class Count>
    static int Stable(Count count)
    {
        for (int last = count();;) {
            // A condition that never holds makes WaitUntil a 250 ms turn of the event loop; the
            // count is taken as stable once two reads in a row agree.
            WaitUntil([] { return false; }, 250);
            if (const int now = count(); now == last)
                return now;
            else
                last = now;
        }
    }
    // Idle needs both the search flag and an enabled keyword box.
    static bool Idle(const TForm1 &w) { return w.SearchIdle && w.bsSkinComboBox1->isEnabled(); }

    static test::TestService *service;
    std::vector<QUrl> opened;
};

test::TestService *MainWindowTest::service = nullptr;

TEST_F(MainWindowTest, StartUpSearchMakesTheFirstTab)
{
    auto w = StartAndWaitForFirstTab();
    EXPECT_EQ(w->serviceBaseUrl(), service->base());
    EXPECT_EQ(w->bsSkinTabControl1->tabText(0), QStringLiteral("所有类目"));
    const TAB &tab = *w->TabList[0];
    // The start-up tab holds credit indexes 4 to 19, sort 0 and page 1 of several pages; on page 1
    // the first-page button is disabled and the next-page button enabled.
    EXPECT_EQ(tab.start_credit_index, 4);
    EXPECT_EQ(tab.end_credit_index, 19);
    EXPECT_EQ(tab.sort_index, 0);
    EXPECT_EQ(tab.page_no, 1);
    EXPECT_GT(tab.page_count, 1);
    EXPECT_FALSE(tab.items[0].title.empty());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(kCaption));
    EXPECT_GT(w->bsSkinTreeView1->topLevelItemCount(), 60);
    EXPECT_FALSE(w->IndexBut->isEnabled());
    EXPECT_TRUE(w->NextBut->isEnabled());
    EXPECT_EQ(w->ComboBoxPage->currentIndex(), 0);
}

TEST_F(MainWindowTest, EqualSearchActivatesItsTabWithoutARequest)
{
    auto w = StartAndWaitForFirstTab();
    // The padded keyword must show trimmed in the box and be kept once in its history.
    w->bsSkinComboBox1->setEditText(QStringLiteral("  连衣裙  "));
    w->StartSearch();
    ASSERT_TRUE(WaitUntil([&] { return w->TabList.size() == 2 && Idle(*w); }));
    EXPECT_EQ(w->bsSkinComboBox1->currentText(), QStringLiteral("连衣裙"));
    EXPECT_EQ(w->bsSkinTabControl1->tabText(1), QStringLiteral("连衣裙"));
    EXPECT_EQ(w->bsSkinComboBox1->count(), 1);

    const auto searches = [&] { return Searches(); };
    // Taken once the log has settled, so lines of the previous search cannot be counted as new
    // ones.
    const int before = Stable(searches);
    w->bsSkinComboBox1->setEditText(QString());
    w->bsSkinComboBox4->setCurrentIndex(1);  // the view does not count
    // An empty keyword equals the start-up tab's search even with another view chosen, so that tab
    // is shown; the keyword then matches tab 1, and neither adds a request or a tab.
    w->StartSearch();
    EXPECT_EQ(w->bsSkinTabControl1->currentIndex(), 0);
    w->bsSkinComboBox1->setEditText(QStringLiteral("连衣裙"));
    w->StartSearch();
    EXPECT_EQ(w->bsSkinTabControl1->currentIndex(), 1);
    EXPECT_EQ(Stable(searches), before);
    EXPECT_EQ(w->TabList.size(), 2u);
}

TEST_F(MainWindowTest, PageButtonsWalkPagesAndRekeyTheTab)
{
    auto w = StartAndWaitForFirstTab();
    const std::string firstKey = w->TabList[0]->key;
    const std::string firstTitle = w->TabList[0]->items[0].title;
    w->NextBut->click();
    // The button is disabled as soon as the page request starts, before its answer.
    EXPECT_FALSE(w->NextBut->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return Idle(*w) && w->TabList[0]->page_no == 2; }));
    EXPECT_EQ(w->TabList.size(), 1u);
    EXPECT_EQ(w->CurPage, 2);
    EXPECT_NE(w->TabList[0]->items[0].title, firstTitle);
    // Moving to another page reuses the tab and keeps its key rather than adding a tab.
    EXPECT_EQ(w->TabList[0]->key, firstKey);  // same panel, same key
    EXPECT_TRUE(w->IndexBut->isEnabled());

    w->TailBut->click();
    // The page box holds one entry per page, so its count is the last page number and its index is
    // page minus 1.
    const int last = w->ComboBoxPage->count();
    ASSERT_TRUE(WaitUntil([&] { return Idle(*w) && w->TabList[0]->page_no == last; }));
    EXPECT_FALSE(w->NextBut->isEnabled());
    EXPECT_FALSE(w->TailBut->isEnabled());
    EXPECT_EQ(w->ComboBoxPage->currentIndex(), last - 1);
}

TEST_F(MainWindowTest, TabsCloseByTheCloseRule)
{
    auto w = StartAndWaitForFirstTab();
    for (const char *keyword : {"a", "b"}) {
        w->bsSkinComboBox1->setEditText(QString::fromUtf8(keyword));
        w->StartSearch();
        // Waits until the current tab shows this keyword, so each search has finished before the
        // next one starts.
        ASSERT_TRUE(WaitUntil([&] { return Idle(*w) && w->bsSkinComboBox1->count() > 0 && w->bsSkinTabControl1->tabText(w->bsSkinTabControl1->currentIndex()) == QString::fromUtf8(keyword); }));
    }
    ASSERT_EQ(w->TabList.size(), 3u);
    // Emitting the signal stands for clicking a tab's close button.
    emit w->bsSkinTabControl1->tabCloseRequested(1);  // "a" closes, its left neighbour shows
    EXPECT_EQ(w->TabList.size(), 2u);
    EXPECT_EQ(w->bsSkinTabControl1->currentIndex(), 0);
    EXPECT_EQ(w->bsSkinTabControl1->tabText(1), QStringLiteral("b"));
    emit w->bsSkinTabControl1->tabCloseRequested(0);  // the first closes, the second shows
    EXPECT_EQ(w->TabList.size(), 1u);
    EXPECT_EQ(w->bsSkinTabControl1->tabText(0), QStringLiteral("b"));
    EXPECT_EQ(w->bsSkinComboBox1->currentText(), QStringLiteral("b"));
    emit w->bsSkinTabControl1->tabCloseRequested(0);  // the last tab stays
    EXPECT_EQ(w->TabList.size(), 1u);
}

TEST_F(MainWindowTest, TreeLoadsChildrenOnceAndSelectionSearches)
{
    auto w = StartAndWaitForFirstTab();
    QTreeWidgetItem *parent = nullptr;
    // Searches from the second top-level node for one with exactly one child; expanding it is
    // expected to fetch its children from the service.
    for (int i = 1; i < w->bsSkinTreeView1->topLevelItemCount() && !parent; ++i)
        if (w->bsSkinTreeView1->topLevelItem(i)->childCount() == 1)
            parent = w->bsSkinTreeView1->topLevelItem(i);
    ASSERT_NE(parent, nullptr);
    const auto categoryRequests = [&] { return CategoryRequests(); };
    const int before = Stable(categoryRequests);
    parent->setExpanded(true);
    // The first expansion sends exactly one category request; collapsing and expanding again must
    // send none.
    EXPECT_EQ(Settled(categoryRequests, before + 1), before + 1);
    ASSERT_GT(parent->childCount(), 0);
    EXPECT_FALSE(parent->child(0)->text(0).isEmpty());
    parent->setExpanded(false);
    parent->setExpanded(true);
    EXPECT_EQ(Stable(categoryRequests), before + 1);
    // Children carry the same UserRole + 1 value as their parent.
    EXPECT_EQ(parent->child(0)->data(0, Qt::UserRole + 1), parent->data(0, Qt::UserRole + 1));

    w->bsSkinTreeView1->setFocus();
    // Selecting a node starts a search whose tab is named after the node.
    w->bsSkinTreeView1->setCurrentItem(parent);
    ASSERT_TRUE(WaitUntil([&] { return Idle(*w) && w->TabList.size() == 2; }));
    EXPECT_EQ(w->bsSkinTabControl1->tabText(1), parent->text(0));

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Moving down to the first child selects it and opens a third tab the same way.
    QApplication::sendEvent(w->bsSkinTreeView1, &down);
    EXPECT_EQ(w->bsSkinTreeView1->currentItem(), parent->child(0));
    ASSERT_TRUE(WaitUntil([&] { return Idle(*w) && w->TabList.size() == 3; }));

    // SearchIdle is checked at once, without waiting, to show that showing the tab started no
    // search.
    w->ActivateTab(0);  // showing a tab selects its node and starts nothing
    EXPECT_EQ(w->bsSkinTreeView1->currentItem()->text(0), QStringLiteral("所有类目"));
    EXPECT_TRUE(w->SearchIdle);
}

TEST_F(MainWindowTest, UnreachablePrimarySwitchesToTheFallback)
{
    // Nothing listens on port 1; the switch to the fallback already holds when Start returns,
    // before any waiting.
    auto w = Start("http://127.0.0.1:1/");
    EXPECT_EQ(w->serviceBaseUrl(), service->base());
    EXPECT_TRUE(WaitUntil([&] { return w->TabList.size() == 1 && Idle(*w); }));
}

TEST_F(MainWindowTest, FailedSearchShowsTheMessageAndChangesNoTab)
{
    auto w = StartAndWaitForFirstTab();
    // Moves to page 2 first, so the failed request for page 3 shows the tab staying on its last
    // good page.
    w->NextBut->click();
    ASSERT_TRUE(WaitUntil([&] { return Idle(*w) && w->TabList[0]->page_no == 2; }));
    const std::string title = w->TabList[0]->items[0].title;

    // The service refuses a keyword this long, so the page request fails.
    QString message;
    // Every 20 ms during the waits this timer closes whatever modal message box is up and keeps
    // its text; otherwise the box would block the test.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, w.get(), [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    closer.start(20);
    w->bsSkinComboBox1->setEditText(QString(300, QLatin1Char('x')));
    w->NextBut->click();
    ASSERT_TRUE(WaitUntil([&] { return Idle(*w) && !message.isEmpty(); }));
    EXPECT_EQ(message, QStringLiteral("很抱歉，没有搜索到相关数据  ╮(╯▽╰)╭"));
    // The page counter moved to 3 although the tab kept page 2 and its items; all four page
    // buttons stay disabled while the page box stays enabled.
    EXPECT_EQ(w->CurPage, 3);
    EXPECT_EQ(w->TabList[0]->page_no, 2);
    EXPECT_EQ(w->TabList[0]->items[0].title, title);
    for (QPushButton *button : {w->IndexBut, w->BackBut, w->NextBut, w->TailBut})
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(w->ComboBoxPage->isEnabled());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(kCaption));
}

TEST_F(MainWindowTest, HookDropsKeysInPanesAndTheWheelMovesTheBar)
{
    auto w = StartAndWaitForFirstTab();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // True means the hook swallows the event: key presses and right clicks in the four panes are
    // dropped, while the shop pane gets them.
    for (QWidget *pane : std::initializer_list<QWidget *>{w->web, w->web2, w->web3, w->web4})
        EXPECT_TRUE(w->ApplicationEvents1Message(pane, &key));
    EXPECT_FALSE(w->ApplicationEvents1Message(w->webShop, &key));
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    EXPECT_TRUE(w->ApplicationEvents1Message(w->web2, &right));
    EXPECT_FALSE(w->ApplicationEvents1Message(w->webShop, &right));

    // Waits until the bar is enabled and its range exceeds 160, so the move down is not cut short
    // by the end of the range.
    ASSERT_TRUE(WaitUntil([&] { return w->ScrollBar->isEnabled() && w->ScrollBar->maxPosition() > 160; }));
    const int start = w->ScrollBar->value();
    const auto wheel = [](int delta) {
        return QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
    };
    // One notch down (delta -120) moves the bar by 80; three notches up bring it back to the start
    // value.
    QWheelEvent down = wheel(-120);
    EXPECT_TRUE(w->ApplicationEvents1Message(w->web, &down));
    EXPECT_EQ(w->ScrollBar->value(), start + 80);
    QWheelEvent up = wheel(360);
    EXPECT_TRUE(w->ApplicationEvents1Message(w->web, &up));
    EXPECT_EQ(w->ScrollBar->value(), start);
    // The tree is not one of the panes, so the hook leaves its wheel events alone.
    EXPECT_FALSE(w->ApplicationEvents1Message(w->bsSkinTreeView1, &down));
}

}  // namespace
}  // namespace selvane
