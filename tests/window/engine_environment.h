#pragma once
#include <QString>

namespace selvane::test {

// What the web engine needs on these machines, set before the application object exists:
// the offscreen platform unless one is named, no GPU, no sandbox as root, and a private runtime
// folder. Returns the folder made for this run, empty when the environment already named one.
QString PrepareEngineEnvironment(const QString &name);

}  // namespace selvane::test
