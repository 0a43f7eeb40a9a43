/*
 * Gives release downloads their limits and fetches a URL whole into memory before writing it to a
 * file, which is deleted when the write fails.
 */
#include "update/download_file.h"

#include <fstream>

namespace selvane {

HttpOptions DownloadHttpOptions()
{
    HttpOptions options;
    options.connectTimeoutMs = 10'000;
    options.readTimeoutMs = 30'000;
    // Ten minutes in total, and at most 512 MiB of body, all of it held in memory before writing.
    options.totalTimeoutMs = 10 * 60'000;
    options.maxBodyBytes = 512u * 1024 * 1024;
    return options;
}

bool DownloadFile(const std::string &url, const std::filesystem::path &path, const HttpOptions &http)
{
    const auto body = HttpGet(url, http);
    if (!body)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(body->data(), static_cast<std::streamsize>(body->size()));
    out.close();
    // The check follows close(), so a flush error during close also counts as a failure.
    if (!out.fail())
        return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace selvane
