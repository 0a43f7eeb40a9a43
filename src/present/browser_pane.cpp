#include "present/browser_pane.h"

#include "present/page_bytes.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>

namespace selvane {

BrowserPane::BrowserPane(LinkOpener opener, QWidget *parent)
    : QWebEngineView(parent)
{
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    connect(page(), &QWebEnginePage::newWindowRequested, this,
            [opener = std::move(opener)](QWebEngineNewWindowRequest &request) { opener(request.requestedUrl()); });
}

void WriteHtml(QWebEngineView *browser, const std::string &html)
{
    const std::string bytes = PageBytes(html);
    browser->setContent(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                        QStringLiteral("text/html;charset=gb2312"), QUrl(QStringLiteral("about:blank")));
}

}  // namespace selvane
