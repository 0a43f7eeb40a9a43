/*
 * Builds the client window, skin and pages that the benchmarks share; one service address serves
 * as both service endpoints and as the host of the credit pictures.
 */
#include "window_under_test.h"

#include <QApplication>
#include <QFile>
#include <QUrl>

namespace selvane::bench {

void ApplySkin(QApplication &app)
{
    QFile skin(QStringLiteral(":/selvane/skin.qss"));
    if (skin.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(skin.readAll()));
}

std::unique_ptr<TForm1> MakeWindow(const std::string &serviceBase)
{
    const ClientSettings settings{serviceBase, serviceBase, "mm_10000001_0_0", RankImageHostOf(serviceBase), {}};
    return std::make_unique<TForm1>(settings, [](const QUrl &) {});
}

std::string RankImageHostOf(const std::string &serviceBase)
{
    return QUrl(QString::fromStdString(serviceBase)).authority().toStdString();
}

QByteArray SmallPage()
{
    // The body holds an element, so the paint probe's content check accepts this page.
    return QByteArrayLiteral("<html><head><title>bench</title></head><body><p>Selvane</p></body></html>");
}

}  // namespace selvane::bench
