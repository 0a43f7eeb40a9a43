#pragma once
#include <string>
#include <string_view>

namespace selvane::test {

// The reference service's access log, read by tests that count requests. The service writes a
// line after answering, so a count read right after an answer may still be short.
class RequestLog final {
public:
    explicit RequestLog(std::string path) : m_path(std::move(path)) {}

    // Lines that hold `target` (a script path, say).
    int Count(std::string_view target) const;
    // The count once it has reached `expected`, or as it stands after two seconds.
    int CountOnceAt(std::string_view target, int expected) const;
    // The count once no such line has been added for a quarter of a second.
    int CountOnceQuiet(std::string_view target) const;

private:
    std::string m_path;
};

}  // namespace selvane::test
