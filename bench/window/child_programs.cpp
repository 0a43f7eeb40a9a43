#include "child_programs.h"

#include "present/browser_pane.h"
#include "window_under_test.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>

namespace selvane::bench {

namespace {

constexpr int kPaintTimeoutMs = 30000;
// A child whose driver forgot it still ends.
constexpr int kLingerLimitMs = 60000;
// The client's fixed window size: the bare view gets the same area to paint.
constexpr QSize kWindowSize{944, 673};

void Report(const char *milestone, Clock::time_point at)
{
    std::printf("%s %lld\n", milestone, Nanoseconds(at));
    std::fflush(stdout);
}

// Reports the outcome, then runs the event loop until the driver closes our standard input.
int FinishAndLinger(const PaintProbe &probe)
{
    if (!probe.painted()) {
        std::printf("failed no page was painted\n");
        std::fflush(stdout);
        return 1;
    }
    Report("painted", probe.paintedAt());
    QSocketNotifier released(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&released, &QSocketNotifier::activated, qApp, [] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    QTimer::singleShot(kLingerLimitMs, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    return 0;
}

}  // namespace

int RunWindowChild(const std::string &serviceBase, Clock::time_point entered)
{
    Report("main", entered);
    ApplySkin(*qApp);
    auto window = MakeWindow(serviceBase);
    Report("constructed", Clock::now());
    PaintProbe probe(window->web);
    probe.Arm();
    window->FormCreate();
    window->show();
    Report("window", Clock::now());
    probe.Wait(kPaintTimeoutMs);
    return FinishAndLinger(probe);
}

int RunBareChild(Clock::time_point entered)
{
    Report("main", entered);
    QWebEngineView view;
    view.resize(kWindowSize);
    PaintProbe probe(&view);
    probe.Arm();
    view.setContent(SmallPage(), kPageMimeType, QUrl(QStringLiteral("about:blank")));
    view.show();
    probe.Wait(kPaintTimeoutMs);
    return FinishAndLinger(probe);
}

}  // namespace selvane::bench
