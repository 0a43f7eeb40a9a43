/*
 * Runs one start of this same executable in a child mode, turns its milestone lines into
 * milliseconds since spawn, then measures the child's process tree and ends it. An event loop
 * gathers output until the child reports "painted" or "failed", exits, or the timeout passes. Only
 * a child that painted is left to settle and measured.
 */
#include "cold_start_trials.h"

#include "child_programs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace selvane::bench {

namespace {

// Longer than a child waits for its own paint, so that a child that fails can say so.
constexpr int kChildTimeoutMs = 40000;
constexpr int kExitTimeoutMs = 10000;

}  // namespace

ChildRun RunChild(const QStringList &arguments, int settleMs)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(arguments);
    // The engine chatters on standard error at every start: shown only when the child fails.
    QByteArray diagnostics;
    // Standard error is gathered all along, so the dump on failure holds everything the child
    // wrote.
    QObject::connect(&child, &QProcess::readyReadStandardError, &child, [&] { diagnostics += child.readAllStandardError(); });

    ChildRun run;
    Clock::time_point spawnedAt;
    bool done = false;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (child.canReadLine()) {
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words.front() == "failed") {
                done = true;
            } else if (words.size() == 2) {
                // Driver and child read the same steady clock, so subtracting gives spawn-relative
                // time: a line "main 1010000000" with spawnedAt at 1000000000 ns gives 10.0 ms.
                const double ms = static_cast<double>(words[1].toLongLong() - Nanoseconds(spawnedAt)) / 1e6;
                run.msFromSpawn[words[0].toStdString()] = ms;
                run.painted = run.painted || words[0] == "painted";
                done = done || run.painted;
            }
        }
        if (done)
            loop.quit();
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kChildTimeoutMs, &loop, &QEventLoop::quit);

    spawnedAt = Clock::now();
    child.start();
    loop.exec();

    if (run.painted) {
        QThread::msleep(static_cast<unsigned long>(settleMs));
        run.memory = ProcessTreePss(static_cast<pid_t>(child.processId()));
    } else {
        std::fprintf(stderr, "window_bench: child %s did not paint; its output:\n%s\n", qPrintable(arguments.join(u' ')),
                     (diagnostics + child.readAllStandardError()).constData());
    }
    // The child stays until its standard input closes, so closing it lets the child exit; one that
    // has not exited within the limit is killed.
    child.closeWriteChannel();
    if (!child.waitForFinished(kExitTimeoutMs)) {
        child.kill();
        child.waitForFinished();
    }
    return run;
}

}  // namespace selvane::bench
