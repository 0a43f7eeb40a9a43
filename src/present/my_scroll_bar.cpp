/*
 * Scrolls a browser pane, m_web, from a separate bar. Attach, called once m_web is set, ties the
 * pane's load progress and content growth to SyncWithPage. SyncWithPage asks the page for its body
 * height by script, and the answer arrives later in ApplyPageHeight, which sets the range and
 * enables the bar. Each change of value runs ScrollPage, which scrolls the page by the difference
 * from the last position. ResetForNewPage makes the next measurement return the bar to the top.
 */
#include "present/my_scroll_bar.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace selvane {

TMyScrollBar::TMyScrollBar(QWidget *parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setFixedWidth(19);
    // This range holds only until the first measurement replaces it.
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);
    connect(this, &QScrollBar::valueChanged, this, &TMyScrollBar::ScrollPage);
}

void TMyScrollBar::Attach()
{
    connect(m_web, &QWebEngineView::loadProgress, this, &TMyScrollBar::WebProgressChange);
    // A written page may report little progress; its growth (pictures arriving) is measured too.
    connect(m_web->page(), &QWebEnginePage::contentsSizeChanged, this, &TMyScrollBar::SyncWithPage);
}

void TMyScrollBar::WebProgressChange()
{
    SyncWithPage();
}

void TMyScrollBar::SyncWithPage()
{
    if (!m_web) {
        ApplyPageHeight(-1);
        return;
    }
    // The script answers asynchronously; the QPointer drops the answer if the bar has been deleted
    // by then.
    const QPointer<TMyScrollBar> self(this);
    m_web->page()->runJavaScript(QStringLiteral("document.body ? document.body.scrollHeight : -1"),
                                 [self](const QVariant &height) {
                                     if (self)
                                         self->ApplyPageHeight(height.isValid() ? height.toInt() : -1);
                                 });
}

void TMyScrollBar::ApplyPageHeight(int height)
{
    if (height < 0) {
        setEnabled(true);
        setValue(0);
        return;
    }
    const int paneHeight = m_web ? m_web->height() : 0;
    if (height > paneHeight) {
        // For example, a 1000-pixel page in a 600-pixel pane gives a maximum of 401 and a page
        // step of 600.
        m_maxpos = height - paneHeight + 1;
        setSingleStep(kLine);
        setPageStep(paneHeight);
        // The last position at which the page's end shows is the top of the range.
        setMaximum(m_maxpos);
        setEnabled(true);
    } else {
        setEnabled(false);
    }
    if (m_reset) {
        setValue(0);
        m_reset = false;
    }
}

void TMyScrollBar::LineUp()
{
    if (!isEnabled())
        return;
    // From 50 this asks for -30, which the scroll bar clamps to its minimum of 0.
    setValue(value() <= 0 ? 0 : value() - kLine);
}

void TMyScrollBar::LineDown()
{
    if (!isEnabled())
        return;
    setValue(value() < m_maxpos ? value() + kLine : m_maxpos);
}

void TMyScrollBar::ResetForNewPage()
{
    m_reset = true;
    setEnabled(false);
}

void TMyScrollBar::enterEvent(QEnterEvent *event)
{
    QScrollBar::enterEvent(event);
    if (m_web)
        m_web->setFocus();
}

void TMyScrollBar::ScrollPage(int position)
{
    const int delta = position - m_lastpos;
    if (m_web)
        m_web->page()->runJavaScript(QStringLiteral("window.scrollBy(0,%1)").arg(delta));
    m_lastpos = position;
}

}  // namespace selvane
