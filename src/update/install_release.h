#pragma once
#include "service/http_get.h"
#include "update/soft_info.h"
#include "update/unpack_archive.h"

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

namespace selvane {

// Where an update works: the running program, whose folder receives the release, and the folder
// that holds the downloaded archive.
struct UpdatePlaces {
    std::filesystem::path programFile;
    std::filesystem::path tempDir;
};

// What the client is built with for its updates.
struct UpdateSettings {
    std::string publicKeyHex;  // the releases' signing key; empty: nothing can be verified, nothing installs
    UpdatePlaces places;       // empty paths: the running program and the system's temporary folder
};

// What an update needs of the world around it.
struct UpdateHooks {
    OverwriteQuestion askOverwrite;
    std::function<void(const std::filesystem::path &program)> startProgram;
    std::stop_token stop;  // a stop request ends the update before the program is started
};

// Installs the release that the software information names: checks its name, downloads the archive
// into the temporary folder, unpacks it into the program's folder, deletes the archive, verifies
// the release program's signature with the public key and starts the program. True when the
// program was started; false at the first step that fails, with nothing started.
bool InstallRelease(const SOFT_INFO &info, const UpdateSettings &settings, const HttpOptions &http,
                    const UpdateHooks &hooks);

}  // namespace selvane
