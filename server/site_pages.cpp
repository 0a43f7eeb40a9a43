/*
 * Builds the service's HTML pages as complete strings. Every page goes through Page, which adds
 * the doctype, the escaped title and the inline stylesheet kStyle. Cards renders the grid of item
 * cards shared by the channel, activity and shop pages. Catalog text and addresses pass through
 * EscapeMarkup before insertion, while the fixed markup and Chinese labels are literal.
 */
#include "server/site_pages.h"

#include "server/affiliate_item_xml.h"
#include "server/param_values.h"
#include "server/xml_writer.h"

namespace selvane::server {
namespace {

// Embedded in the head of every page by Page.
constexpr std::string_view kStyle
    = "body{font:13px sans-serif;color:#404040;margin:8px}h1{font-size:16px;color:#0063DC}"
      "h2{font-size:14px;border-bottom:1px solid #dfe8f6;padding-bottom:3px}a{color:#0063DC;text-decoration:none}"
      ".cards{display:flex;flex-wrap:wrap;gap:8px}.card{width:170px;border:1px solid #dfe8f6;padding:4px}"
      ".card img{width:160px;height:160px}.price{color:#FF2900;font-weight:bold}.note{color:#797979}";

// The title is escaped but the body is inserted as given, so callers must escape any text they put
// into it.
std::string Page(std::string_view title, std::string_view body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EscapeMarkup(title) + "</title><style>"
        + std::string(kStyle) + "</style></head><body>" + std::string(body) + "</body></html>\n";
}

// Both the address and the visible text are escaped; target="_blank" opens the link in a new
// window.
std::string Link(std::string_view href, std::string_view text)
{
    return "<a href=\"" + EscapeMarkup(href) + "\" target=\"_blank\">" + EscapeMarkup(text) + "</a>";
}

// The yuan sign is placed before the text FormatHundredths makes of the cent amount.
std::string Price(std::int64_t cents)
{
    return "<span class=\"price\">￥" + FormatHundredths(cents) + "</span>";
}

std::string Cards(std::span<const ItemRow> items, const PublicAddresses &addresses)
{
    std::string html = "<div class=\"cards\">";
    for (const ItemRow &item : items) {
        // Computed once and used for both the picture link and the title link.
        const std::string page = addresses.ItemPage(item.num_iid);
        // "_160x160.jpg" is appended after the picture address is escaped, giving the card its
        // sized picture address.
        html += "<div class=\"card\"><a href=\"" + EscapeMarkup(page) + "\" target=\"_blank\"><img src=\""
            + EscapeMarkup(addresses.Picture(item.num_iid)) + "_160x160.jpg\" alt=\"\"></a><br>"
            + Link(page, item.title) + "<br>" + Price(item.price_cents) + " <span class=\"note\">30天售出 "
            + std::to_string(item.volume) + " 件</span></div>";
    }
    // An empty item list gives an empty cards div.
    return html + "</div>";
}

}  // namespace

std::string CounterPage()
{
    return Page("Selvane", "<p>Selvane</p>");
}

std::string ChannelPage(std::span<const Channel> channels, const PublicAddresses &addresses)
{
    std::string body = "<h1>淘宝频道</h1>";
    // One heading and one card grid per channel, in the order given.
    for (const Channel &channel : channels)
        body += "<h2>" + EscapeMarkup(channel.category.name) + "</h2>" + Cards(channel.items, addresses);
    return Page("淘宝频道", body);
}

std::string ActivityPage(std::span<const Promotion> promotions, const PublicAddresses &addresses)
{
    std::string body = "<h1>热门活动</h1>";
    for (const Promotion &promotion : promotions)
        body += "<h2>" + EscapeMarkup(promotion.name) + "</h2><p class=\"note\">" + EscapeMarkup(promotion.note)
            + "</p>" + Cards(promotion.items, addresses);
    return Page("热门活动", body);
}

std::string ItemPageHtml(const ItemRow &item, std::string_view pid, const PublicAddresses &addresses)
{
    // Unlike the cards, the item page uses the plain picture address at 310 by 310.
    std::string body = "<h1>" + EscapeMarkup(item.title) + "</h1><img src=\""
        + EscapeMarkup(addresses.Picture(item.num_iid)) + "\" alt=\"\" width=\"310\" height=\"310\"><p>"
        + Price(item.price_cents) + "</p><p>30天售出 " + std::to_string(item.volume) + " 件</p><p>卖家："
        + Link(addresses.Shop(item.seller.seller_id), item.seller.nick) + " <img src=\""
        + EscapeMarkup(addresses.RankImage(item.seller.credit_score)) + "\" alt=\"\"> "
        + EscapeMarkup(ItemLocation(item.seller)) + "</p>";
    // The promoter line appears only for a non-empty pid, which is escaped like catalog text.
    if (!pid.empty())
        body += "<p class=\"note\">推广者：" + EscapeMarkup(pid) + "</p>";
    return Page(item.title, body);
}

std::string ShopPageHtml(const SellerRow &seller, const ItemPage &items, const PublicAddresses &addresses)
{
    // The count line uses items.total, while the cards come from items.rows.
    std::string body = "<h1>" + EscapeMarkup(seller.nick) + "</h1><p><img src=\""
        + EscapeMarkup(addresses.RankImage(seller.credit_score)) + "\" alt=\"\"> " + EscapeMarkup(ItemLocation(seller))
        + (seller.guarantee ? " · 消费者保障" : "") + "</p><p class=\"note\">共 " + std::to_string(items.total)
        + " 件宝贝</p>" + Cards(items.rows, addresses);
    return Page(seller.nick, body);
}

std::string NotFoundPage()
{
    return Page("404", "<h1>404</h1><p>页面不存在</p>");
}

}  // namespace selvane::server
