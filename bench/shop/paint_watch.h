#pragma once
#include <QObject>
#include <QPointer>

#include <chrono>

class QWebEngineView;

namespace selvane::bench {

using Clock = std::chrono::steady_clock;

// How long after a start a page was on screen.
struct PaintTimes {
    double textShownMs;  // its text, pictures perhaps still coming
    double paintedMs;    // the whole page
};

// Tells when the next page that a view loads is on screen: first its text (the document parsed),
// then the whole page (the load finished, pictures included); each once the renderer has produced
// a frame after it (two animation frames, then a document title that only this watch sets).
class PaintWatch final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PaintWatch)

public:
    explicit PaintWatch(QWebEngineView *view, QObject *parent = nullptr);

    // Watches for the next load of the view; call it before the action that leads to it.
    void Arm();
    // Runs the event loop until the page is on screen, at most `timeoutMs`; whether it is.
    bool Wait(int timeoutMs);
    // After a successful Wait: how long after `start` the page was on screen.
    PaintTimes Since(Clock::time_point start) const;

signals:
    void Painted();

private:
    void OnLoadFinished(bool ok);
    void OnTitleChanged(const QString &title);

    QPointer<QWebEngineView> m_view;
    bool m_armed = false;
    bool m_painted = false;
    int m_round = 0;
    QString m_marker;
    bool m_textShown = false;
    Clock::time_point m_textShownAt;
    Clock::time_point m_paintedAt;
};

}  // namespace selvane::bench
