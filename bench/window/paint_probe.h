#pragma once
#include <QObject>
#include <QPointer>

#include <chrono>

class QWebEngineView;

namespace selvane::bench {

using Clock = std::chrono::steady_clock;

// Tells when a page written into a view is on screen: after Arm(), a load finished successfully,
// its document has content, no newer load is under way, and the renderer has produced one more
// frame after it (two animation frames, then a document title that the probe chose). Empty
// documents (the panes' blank start pages) and failed loads are passed over.
// Arm it while the view is idle, so that the next load is the page being waited for.
class PaintProbe final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaintProbe)

public:
    explicit PaintProbe(QWebEngineView *view, QObject *parent = nullptr);

    void Arm();
    bool painted() const { return m_state == State::Painted; }
    Clock::time_point paintedAt() const { return m_paintedAt; }

    // Runs the event loop until painted or the time is up; whether it was painted.
    bool Wait(int timeoutMs);

signals:
    void Painted();

private:
    enum class State { Idle, Armed, AwaitingFrame, Painted };

    void OnLoadFinished(bool ok);
    void OnTitleChanged(const QString &title);

    QPointer<QWebEngineView> m_view;
    State m_state = State::Idle;
    int m_round = 0;  // makes every frame marker unique
    QString m_marker;
    Clock::time_point m_paintedAt;
};

}  // namespace selvane::bench
