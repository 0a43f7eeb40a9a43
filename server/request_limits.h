#pragma once
#include <cstddef>
#include <cstdint>

namespace selvane::server {

// Bounds on what a request may ask, so that no request can make the service work without end.
inline constexpr std::size_t kMaxTargetLength = 4096;  // path and query, in bytes
inline constexpr std::size_t kMaxTextBytes = 200;      // a keyword, a query text, a nick list
inline constexpr std::size_t kMaxKeywordTerms = 10;
inline constexpr std::size_t kMaxAreaBytes = 1024;
inline constexpr std::size_t kMaxAreaPlaces = 64;
inline constexpr std::size_t kMaxNicks = 20;
inline constexpr std::size_t kMaxFieldNames = 64;
inline constexpr std::size_t kMaxNumIids = 40;
inline constexpr std::size_t kMaxCids = 100;
inline constexpr std::int64_t kMaxPageNo = 1000;
inline constexpr std::int64_t kPageSize = 40;
inline constexpr std::int64_t kMaxPriceHundredths = 99999999999;  // 999,999,999.99

}  // namespace selvane::server
