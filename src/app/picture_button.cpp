/*
 * Makes a picture act as a button: a press shifts it one pixel down and right, and the release
 * moves it back.
 */
#include "app/picture_button.h"

#include <QMouseEvent>

namespace selvane {

PictureButton::PictureButton(const QPixmap &picture, QWidget *parent)
    : QLabel(parent)
{
    setPixmap(picture);
    setFixedSize(picture.size());
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    move(pos() + QPoint(1, 1));
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    move(pos() - QPoint(1, 1));
    // Only a left-button release inside the widget's own rect emits clicked, so a press dragged
    // off the picture does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace selvane
