/*
 * Draws a seller's credit image as a GIF. The score picks a tier and a count of one to five. Each
 * copy of the tier's 9 by 9 glyph is stamped into its own 11-pixel cell on a white background.
 */
#include "server/rank_image.h"

#include "server/gif_image.h"

#include <string_view>
#include <vector>

namespace selvane::server {
namespace {

constexpr int kGlyphSize = 9;
constexpr int kCellSize = kGlyphSize + 2;

using Glyph = std::array<std::string_view, kGlyphSize>;

constexpr Glyph kHeart{
    ".........", ".##...##.", "####.####", "#########", "#########", ".#######.", "..#####..", "...###...", "....#....",
};
constexpr Glyph kDiamond{
    "....#....", "...###...", "..#####..", ".#######.", "#########", ".#######.", "..#####..", "...###...", "....#....",
};
constexpr Glyph kCrown{
    ".........", "#...#...#", "##.###.##", "#########", "#########", "#########", ".#######.", ".#######.", ".........",
};

// glyph refers to one of the constexpr glyphs above, which live for the whole program.
struct Tier {
    const Glyph &glyph;
    Rgb colour;
};

// The marketplace's tiers in credit order: hearts, diamonds, crowns, golden crowns.
const std::array<Tier, 4> kTiers{{
    {kHeart, {0xE0, 0x30, 0x30}},
    {kDiamond, {0x30, 0x80, 0xE0}},
    {kCrown, {0x20, 0x50, 0xB0}},
    {kCrown, {0xF0, 0xB0, 0x10}},
}};

}  // namespace

std::string RankImageGif(int creditScore)
{
    // Example: score 12 gives tier 11 / 5 = 2, the crowns, and count 11 % 5 + 1 = 2. Only scores 1
    // to 20 index within the four tiers.
    const Tier &tier = kTiers[static_cast<std::size_t>((creditScore - 1) / 5)];
    const int count = (creditScore - 1) % 5 + 1;
    const int width = count * kCellSize;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * kCellSize), 0);
    // The one-pixel offset in x and y leaves a blank border around each glyph within its cell.
    // Palette index 1 is the tier colour and 0 the white ground.
    for (int n = 0; n < count; ++n)
        for (int y = 0; y < kGlyphSize; ++y)
            for (int x = 0; x < kGlyphSize; ++x)
                if (tier.glyph[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
                    pixels[static_cast<std::size_t>((y + 1) * width + n * kCellSize + x + 1)] = 1;
    // Pixels only use indices 0 and 1; the two black entries are never referenced.
    return EncodeGif(width, kCellSize, pixels, {Rgb{0xFF, 0xFF, 0xFF}, tier.colour, Rgb{0, 0, 0}, Rgb{0, 0, 0}});
}

}  // namespace selvane::server
