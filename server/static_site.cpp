/*
 * Builds once the pages that do not depend on a request: the counter page, the channel page, the
 * activity page and the rank images. Channels takes up to 12 top-level categories, each with its 6
 * best-selling items. Promotions runs four fixed queries of 8 items each. Any catalog failure
 * makes the whole build return nothing.
 */
#include "server/static_site.h"

#include "server/rank_image.h"
#include "server/site_pages.h"

namespace selvane::server {
namespace {

constexpr std::size_t kChannels = 12;
constexpr std::int64_t kChannelItems = 6;
constexpr std::int64_t kPromotionItems = 8;

// The query is taken by value so that setting page_size does not change the caller's copy. Only
// the rows of the page the query selects are returned.
std::optional<std::vector<ItemRow>> TopItems(const Catalog &catalog, ItemQuery query, std::int64_t count)
{
    query.page_size = count;
    auto page = catalog.FindItems(query);
    if (!page)
        return std::nullopt;
    return std::move(page->rows);
}

std::optional<std::vector<Channel>> Channels(const Catalog &catalog)
{
    // Category 0 is asked for its children, which are used as the top-level categories.
    const auto tops = catalog.ChildCategories(0);
    if (!tops)
        return std::nullopt;
    std::vector<Channel> channels;
    // Stops at kChannels or at the end of the list, so fewer categories give fewer channels.
    for (std::size_t k = 0; k < tops->size() && k < kChannels; ++k) {
        ItemQuery query;
        query.category = (*tops)[k].cid;
        query.order = ItemOrder::VolumeDesc;
        auto items = TopItems(catalog, query, kChannelItems);
        if (!items)
            return std::nullopt;
        channels.push_back({(*tops)[k], std::move(*items)});
    }
    return channels;
}

std::optional<std::vector<Promotion>> Promotions(const Catalog &catalog)
{
    ItemQuery bestSellers;
    bestSellers.order = ItemOrder::VolumeDesc;
    ItemQuery bestCommission;
    bestCommission.order = ItemOrder::CommissionVolumeDesc;
    ItemQuery bargains;
    bargains.order = ItemOrder::VolumeDesc;
    // 990 cents is 9.90 yuan, matching the "9.9元" label of this promotion.
    bargains.price_cents.high = 990;
    ItemQuery trusted;
    trusted.order = ItemOrder::CreditDesc;
    // Only guarantee sellers, ordered by credit.
    trusted.guarantee_only = true;

    const std::pair<Promotion, ItemQuery> plans[] = {
        {{"热销排行", "30天售出最多的宝贝", {}}, bestSellers},
        {{"推广精选", "推广者赚得最多的宝贝", {}}, bestCommission},
        {{"九块九专区", "9.9元以下的热销宝贝", {}}, bargains},
        {{"金牌卖家", "信用最高的消保卖家", {}}, trusted},
    };
    std::vector<Promotion> promotions;
    for (const auto &[promotion, query] : plans) {
        auto items = TopItems(catalog, query, kPromotionItems);
        if (!items)
            return std::nullopt;
        // plans is const, so the promotion is copied and the fetched items are moved into the
        // copy.
        promotions.push_back(promotion);
        promotions.back().items = std::move(*items);
    }
    return promotions;
}

}  // namespace

std::optional<StaticSite> BuildStaticSite(const Catalog &catalog, const PublicAddresses &addresses)
{
    const auto channels = Channels(catalog);
    // Both are built before the check, so the promotion queries run even when the channels failed.
    const auto promotions = Promotions(catalog);
    if (!channels || !promotions)
        return std::nullopt;
    StaticSite site;
    site.counter_page = CounterPage();
    site.channel_page = ChannelPage(*channels, addresses);
    site.activity_page = ActivityPage(*promotions, addresses);
    // Entry k holds RankImageGif(k + 1), so levels start at 1; the count of images is the array's
    // size.
    for (std::size_t k = 0; k < site.rank_images.size(); ++k)
        site.rank_images[k] = RankImageGif(static_cast<int>(k) + 1);
    return site;
}

}  // namespace selvane::server
