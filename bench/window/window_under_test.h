#pragma once
#include "app/main_window.h"

#include <QString>

#include <memory>
#include <string>

class QApplication;

namespace selvane::bench {

// The client's skin, as the program applies it at start.
void ApplySkin(QApplication &app);

// The window built for the service at `serviceBase` (primary and fallback alike, credit pictures
// from the same host), not yet started: callers watch its panes before FormCreate() and show().
// Links that pages open go nowhere: the benchmarks click none.
std::unique_ptr<TForm1> MakeWindow(const std::string &serviceBase);

// "http://127.0.0.1:PORT/" -> "127.0.0.1:PORT": the service also serves the credit pictures.
std::string RankImageHostOf(const std::string &serviceBase);

// A short page with content, for the bare engine program and for warming up views.
QByteArray SmallPage();

// How a generated page is written into a pane (see WriteHtml).
inline const QString kPageMimeType = QStringLiteral("text/html;charset=gb2312");

}  // namespace selvane::bench
