// selvane: the desktop client.
#include "app/main_window.h"

#include <selvane/settings.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFile skin(QStringLiteral(":/selvane/skin.qss"));
    if (skin.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(skin.readAll()));

    const selvane::ClientSettings settings{
        selvane::settings::kPrimaryUrl,
        selvane::settings::kFallbackUrl,
        selvane::settings::kPid,
        selvane::settings::kRankImageHost,
        {selvane::settings::kUpdatePublicKey, {}},
    };
    // Shoppers are signed in to the marketplace in their own browser: item and shop pages open there.
    selvane::TForm1 window(settings, [](const QUrl &url) { QDesktopServices::openUrl(url); });
    window.FormCreate();
    window.show();
    return app.exec();
}
