#pragma once
#include <QUrl>

#include <functional>

namespace selvane {

// Where addresses that pages open in a new window go: the user's web browser, or a test's recorder.
using LinkOpener = std::function<void(const QUrl &)>;

}  // namespace selvane
