// window_bench: how quickly the desktop client shows results and how much memory it takes, each
// beside the bare engine doing the same. Every figure needs a live event loop, and the cold-start
// and memory figures need processes of their own, so this is a plain program that starts itself in
// hidden child modes (child_programs.h) rather than a Google Benchmark suite.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise, against a reference
// service of the tests started in this process. Every step has a time limit; the first failure
// ends the run.
#include "child_programs.h"
#include "cold_start_trials.h"
#include "figures_table.h"
#include "in_process_trials.h"
#include "test_service.h"
#include "window_under_test.h"

#include "engine_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace selvane::bench;

constexpr int kColdStarts = 7;  // of each child program, after one warm-up start of each
constexpr int kSettleMs = 1000;  // from the first paint to the memory measurement
constexpr int kActivations = 15;

// Keywords that hit the reference catalog, each a new tab; the first search is the warm-up.
QStringList SearchKeywords()
{
    return {QStringLiteral("女装"), QStringLiteral("手机"), QStringLiteral("男装"), QStringLiteral("包邮"),
            QStringLiteral("新款"), QStringLiteral("韩版"), QStringLiteral("正品"), QStringLiteral("特价"),
            QStringLiteral("时尚"), QStringLiteral("经典"), QStringLiteral("热卖"), QStringLiteral("原装"),
            QStringLiteral("秒杀")};
}

ChildRun StartChild(const QStringList &arguments)
{
    ChildRun run = RunChild(arguments, kSettleMs);
    if (!run.painted)
        throw std::runtime_error("a child program did not paint: " + arguments.join(u' ').toStdString());
    return run;
}

// One figure per child run, as the table takes them.
template <class Figure>
std::vector<double> PerRun(const std::vector<ChildRun> &runs, Figure figure)
{
    std::vector<double> values;
    for (const ChildRun &run : runs)
        values.push_back(figure(run));
    return values;
}

std::vector<double> Milestone(const std::vector<ChildRun> &runs, const std::string &name)
{
    return PerRun(runs, [&](const ChildRun &run) { return run.msFromSpawn.at(name); });
}

std::vector<double> TreePssMiB(const std::vector<ChildRun> &runs)
{
    return PerRun(runs, [](const ChildRun &run) { return static_cast<double>(run.memory.pssKiB) / 1024.0; });
}

std::vector<double> TreeNotFileBackedMiB(const std::vector<ChildRun> &runs)
{
    return PerRun(runs, [](const ChildRun &run) {
        return static_cast<double>(run.memory.pssKiB - run.memory.pssFileKiB) / 1024.0;
    });
}

std::vector<double> TreeProcesses(const std::vector<ChildRun> &runs)
{
    return PerRun(runs, [](const ChildRun &run) { return static_cast<double>(run.memory.processes); });
}

int RunDriver()
{
    const selvane::test::TestService service;
    std::cout << "window_bench: platform " << qPrintable(QGuiApplication::platformName()) << ", Qt " << qVersion()
              << ", service " << service.base() << "\n" << std::flush;

    const QStringList windowChild{QString::fromUtf8(kWindowChildMode), QString::fromStdString(service.base())};
    const QStringList bareChild{QString::fromUtf8(kBareChildMode)};
    std::cout << "cold starts: " << 2 * (kColdStarts + 1) << " child programs, one by one\n" << std::flush;
    // Cold starts come first, while this process runs no engine of its own. One warm-up start of
    // each fills the file cache; the timed starts alternate so that drift touches both alike.
    StartChild(windowChild);
    StartChild(bareChild);
    std::vector<ChildRun> windowRuns;
    std::vector<ChildRun> bareRuns;
    for (int k = 0; k < kColdStarts; ++k) {
        windowRuns.push_back(StartChild(windowChild));
        bareRuns.push_back(StartChild(bareChild));
    }
    std::cout << "in this process: " << SearchKeywords().size() << " searches, " << kActivations
              << " tab re-activations\n" << std::flush;
    const InProcessSamples inProcess = RunInProcessTrials(service.base(), SearchKeywords(), kActivations);

    const std::string search = "search -> result page painted (window)";
    const std::string bareWrite = "same page bytes, setContent in a fresh view";
    const std::string activation = "tab re-activation -> painted (window)";
    const std::string windowStart = "cold start -> first result tab painted (window)";
    const std::string bareStart = "cold start -> small page painted (bare one view)";
    const std::string windowPss = "process-tree PSS after start-up (window)";
    const std::string barePss = "process-tree PSS after start-up (bare one view)";
    const std::string windowNotFile = "  of which: not file-backed (window)";
    const std::string bareNotFile = "  of which: not file-backed (bare one view)";
    FiguresTable table;
    table.Add(search, "ms", inProcess.searchPainted);
    table.Add("  of which: search answered", "ms", inProcess.searchAnswered);
    table.Add(bareWrite, "ms", inProcess.bareSetContent);
    table.Add(activation, "ms", inProcess.tabActivation);
    table.Add(windowStart, "ms", Milestone(windowRuns, "painted"));
    table.Add("  of which: spawn -> main()", "ms", Milestone(windowRuns, "main"));
    table.Add("  of which: spawn -> window constructed", "ms", Milestone(windowRuns, "constructed"));
    table.Add("  of which: spawn -> FormCreate done, shown", "ms", Milestone(windowRuns, "window"));
    table.Add(bareStart, "ms", Milestone(bareRuns, "painted"));
    table.Add("  of which: spawn -> main()", "ms", Milestone(bareRuns, "main"));
    table.Add(windowPss, "MiB", TreePssMiB(windowRuns));
    table.Add(windowNotFile, "MiB", TreeNotFileBackedMiB(windowRuns));
    table.Add("  processes in the tree", "", TreeProcesses(windowRuns));
    table.Add(barePss, "MiB", TreePssMiB(bareRuns));
    table.Add(bareNotFile, "MiB", TreeNotFileBackedMiB(bareRuns));
    table.Add("  processes in the tree", "", TreeProcesses(bareRuns));
    table.AddRatio("search -> painted / bare setContent", search, bareWrite);
    table.AddRatio("tab re-activation / bare setContent", activation, bareWrite);
    table.AddRatio("cold start window / bare one view", windowStart, bareStart);
    table.AddRatio("process-tree PSS window / bare one view", windowPss, barePss);
    table.AddRatio("  not file-backed, window / bare one view", windowNotFile, bareNotFile);
    std::cout << "\n";
    table.Print(std::cout);
    return 0;
}

// The hidden child modes, or the driver.
int Run(QApplication &app, Clock::time_point entered)
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QString::fromUtf8(kWindowChildMode))
        return RunWindowChild(arguments[2].toStdString(), entered);
    if (arguments.size() == 2 && arguments[1] == QString::fromUtf8(kBareChildMode))
        return RunBareChild(entered);

    ApplySkin(app);
    try {
        return RunDriver();
    } catch (const std::exception &error) {
        std::cerr << "window_bench: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char **argv)
{
    const Clock::time_point entered = Clock::now();
    const QString runtime = selvane::test::PrepareEngineEnvironment(QStringLiteral("selvane-window-bench"));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int status = Run(app, entered);
    if (!runtime.isEmpty())
        QDir(runtime).removeRecursively();
    return status;
}
