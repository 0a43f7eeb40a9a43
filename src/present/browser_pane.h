#pragma once
#include "present/link_opener.h"

#include <QWebEngineView>

#include <string>

namespace selvane {

// A browser pane for generated pages: no scroll bars of its own (a TMyScrollBar does the
// scrolling), and whatever a page opens in a new window goes to the link opener.
class BrowserPane final : public QWebEngineView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserPane)

public:
    BrowserPane(LinkOpener opener, QWidget *parent = nullptr);
};

// Replaces the pane's document by the page, without a navigation of ours: the page's bytes are
// GB18030 and declare "gb2312", which the engine decodes as GB18030.
void WriteHtml(QWebEngineView *browser, const std::string &html);

}  // namespace selvane
