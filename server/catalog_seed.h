#pragma once
#include <cstdint>
#include <string>

namespace selvane::server {

struct SeedOptions {
    int items = 20000;
    std::uint64_t seed = 1;
};

inline constexpr int kMaxSeedItems = 5000000;

// Writes a new sample catalog at `path`, replacing any file there only once the new one is
// complete. The same options give the same catalog. On failure `error` says why.
bool SeedCatalog(const std::string &path, const SeedOptions &options, std::string &error);

}  // namespace selvane::server
