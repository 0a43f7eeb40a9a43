/*
 * Provides the caption strip of a frameless window: a title label that follows the window's title,
 * a button and a right click that open the window menu, and minimise, maximise and close buttons.
 * Those three buttons only re-emit signals, so the owning window decides what each one does.
 * Pressing the left button and moving the mouse drags the whole window using an offset stored at
 * press time.
 */
#include "app/caption_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace selvane {

CaptionBar::CaptionBar(QWidget *window, QMenu *windowMenu)
    : QWidget(window)
    , m_window(window)
    , m_windowMenu(windowMenu)
    , m_title(new QLabel(window->windowTitle(), this))
{
    setObjectName(QStringLiteral("captionBar"));
    // A plain QWidget subclass paints a style-sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kHeight);
    m_title->setObjectName(QStringLiteral("captionTitle"));
    // The label is created with the current title, and this connection keeps it in step with later
    // changes.
    connect(window, &QWidget::windowTitleChanged, m_title, &QLabel::setText);

    QToolButton *menuButton = MakeButton(QStringLiteral("windowMenuButton"), QStringLiteral("≡"));
    connect(menuButton, &QToolButton::clicked, this,
            [this, menuButton] { m_windowMenu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height()))); });
    QToolButton *minimize = MakeButton(QStringLiteral("minimizeButton"), QStringLiteral("–"));
    QToolButton *maximize = MakeButton(QStringLiteral("maximizeButton"), QStringLiteral("□"));
    QToolButton *close = MakeButton(QStringLiteral("closeButton"), QStringLiteral("×"));
    connect(minimize, &QToolButton::clicked, this, &CaptionBar::minimizeClicked);
    connect(maximize, &QToolButton::clicked, this, &CaptionBar::maximizeClicked);
    connect(close, &QToolButton::clicked, this, &CaptionBar::closeClicked);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(2);
    layout->addWidget(menuButton);
    layout->addWidget(m_title, 1);
    layout->addWidget(minimize);
    layout->addWidget(maximize);
    layout->addWidget(close);
}

QToolButton *CaptionBar::MakeButton(const QString &name, const QString &text)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    // NoFocus keeps caption clicks from taking keyboard focus away from the window's controls.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setFixedSize(22, 20);
    return button;
}

void CaptionBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        m_windowMenu->popup(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The offset is the cursor's distance from the frame's top-left corner. With the frame at
        // (100,50) and a press at (130,60), the offset is (30,10); moving to (200,100) then places
        // the window at (170,90).
        m_dragOffset = event->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
    }
}

void CaptionBar::mouseMoveEvent(QMouseEvent *event)
{
    // The left button must still be held, so moving without it never drags.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        m_window->move(event->globalPosition().toPoint() - m_dragOffset);
}

}  // namespace selvane
