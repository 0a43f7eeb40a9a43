/*
 * Turns one request's record into a single text line and appends it to a shared file.
 * FormatAccessLine needs no state, so AccessLog::Write formats the line before taking its lock and
 * holds the mutex only while writing and flushing, which keeps lines from different threads whole.
 */
#include "server/access_log.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace selvane::server {
namespace {

// Each byte is kept as it is unless it could break the quoted field or the line. A double quote
// becomes \x22 and a tab becomes \x09, with the high and low four bits as hex digits.
std::string EscapeTarget(std::string_view target)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(target.size());
    for (const char c : target) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '"' || c == '\\') {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string FormatAccessLine(const AccessRecord &record)
{
    const auto since = record.time.time_since_epoch();
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    // This is the milliseconds within the second. A time 1234 ms past a whole second gives 234,
    // which is written as ".234Z".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000;
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char time[40];
    const std::size_t length = std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%S", &tm);
    std::snprintf(time + length, sizeof time - length, ".%03dZ", static_cast<int>(millis));

    char duration[32] = "-";
    // Converts microseconds to milliseconds with three decimals, so 1234567 µs prints as
    // "1234.567".
    if (record.duration)
        std::snprintf(duration, sizeof duration, "%.3f", static_cast<double>(record.duration->count()) / 1000.0);

    return std::string(time) + " " + record.client + " " + record.method + " \"" + EscapeTarget(record.target) + "\" "
        + std::to_string(record.status) + " " + std::to_string(record.bytes) + " " + duration + "\n";
}

std::unique_ptr<AccessLog> AccessLog::Open(const std::string &path, std::string &error)
{
    std::FILE *file = std::fopen(path.c_str(), "a");
    if (!file) {
        error = "cannot open the access log " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<AccessLog>(new AccessLog(file));
}

AccessLog::~AccessLog()
{
    std::fclose(m_file);
}

void AccessLog::Write(const AccessRecord &record)
{
    const std::string line = FormatAccessLine(record);
    std::lock_guard lock(m_mutex);
    std::fputs(line.c_str(), m_file);
    // Flushed at once, so each line is handed on while the service runs rather than waiting in the
    // stream buffer.
    std::fflush(m_file);
}

}  // namespace selvane::server
