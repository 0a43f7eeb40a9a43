#include "paint_probe.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace selvane::bench {

namespace {

// Returns whether the document has content; if it has, sets the title to the marker once the
// frame after the current one has begun, that is once a frame showing the document was produced.
QString FrameScript(const QString &marker)
{
    return QStringLiteral(
               "(function () {"
               "  if (!document.body || document.body.childElementCount === 0) return false;"
               "  requestAnimationFrame(function () { requestAnimationFrame(function () { document.title = '%1'; }); });"
               "  return true;"
               "})()")
        .arg(marker);
}

}  // namespace

PaintProbe::PaintProbe(QWebEngineView *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
{
    connect(view->page(), &QWebEnginePage::loadFinished, this, &PaintProbe::OnLoadFinished);
    connect(view->page(), &QWebEnginePage::titleChanged, this, &PaintProbe::OnTitleChanged);
}

void PaintProbe::Arm()
{
    m_state = State::Armed;
    m_marker.clear();
}

bool PaintProbe::Wait(int timeoutMs)
{
    if (painted())
        return true;
    QEventLoop loop;
    connect(this, &PaintProbe::Painted, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return painted();
}

void PaintProbe::OnLoadFinished(bool ok)
{
    if (!ok || !m_view || (m_state != State::Armed && m_state != State::AwaitingFrame))
        return;
    m_state = State::AwaitingFrame;
    m_marker = QStringLiteral("selvane-bench-frame-%1").arg(++m_round);
    const QPointer<PaintProbe> self(this);
    const QString marker = m_marker;
    m_view->page()->runJavaScript(FrameScript(marker), [self, marker](const QVariant &hasContent) {
        if (self && self->m_state == State::AwaitingFrame && self->m_marker == marker && !hasContent.toBool())
            self->m_state = State::Armed;
    });
}

void PaintProbe::OnTitleChanged(const QString &title)
{
    if (m_state != State::AwaitingFrame || title != m_marker || !m_view)
        return;
    // A newer page is on its way: the frame belongs to a document about to be replaced.
    if (m_view->page()->isLoading()) {
        m_state = State::Armed;
        return;
    }
    m_paintedAt = Clock::now();
    m_state = State::Painted;
    emit Painted();
}

}  // namespace selvane::bench
