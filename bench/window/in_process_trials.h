#pragma once
#include <QStringList>

#include <string>
#include <vector>

namespace selvane::bench {

// Milliseconds per trial of the figures measured inside the driver, on one window.
struct InProcessSamples {
    std::vector<double> searchAnswered;  // StartSearch -> the search worker's answer reaches the window
    std::vector<double> searchPainted;   // StartSearch -> the new tab's result page painted
    std::vector<double> bareSetContent;  // the same page bytes written into a fresh view -> painted
    std::vector<double> tabActivation;   // ActivateTab of another existing tab -> painted
};

// Starts a window against the service and waits for its first tab; then one search per keyword
// (the first untimed, as a warm-up; each must hit the catalog and make a new tab), each followed
// by the bare write of its page; then `activations` re-activations of existing tabs.
// Throws std::runtime_error when a step does not complete.
InProcessSamples RunInProcessTrials(const std::string &serviceBase, const QStringList &keywords, int activations);

}  // namespace selvane::bench
