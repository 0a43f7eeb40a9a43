#pragma once
#include <cstdint>
#include <string>

namespace selvane::server {

// A generated SVG picture of an item, `size` pixels square, its colours drawn from the item number.
std::string ItemPictureSvg(std::int64_t numIid, int size);

}  // namespace selvane::server
