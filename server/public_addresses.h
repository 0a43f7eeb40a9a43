#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace selvane::server {

// Paths of the pages and pictures that the service hands out addresses of.
namespace site_paths {
inline constexpr std::string_view kPictures = "pic/";
inline constexpr std::string_view kItems = "item/";
inline constexpr std::string_view kShops = "shop/";
inline constexpr std::string_view kRankImages = "newrank/";
inline constexpr std::string_view kReleases = "releases/";
}  // namespace site_paths

// Every address the service hands out lies under its public base URL, which ends with "/".
class PublicAddresses final {
public:
    explicit PublicAddresses(std::string base);

    const std::string &base() const { return m_base; }
    // The base of an item's pictures; "_sum.jpg" and "_160x160.jpg" select the thumbnails.
    std::string Picture(std::int64_t numIid) const;
    std::string ItemPage(std::int64_t numIid) const;
    // The affiliate click address: the item page, crediting the PID.
    std::string Click(std::int64_t numIid, std::string_view pid) const;
    std::string Shop(std::int64_t sellerId) const;
    // The credit image of a score from 1 to 20; empty for other scores.
    std::string RankImage(std::int64_t creditScore) const;
    std::string Release(std::string_view fileName) const;

private:
    std::string m_base;
};

}  // namespace selvane::server
