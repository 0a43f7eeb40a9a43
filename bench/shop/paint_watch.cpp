/*
 * Times when a web view's next page reaches the screen by routing both milestones through the
 * document title. The constructor injects a script that sets a fixed text marker two frames after
 * DOMContentLoaded, and each finished load, while armed, sets the round's own marker the same way.
 * The title handler stamps both times and, on the round marker, disarms and emits Painted, which
 * ends Wait's local loop. Arm must precede the loading action, and Since is meaningful only after
 * Wait succeeds.
 */
#include "paint_watch.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace selvane::bench {

namespace {

const QString kTextMarker = QStringLiteral("selvane-shop-bench-text");

// Sets the document title to `marker` once a frame after the current one has begun.
QString TitleAfterFrame(const QString &marker)
{
    return QStringLiteral("requestAnimationFrame(function () { requestAnimationFrame(function () { document.title = '%1'; }); })")
        .arg(marker);
}

}  // namespace

PaintWatch::PaintWatch(QWebEngineView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
    connect(view->page(), &QWebEnginePage::loadFinished, this, &PaintWatch::OnLoadFinished);
    connect(view->page(), &QWebEnginePage::titleChanged, this, &PaintWatch::OnTitleChanged);
    // The engine may run DocumentReady scripts only once the pictures are in: listen from the start.
    QWebEngineScript textShown;
    textShown.setInjectionPoint(QWebEngineScript::DocumentCreation);
    textShown.setSourceCode(QStringLiteral("document.addEventListener('DOMContentLoaded', function () { %1; });")
                                .arg(TitleAfterFrame(kTextMarker)));
    view->page()->scripts().insert(textShown);
}

void PaintWatch::Arm()
{
    m_armed = true;
    m_textShown = false;
    m_painted = false;
    // Round 3, for example, waits for the title selvane-shop-bench-3, so a marker set late in an
    // earlier round never matches.
    m_marker = QStringLiteral("selvane-shop-bench-%1").arg(++m_round);
}

bool PaintWatch::Wait(int timeoutMs)
{
    // Painted may already have been emitted during the action; in that case no loop runs, rather
    // than one that would sit until the timeout.
    if (!m_painted) {
        QEventLoop loop;
        connect(this, &PaintWatch::Painted, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_painted;
}

PaintTimes PaintWatch::Since(Clock::time_point start) const
{
    const auto ms = [start](Clock::time_point at) { return std::chrono::duration<double, std::milli>(at - start).count(); };
    return {ms(m_textShownAt), ms(m_paintedAt)};
}

void PaintWatch::OnLoadFinished(bool ok)
{
    if (!ok || !m_armed || !m_view)
        return;
    m_view->page()->runJavaScript(TitleAfterFrame(m_marker));
}

void PaintWatch::OnTitleChanged(const QString &title)
{
    if (m_armed && !m_textShown && title == kTextMarker) {
        m_textShown = true;
        m_textShownAt = Clock::now();
    }
    if (!m_armed || title != m_marker)
        return;
    m_armed = false;
    m_painted = true;
    m_paintedAt = Clock::now();
    emit Painted();
}

}  // namespace selvane::bench
