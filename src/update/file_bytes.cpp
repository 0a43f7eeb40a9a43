/*
 * Reads a whole file into a string after checking its reported size against a limit.
 */
#include "update/file_bytes.h"

#include <fstream>

namespace selvane {

std::optional<std::string> ReadFileBytes(const std::filesystem::path &path, std::uintmax_t maxBytes)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before anything is read, so an oversized file is never loaded; exactly
    // the reported number of bytes is then read.
    if (ec || size > maxBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return std::nullopt;  // shorter than its size said: changed while read
    return bytes;
}

}  // namespace selvane
