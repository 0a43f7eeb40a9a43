// Arbitrary text as the software-information reply.
#include "update/soft_info.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    // Lines are never empty and only drop line ends: together they are no longer than the text.
    std::size_t bytes = 0;
    for (const std::string &line : selvane::SplitSoftInfoLines(text)) {
        if (line.empty())
            std::abort();
        bytes += line.size();
    }
    if (bytes > text.size())
        std::abort();

    selvane::SOFT_INFO info;
    selvane::ParseSoftInfo(text, info);
    return 0;
}
