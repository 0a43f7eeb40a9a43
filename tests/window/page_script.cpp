#include "page_script.h"

#include "gui_wait.h"

#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace selvane::test {

QVariant RunScript(QWebEngineView *pane, const QString &script)
{
    // Shared with the callback, which may still come after a timed-out wait has returned.
    auto answer = std::make_shared<std::pair<bool, QVariant>>();
    pane->page()->runJavaScript(script, [answer](const QVariant &value) { *answer = {true, value}; });
    WaitUntil([&] { return answer->first; }, 10000);
    return answer->second;
}

}  // namespace selvane::test
