#include "in_process_trials.h"

#include "app/window_events.h"
#include "paint_probe.h"
#include "present/browser_pane.h"
#include "present/page_bytes.h"
#include "present/result_pages.h"
#include "window_under_test.h"

#include <QComboBox>
#include <QTabBar>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <stdexcept>

namespace selvane::bench {

namespace {

constexpr int kPaintTimeoutMs = 20000;
const QUrl kBlankBase(QStringLiteral("about:blank"));

double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void WaitPainted(PaintProbe &probe, const char *what)
{
    if (!probe.Wait(kPaintTimeoutMs))
        throw std::runtime_error(std::string("not painted in time: ") + what);
}

// Notes when the search worker's answer reaches the window. A failed search would open a modal
// message box: its message is kept from the window and the trial fails instead.
class SearchAnswerWatch final : public QObject {
public:
    Clock::time_point answeredAt;
    bool failed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const int type = static_cast<int>(event->type());
        if (type == WM_SEARCH_DONE)
            answeredAt = Clock::now();
        if (type == WM_SEARCH_EMPTY) {
            failed = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The page bytes that the window wrote for its current tab, which shows the list view.
QByteArray CurrentTabPage(const TForm1 &window, const std::string &rankImageHost)
{
    if (window.bsSkinComboBox4->currentIndex() != 0)
        throw std::runtime_error("the window is expected to show the list view");
    const TAB &tab = *window.TabList.at(static_cast<std::size_t>(window.bsSkinTabControl1->currentIndex()));
    const std::string bytes = PageBytes(BuildResultListPage(tab.items, rankImageHost));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A view of the engine with a profile of its own (so none of the window's cached pictures are at
// hand), the size of the result pane, warmed up with a small page; then the page bytes, timed.
double BareSetContentMs(const QByteArray &page, QSize size)
{
    QWebEngineProfile profile;
    QWebEngineView view;
    view.setPage(new QWebEnginePage(&profile, &view));
    view.resize(size);
    PaintProbe probe(&view);
    probe.Arm();
    view.setContent(SmallPage(), kPageMimeType, kBlankBase);
    view.show();
    WaitPainted(probe, "bare view warm-up");

    probe.Arm();
    const Clock::time_point start = Clock::now();
    view.setContent(page, kPageMimeType, kBlankBase);
    WaitPainted(probe, "bare view");
    return MsBetween(start, probe.paintedAt());
}

}  // namespace

InProcessSamples RunInProcessTrials(const std::string &serviceBase, const QStringList &keywords, int activations)
{
    auto window = MakeWindow(serviceBase);
    PaintProbe probe(window->web);
    SearchAnswerWatch watch;
    window->installEventFilter(&watch);
    probe.Arm();
    window->FormCreate();
    window->show();
    WaitPainted(probe, "start-up search");
    const std::string rankImageHost = RankImageHostOf(serviceBase);

    InProcessSamples samples;
    for (qsizetype k = 0; k < keywords.size(); ++k) {
        const std::size_t tabsBefore = window->TabList.size();
        window->bsSkinComboBox1->setEditText(keywords[k]);
        probe.Arm();
        const Clock::time_point start = Clock::now();
        window->StartSearch();
        WaitPainted(probe, "search");
        if (watch.failed || window->TabList.size() != tabsBefore + 1)
            throw std::runtime_error("the search for \"" + keywords[k].toStdString() + "\" made no new tab");
        // The warm-up search warms up the bare path as well.
        const double bare = BareSetContentMs(CurrentTabPage(*window, rankImageHost), window->web->size());
        if (k == 0)
            continue;
        samples.searchAnswered.push_back(MsBetween(start, watch.answeredAt));
        samples.searchPainted.push_back(MsBetween(start, probe.paintedAt()));
        samples.bareSetContent.push_back(bare);
    }

    const int tabs = static_cast<int>(window->TabList.size());
    for (int k = 0; k < activations && tabs > 1; ++k) {
        const int current = window->bsSkinTabControl1->currentIndex();
        const int index = (current + 1 + k % (tabs - 1)) % tabs;
        probe.Arm();
        const Clock::time_point start = Clock::now();
        window->ActivateTab(index);
        WaitPainted(probe, "tab re-activation");
        samples.tabActivation.push_back(MsBetween(start, probe.paintedAt()));
    }
    return samples;
}

}  // namespace selvane::bench
