/*
 * Counts the lines of the service's access log that contain a path, reading the whole file again
 * on each count. CountOnceAt polls Count until it reaches a value, and CountOnceQuiet polls it
 * until it stops changing.
 */
#include "request_log.h"

#include "gui_wait.h"

#include <fstream>

namespace selvane::test {

int RequestLog::Count(std::string_view target) const
{
    std::ifstream log(m_path);
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find(target) != std::string::npos ? 1 : 0;
    return count;
}

int RequestLog::CountOnceAt(std::string_view target, int expected) const
{
    WaitUntil([&] { return Count(target) == expected; }, 2000);
    return Count(target);
}

int RequestLog::CountOnceQuiet(std::string_view target) const
{
    for (int last = Count(target);;) {
        WaitUntil([] { return false; }, 250);
        const int now = Count(target);
        if (now == last)
            return now;
        last = now;
    }
}

}  // namespace selvane::test
