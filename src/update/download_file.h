#pragma once
#include "service/http_get.h"

#include <filesystem>
#include <string>

namespace selvane {

// Limits of a release download: it runs in the background, so it may take minutes, but a stalled
// or endless transfer must not keep the update pending for the rest of the run.
HttpOptions DownloadHttpOptions();

// GETs the URL and, once the whole body has arrived, writes it to the file, replacing any file of
// that name. False on any failure of the transfer or of the writing; a file that could not be
// written completely is removed.
bool DownloadFile(const std::string &url, const std::filesystem::path &path, const HttpOptions &http);

}  // namespace selvane
