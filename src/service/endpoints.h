/*
 * Compile-time paths of the service's scripts and pages, held as string views to static text.
 * ServiceClient builds each request from the caller's url condition, so a path here reaches a
 * request only through that value.
 */
#pragma once
#include <string_view>

namespace selvane::endpoints {

// Paths under the service base URL.
inline constexpr std::string_view kItemSearch = "taobao/tbk_items.php";
inline constexpr std::string_view kItemCategories = "taobao/tb_itemcats.php";
inline constexpr std::string_view kShopItems = "taobao/tb_items.php";
inline constexpr std::string_view kLinkConversion = "taobao/tbk_items_convert.php";
inline constexpr std::string_view kSoftInfo = "taobao/III/ok_slv.php";
inline constexpr std::string_view kCounterPage = "taobao/III/count.html";
inline constexpr std::string_view kChannelPage = "taobao/III/pindao.html";
inline constexpr std::string_view kActivityPage = "taobao/III/huodong.html";

}  // namespace selvane::endpoints
