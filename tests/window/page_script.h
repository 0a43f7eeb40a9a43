#pragma once
#include <QString>
#include <QVariant>

class QWebEngineView;

namespace selvane::test {

// Runs a script in the pane's page and waits for its value (an invalid one after ten seconds).
QVariant RunScript(QWebEngineView *pane, const QString &script);

}  // namespace selvane::test
