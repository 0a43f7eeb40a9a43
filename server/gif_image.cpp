#include "server/gif_image.h"

namespace selvane::server {
namespace {

void PutWord(std::string &out, int value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// The pictures are tiny, so the image data need not be compressed: with a minimum code size of 7
// every code is one byte as long as a clear code comes before the table would grow to 9-bit codes.
constexpr int kMinCodeSize = 7;
constexpr std::uint8_t kClearCode = 1 << kMinCodeSize;
constexpr std::uint8_t kEndCode = kClearCode + 1;
constexpr int kCodesBetweenClears = 100;

}  // namespace

std::string EncodeGif(int width, int height, std::span<const std::uint8_t> pixels, const std::array<Rgb, 4> &palette)
{
    std::string gif = "GIF89a";
    PutWord(gif, width);
    PutWord(gif, height);
    gif += static_cast<char>(0x80 | 0x01);  // global colour table of 2^(1+1) colours
    gif += '\0';                            // background colour
    gif += '\0';                            // no aspect ratio
    for (const Rgb &colour : palette)
        gif.append(reinterpret_cast<const char *>(colour.data()), colour.size());

    // Graphic control extension: colour 0 is transparent.
    gif += "\x21\xF9\x04\x01";
    gif.append("\0\0\0\0", 4);

    gif += ',';
    PutWord(gif, 0);
    PutWord(gif, 0);
    PutWord(gif, width);
    PutWord(gif, height);
    gif += '\0';
    gif += static_cast<char>(kMinCodeSize);

    std::string codes;
    for (std::size_t k = 0; k < pixels.size(); ++k) {
        if (k % kCodesBetweenClears == 0)
            codes += static_cast<char>(kClearCode);
        codes += static_cast<char>(pixels[k]);
    }
    codes += static_cast<char>(kEndCode);
    for (std::size_t start = 0; start < codes.size(); start += 255) {
        const std::size_t length = std::min<std::size_t>(255, codes.size() - start);
        gif += static_cast<char>(length);
        gif.append(codes, start, length);
    }
    gif += '\0';
    gif += ';';
    return gif;
}

}  // namespace selvane::server
