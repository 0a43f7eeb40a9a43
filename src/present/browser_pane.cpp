#include "present/browser_pane.h"

#include "present/page_bytes.h"

#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

namespace selvane {

BrowserPane::BrowserPane(LinkOpener opener, QWidget *parent)
    : QWebEngineView(parent)
{
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    connect(page(), &QWebEnginePage::newWindowRequested, this,
            [this, opener = std::move(opener)](QWebEngineNewWindowRequest &request) {
                // A link within the page (a middle click on an in-page link, say) goes where a
                // click on it goes, not to the browser.
                const QUrl url = request.requestedUrl();
                if (m_beforeNavigate && url.scheme() == page()->url().scheme() && url.host() == page()->url().host())
                    Allows(url);
                else
                    opener(url);
            });
    connect(page(), &QWebEnginePage::navigationRequested, this, [this](QWebEngineNavigationRequest &request) {
        if (!m_beforeNavigate || !request.isMainFrame())
            return;
        switch (request.navigationType()) {
        case QWebEngineNavigationRequest::TypedNavigation:  // the program's own: WriteHtml, load
            return;
        case QWebEngineNavigationRequest::BackForwardNavigation:
        case QWebEngineNavigationRequest::ReloadNavigation:
            request.reject();
            return;
        default:
            if (!Allows(request.url()))
                request.reject();
        }
    });
    connect(page(), &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        if (m_beforeNavigate && url.hasFragment() && !Allows(url))
            page()->runJavaScript(QStringLiteral("history.replaceState(null, '', location.href.split('#')[0])"));
    });
}

void BrowserPane::SetBeforeNavigate(BeforeNavigate handler)
{
    m_beforeNavigate = std::move(handler);
}

bool BrowserPane::Allows(const QUrl &url) const
{
    bool cancel = false;
    m_beforeNavigate(url.toString(), cancel);
    return !cancel;
}

void WriteHtml(QWebEngineView *browser, const std::string &html, const QUrl &base)
{
    const std::string bytes = PageBytes(html);
    browser->setContent(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                        QStringLiteral("text/html;charset=gb2312"), base);
}

}  // namespace selvane
