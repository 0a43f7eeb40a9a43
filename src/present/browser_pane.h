#pragma once
#include "present/link_opener.h"

#include <QUrl>
#include <QWebEngineView>

#include <functional>
#include <string>

namespace selvane {

// A browser pane for generated pages: no scroll bars of its own (a TMyScrollBar does the
// scrolling), and whatever a page opens in a new window goes to the link opener.
class BrowserPane final : public QWebEngineView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrowserPane)

public:
    // Sees an address that a click in the page is about to show; setting the flag keeps the pane
    // where it is.
    using BeforeNavigate = std::function<void(const QString &url, bool &cancel)>;

    BrowserPane(LinkOpener opener, QWidget *parent = nullptr);

    // From now on every address that the page leads to passes `handler` first: links and scripts,
    // and clicks on in-page ("#") links too. A new window asked for an address within the page
    // (same scheme and host) passes `handler` instead of opening. The pane then shows only pages
    // the program writes: it neither goes back to an earlier page nor reloads one.
    void SetBeforeNavigate(BeforeNavigate handler);

private:
    bool Allows(const QUrl &url) const;
    // An in-page link the user followed: scrolls to it unless the handler cancels.
    void FollowInPageLink(const QUrl &url);

    BeforeNavigate m_beforeNavigate;
};

// Replaces the pane's document by the page, without a navigation of ours: the page's bytes are
// GB18030 and declare "gb2312", which the engine decodes as GB18030. Relative links of the page
// resolve against `base`; under "about:blank" they lead nowhere.
void WriteHtml(QWebEngineView *browser, const std::string &html, const QUrl &base = QUrl(QStringLiteral("about:blank")));

}  // namespace selvane
