#pragma once
#include "update/install_release.h"

#include <string>

namespace selvane {

// What the desktop client is built for; main() fills it from the compiled settings, tests with their own.
struct ClientSettings {
    std::string primaryUrl;
    std::string fallbackUrl;
    std::string pid;
    std::string rankImageHost;
    UpdateSettings update;
};

}  // namespace selvane
