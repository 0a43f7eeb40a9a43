/*
 * Builds the time stamp, the query escaping and the signature that ServiceClient::BuildUrl
 * combines into each request URL.
 */
#include "service/signing.h"

#include "service/md5.h"

#include <ctime>

namespace selvane {

std::int32_t GetStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // timegm reads the broken-down local time as if it were UTC: seconds since 1970 on the local clock.
    const auto localSeconds = static_cast<std::int64_t>(timegm(&local));
    // 28800 is 8 × 3600, so with the local clock at UTC+8 the result equals the real Unix time.
    return static_cast<std::int32_t>(localSeconds - 28800);
}

std::string PercentEncode(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(3 * bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        encoded.push_back('%');
        encoded.push_back(kHex[byte >> 4]);
        encoded.push_back(kHex[byte & 0x0F]);
    }
    return encoded;
}

std::string SignRequest(std::string_view pid, std::string_view stamp, std::string_view signedValues)
{
    const std::string reversed(stamp.rbegin(), stamp.rend());
    std::string material;
    material.reserve(pid.size() + 2 * stamp.size() + 32);
    // For stamp "1234" the material is pid, then "4321", then the 32-digit hash of the signed
    // values, then "1234"; the reserve covers that size.
    material.append(pid).append(reversed).append(Md5Hex(signedValues)).append(stamp);
    return Md5Hex(material);
}

}  // namespace selvane
