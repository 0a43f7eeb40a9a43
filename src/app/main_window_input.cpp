// Signal wiring, the application-wide input hook and the default button.
#include "app/caption_bar.h"
#include "app/main_window.h"
#include "app/picture_button.h"
#include "present/browser_pane.h"
#include "present/my_scroll_bar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QWheelEvent>

#ifdef Q_OS_WIN
#include <QCursor>
#include <windows.h>
#endif

namespace selvane {

// Connects every control, menu action and caption signal to its handler, then adds the shop and
// notebook connections.
void TForm1::ConnectHandlers()
{
    // Only user actions reach these handlers: controls set from code run none of them.
    connect(bsSkinLinkImage1, &PictureButton::clicked, this, &TForm1::StartSearch);
    connect(Image1, &PictureButton::clicked, this, &TForm1::Image1Click);
    connect(Image2, &PictureButton::clicked, this, &TForm1::Image2Click);
    connect(bsSkinComboBoxEx3, &QComboBox::activated, this, &TForm1::bsSkinComboBoxEx3Change);
    connect(bsSkinComboBox4, &QComboBox::activated, this, &TForm1::bsSkinComboBox4Change);
    connect(IndexBut, &QPushButton::clicked, this, &TForm1::IndexButClick);
    connect(BackBut, &QPushButton::clicked, this, &TForm1::BackButClick);
    connect(NextBut, &QPushButton::clicked, this, &TForm1::NextButClick);
    connect(TailBut, &QPushButton::clicked, this, &TForm1::TailButClick);
    connect(ComboBoxPage, &QComboBox::activated, this, &TForm1::ComboBoxPageChange);

    connect(bsSkinTabControl1, &QTabBar::currentChanged, this, &TForm1::bsSkinTabControl1Change);
    connect(bsSkinTabControl1, &QTabBar::tabCloseRequested, this, &TForm1::bsSkinTabControl1Close);
    connect(bsSkinTabControl1, &QTabBar::customContextMenuRequested, this, &TForm1::bsSkinTabControl1ContextPopup);
    // PopupTab is range-checked because the tabs can change between opening the menu and choosing
    // an item.
    connect(N6, &QAction::triggered, this, [this] {
        if (PopupTab >= 0 && PopupTab < bsSkinTabControl1->count())
            ActivateTab(PopupTab);
    });
    connect(MenuItem1, &QAction::triggered, this, [this] {
        if (PopupTab >= 0 && PopupTab < bsSkinTabControl1->count())
            CloseTab(PopupTab);
    });

    connect(bsSkinTreeView1, &QTreeWidget::itemExpanded, this, &TForm1::bsSkinTreeView1Expanding);
    connect(bsSkinTreeView1, &QTreeWidget::currentItemChanged, this, &TForm1::bsSkinTreeView1Change);

    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    // Quit ends the application directly rather than closing the window first.
    connect(N4, &QAction::triggered, qApp, &QCoreApplication::quit);
    // Minimise shares N3's handler, so the window menu's Restore and Minimise items stay in step.
    connect(captionBar, &CaptionBar::minimizeClicked, this, &TForm1::N3Click);
    connect(captionBar, &CaptionBar::maximizeClicked, this, [this] { isMaximized() ? showNormal() : showMaximized(); });
    // This goes through QWidget::close, so a close event is delivered as usual.
    connect(captionBar, &CaptionBar::closeClicked, this, &QWidget::close);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    ConnectShopHandlers();
    ConnectNotebookHandlers();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true drops the event; otherwise Qt's default filtering applies.
    return ApplicationEvents1Message(watched, event) || QWidget::eventFilter(watched, event);
}

bool TForm1::ApplicationEvents1Message(QObject *target, QEvent *event)
{
    // Only widgets inside this window are filtered, so events for other top-level windows pass
    // untouched.
    auto *widget = qobject_cast<QWidget *>(target);
    if (!widget || widget->window() != this)
        return false;
    // A pane counts when the target is the pane itself or any widget inside it.
    const auto lies = [widget](QWidget *pane) { return pane == widget || pane->isAncestorOf(widget); };

    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // Of the mouse buttons, only the right one is filtered; left and middle clicks pass.
        if (!isKey && static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
            return false;
        // Keys and right clicks are dropped in web, web2, web3 and web4. webShop is not in this
        // list, so it still receives them.
        for (BrowserPane *pane : {web, web2, web3, web4})
            if (lies(pane))
                return true;
        // Enter anywhere else in the window is the default button's, while that button is shown.
        if (event->type() == QEvent::KeyPress && !QApplication::activePopupWidget()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Button1->isHidden()) {
                // Clicking emits clicked, which runs Button1Click. Returning true keeps the
                // focused widget from also handling Enter.
                Button1->click();
                return true;
            }
        }
        return false;
    }
    case QEvent::ContextMenu:
        for (BrowserPane *pane : {web, web2, web3, web4})
            if (lies(pane))
                return true;
        return false;
    case QEvent::Wheel: {
        // Unlike the key list, this includes webShop. Each pane is paired with the scroll bar that
        // moves it.
        const std::pair<BrowserPane *, TMyScrollBar *> panes[] = {
            {web, ScrollBar}, {webShop, MyScrollBar1}, {web2, ScrollBar2}, {web3, ScrollBar3}, {web4, ScrollBar4}};
        for (const auto &[pane, bar] : panes) {
            if (!lies(pane))
                continue;
            // A positive y scrolls up. Zero, as from a purely horizontal wheel, scrolls down, the
            // same as negative.
            if (static_cast<QWheelEvent *>(event)->angleDelta().y() > 0)
                bar->LineUp();
            else
                bar->LineDown();
            // The bar alone scrolls the page: the engine must not scroll it a second time.
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

#ifdef Q_OS_WIN
bool TForm1::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    constexpr UINT WM_POPUPSYSTEMMENU = 0x313;
    const auto *msg = static_cast<const MSG *>(message);
    // The && stops the message from being read as an MSG unless it is a generic Windows message.
    if (eventType == "windows_generic_MSG" && msg->message == WM_POPUPSYSTEMMENU) {
        bsSkinPopupMenu2->popup(QCursor::pos());
        *result = 0;
        return true;
    }
    return QWidget::nativeEvent(eventType, message, result);
}
#endif

void TForm1::Button1Click()
{
    // Enter, through the hook, and a click on the button both start the same search as the search
    // picture button.
    StartSearch();
}

}  // namespace selvane
