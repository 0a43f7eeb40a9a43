#pragma once
#include <QLabel>

namespace selvane {

// A picture that acts as a button: hand cursor, a one-pixel press effect, clicked on release.
class PictureButton final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureButton)

public:
    PictureButton(const QPixmap &picture, QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

}  // namespace selvane
