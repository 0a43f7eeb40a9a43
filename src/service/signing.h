#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace selvane {

// Seconds from 1970-01-01 00:00:00 to now, both read on the local wall clock, minus 28800:
// the service expects the clock of UTC+8, so the value follows the local time zone.
std::int32_t GetStamp();

// Every byte as "%" and two upper-case hexadecimal digits, letters and digits included.
std::string PercentEncode(std::string_view bytes);

// The request signature: Md5Hex(pid + reversed stamp + Md5Hex(signedValues) + stamp).
std::string SignRequest(std::string_view pid, std::string_view stamp, std::string_view signedValues);

}  // namespace selvane
