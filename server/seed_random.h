#pragma once
#include <cstdint>
#include <span>

namespace selvane::server {

// The catalog's random source: splitmix64, so that the same seed gives the same catalog with
// any standard library (the standard distributions differ between implementations).
class SeedRandom final {
public:
    explicit SeedRandom(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [low, high].
    std::int64_t Between(std::int64_t low, std::int64_t high)
    {
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<std::int64_t>(Next() % span);
    }

    bool Percent(int percent) { return Between(0, 99) < percent; }

    template <class T>
    const T &Pick(std::span<const T> choices)
    {
        return choices[static_cast<std::size_t>(Between(0, static_cast<std::int64_t>(choices.size()) - 1))];
    }

private:
    std::uint64_t m_state;
};

}  // namespace selvane::server
