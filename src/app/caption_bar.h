#pragma once
#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;

namespace selvane {

// The frameless window's own caption: the window title, a window-menu button, minimise,
// maximise and close. Dragging it moves the window; a right click opens the window menu.
class CaptionBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaptionBar)

public:
    static constexpr int kHeight = 26;

    CaptionBar(QWidget *window, QMenu *windowMenu);

signals:
    void minimizeClicked();
    void maximizeClicked();
    void closeClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QToolButton *MakeButton(const QString &name, const QString &text);

    QWidget *const m_window;
    QMenu *const m_windowMenu;
    QLabel *m_title;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

}  // namespace selvane
