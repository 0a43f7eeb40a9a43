/*
 * Builds the public addresses of pictures, item and shop pages, rank images and release files by
 * appending a site path and a name to the base URL.
 */
#include "server/public_addresses.h"

#include "service/fixed_tables.h"

namespace selvane::server {

PublicAddresses::PublicAddresses(std::string base)
    : m_base(std::move(base))
{
    // An empty base becomes "/" and a base without a final slash gets one, so each path can be
    // appended directly.
    if (m_base.empty() || m_base.back() != '/')
        m_base += '/';
}

std::string PublicAddresses::Picture(std::int64_t numIid) const
{
    return m_base + std::string(site_paths::kPictures) + std::to_string(numIid) + ".jpg";
}

std::string PublicAddresses::ItemPage(std::int64_t numIid) const
{
    return m_base + std::string(site_paths::kItems) + std::to_string(numIid) + ".html";
}

std::string PublicAddresses::Click(std::int64_t numIid, std::string_view pid) const
{
    return ItemPage(numIid) + "?pid=" + std::string(pid);
}

std::string PublicAddresses::Shop(std::int64_t sellerId) const
{
    return m_base + std::string(site_paths::kShops) + std::to_string(sellerId) + ".html";
}

std::string PublicAddresses::RankImage(std::int64_t creditScore) const
{
    // Scores outside 1 to the number of credit image names give an empty address instead of
    // indexing past the table; score 1 uses the first name.
    if (creditScore < 1 || creditScore > static_cast<std::int64_t>(CreditImageNames.size()))
        return {};
    return m_base + std::string(site_paths::kRankImages)
        + std::string(CreditImageNames[static_cast<std::size_t>(creditScore - 1)]);
}

std::string PublicAddresses::Release(std::string_view fileName) const
{
    return m_base + std::string(site_paths::kReleases) + std::string(fileName);
}

}  // namespace selvane::server
