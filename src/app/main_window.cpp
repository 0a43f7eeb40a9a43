/*
 * Constructs the main window and runs its start-up. The constructor builds the widgets, connects
 * handlers and installs an application-wide event filter. FormCreate then fetches software
 * information, falling back to the second service URL, and runs the update check. After that it
 * attaches scroll bars, sets default conditions, loads categories, centres the window and writes
 * blank pages. event() turns custom events from the search worker and the updater into handler
 * calls or caption changes. The destructor waits for the worker before the state it reads is
 * destroyed.
 */
#include "app/main_window.h"

#include "app/caption_bar.h"
#include "app/search_worker.h"
#include "app/window_events.h"
#include "present/browser_pane.h"
#include "present/my_scroll_bar.h"
#include "service/endpoints.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWebEnginePage>

namespace selvane {

namespace {

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

constexpr char kBlankPage[] =
    "<body leftMargin=0  topMargin=0 scroll=\"no\" style=\";width:100%; border-width=0;\"></body>";

}  // namespace

// MyUpdate1 is declared before m_settings, so it reads settings.update before the move empties
// `settings`. Reordering these members would hand it a moved-from value.
TForm1::TForm1(ClientSettings settings, LinkOpener opener, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , MyUpdate1(settings.update)
    , m_settings(std::move(settings))
    , m_opener(std::move(opener))
    , BaseUrl(m_settings.primaryUrl)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kCaption));
    BuildWindow();
    ConnectHandlers();
    // Installed on the application so eventFilter also sees events aimed at child widgets,
    // including the browser panes.
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    // The search worker uses the item client and the row pointer that this window owns.
    if (m_worker)
        m_worker->wait();
    while (!TabList.empty())
        TabList.pop_back();
    // webCount has no parent, so nothing else frees it. It is null if FormCreate never ran, and
    // deleting null does nothing.
    delete webCount;
}

void TForm1::FormCreate()
{
    // The lambda reads BaseUrl at each call, so the retry uses the fallback address.
    const auto softInfoUrl = [this] { return BaseUrl + std::string(endpoints::kSoftInfo); };
    // On failure the fallback becomes BaseUrl for the rest of the run. m_softInfo is reset to drop
    // any partial fill, and the retry's result is not checked.
    if (!ok1.GetSoftInfo(softInfoUrl(), m_settings.pid, m_softInfo)) {
        BaseUrl = m_settings.fallbackUrl;
        m_softInfo = SOFT_INFO{};
        ok1.GetSoftInfo(softInfoUrl(), m_settings.pid, m_softInfo);
    }
    const bool updating = MyUpdate1.CheckUpdate(this, m_softInfo, kVersion);
    // While an update runs, the caption says so; WM_UPDATE_NONE later restores the normal one.
    setWindowTitle(QString::fromUtf8(updating ? kUpdatingCaption : kCaption));
    AttachScrollBars();
    SetDefaultConditions();
    LoadRootCategories();
    CenterWindow();
    OpenStartPages();
}

void TForm1::AttachScrollBars()
{
    ScrollBar->Attach();
    MyScrollBar1->Attach();
    ScrollBar2->Attach();
}

void TForm1::SetDefaultConditions()
{
    // These handlers connect to QComboBox::activated, so setting indexes from code here runs none
    // of them.
    bsSkinComboBoxEx1->setCurrentIndex(4);
    bsSkinComboBoxEx2->setCurrentIndex(19);
    bsSkinComboBoxEx3->setCurrentIndex(0);
}

void TForm1::CenterWindow()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QSize outer = frameGeometry().size();
    const QRect available = screen->geometry();
    // Uses the full screen geometry, shifted 10 left and 15 up. A 1920×1080 screen with an 800×600
    // frame gives (550, 225).
    move((available.width() - outer.width()) / 2 - 10, (available.height() - outer.height()) / 2 - 15);
}

void TForm1::OpenStartPages()
{
    for (BrowserPane *pane : {web, web2, webShop})
        WriteHtml(pane, kBlankPage);
    // The counter page is loaded once per start and never looked at.
    webCount = new QWebEnginePage();
    webCount->load(QUrl(Q(BaseUrl + std::string(endpoints::kCounterPage))));
}

bool TForm1::event(QEvent *event)
{
    // Cast to int because the custom event numbers are not QEvent::Type enumerators.
    switch (static_cast<int>(event->type())) {
    case WM_SEARCH_DONE:
        OnSearchDone();
        return true;
    case WM_SEARCH_EMPTY:
        OnSearchEmpty();
        return true;
    case WM_UPDATE_EXIT:
        QCoreApplication::quit();
        return true;
    case WM_UPDATE_NONE:
        setWindowTitle(QString::fromUtf8(kCaption));
        return true;
    case QEvent::WindowStateChange:
        // This also runs when the window is minimised by other means, keeping the menu items in
        // step; break passes the event on to QWidget.
        SetWindowMenuMinimized(isMinimized());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm1::N2Click()
{
    showNormal();
    raise();
    activateWindow();
    SetWindowMenuMinimized(false);
}

void TForm1::N3Click()
{
    showMinimized();
    SetWindowMenuMinimized(true);
}

void TForm1::SetWindowMenuMinimized(bool minimized)
{
    N2->setEnabled(minimized);
    N3->setEnabled(!minimized);
}

void TForm1::Image1Click()
{
    // Launches the first calculator found on the path, detached. If none is found, nothing
    // happens.
    for (const char *calculator : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(calculator));
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {});
            return;
        }
    }
}

void TForm1::Image2Click()
{
    // Without x-www-browser, the service's base address opens through the desktop's default
    // handler.
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("x-www-browser"));
    if (!browser.isEmpty())
        QProcess::startDetached(browser, {});
    else
        QDesktopServices::openUrl(QUrl(Q(BaseUrl)));
}

}  // namespace selvane
