#pragma once
#include <QPointer>
#include <QScrollBar>

class QWebEngineView;

namespace selvane {

// The bar beside a browser pane. The page's own bars are hidden, so this bar does all the
// scrolling: its position is the page's vertical offset in pixels, and every change of position
// scrolls the page by the same amount.
class TMyScrollBar final : public QScrollBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMyScrollBar)

public:
    static constexpr int kLine = 80;

    explicit TMyScrollBar(QWidget *parent = nullptr);

    QPointer<QWebEngineView> m_web;

    // Measures the page on every load progress and growth of the bound pane.
    void Attach();
    void WebProgressChange();
    // Asks the page for its height; the answer arrives in ApplyPageHeight.
    void SyncWithPage();
    // Sets range and state from a page height (a negative height: the page could not be measured).
    void ApplyPageHeight(int height);
    void LineUp();
    void LineDown();
    void ResetForNewPage();

    int lastPosition() const { return m_lastpos; }
    int maxPosition() const { return m_maxpos; }

protected:
    void enterEvent(QEnterEvent *event) override;

private:
    void ScrollPage(int position);

    bool m_reset = false;
    int m_lastpos = 0;
    int m_maxpos = 0;
};

}  // namespace selvane
