#include "present/browser_pane.h"

#include "present/page_bytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

#include <functional>

namespace selvane {

namespace {

// In-page ("#") links never reach the engine's navigation check, and the address change they cause
// is not reported reliably once the document has been rewritten. A script therefore takes their
// clicks before the engine does and reports the address through the console.
constexpr QLatin1String kInPageLinkMessage("selvane-in-page-link ");

const QString &InPageLinkScript()
{
    static const QString source = QStringLiteral(
                                      "document.addEventListener('click', function (event) {"
                                      "  var link = event.target.closest ? event.target.closest('a[href^=\"#\"]') : null;"
                                      "  if (!link || event.defaultPrevented) return;"
                                      "  event.preventDefault();"
                                      "  console.log('%1' + link.href);"
                                      "}, true);")
                                      .arg(kInPageLinkMessage);
    return source;
}

// The page of a pane: hands the in-page link reports of the script to the pane.
class PanePage final : public QWebEnginePage {
public:
    PanePage(std::function<void(const QUrl &)> inPageLink, QObject *parent)
        : QWebEnginePage(parent)
        , m_inPageLink(std::move(inPageLink))
    {
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (message.startsWith(kInPageLinkMessage))
            m_inPageLink(QUrl(message.mid(kInPageLinkMessage.size())));
        else
            QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
    }

private:
    const std::function<void(const QUrl &)> m_inPageLink;
};

}  // namespace

BrowserPane::BrowserPane(LinkOpener opener, QWidget *parent)
    : QWebEngineView(parent)
{
    setPage(new PanePage([this](const QUrl &url) { FollowInPageLink(url); }, this));
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    connect(page(), &QWebEnginePage::newWindowRequested, this,
            [this, opener = std::move(opener)](QWebEngineNewWindowRequest &request) {
                // A link within the page (a middle click on an in-page link, say) goes where a
                // click on it goes, not to the browser.
                const QUrl url = request.requestedUrl();
                if (m_beforeNavigate && url.scheme() == page()->url().scheme() && url.host() == page()->url().host())
                    FollowInPageLink(url);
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
}

void BrowserPane::SetBeforeNavigate(BeforeNavigate handler)
{
    if (!m_beforeNavigate) {
        QWebEngineScript script;
        script.setName(QStringLiteral("in-page links"));
        script.setSourceCode(InPageLinkScript());
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(false);
        page()->scripts().insert(script);
    }
    m_beforeNavigate = std::move(handler);
}

void BrowserPane::FollowInPageLink(const QUrl &url)
{
    if (!m_beforeNavigate || !Allows(url) || !url.hasFragment())
        return;
    const QJsonArray fragment{QLatin1Char('#') + url.fragment(QUrl::FullyEncoded)};
    page()->runJavaScript(QStringLiteral("location.hash = %1[0]")
                              .arg(QString::fromUtf8(QJsonDocument(fragment).toJson(QJsonDocument::Compact))));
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
