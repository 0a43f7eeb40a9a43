#pragma once
#include <string>
#include <string_view>

namespace selvane::server {

// Written into catalog_meta; the service refuses a catalog of another version.
inline constexpr std::string_view kCatalogSchemaVersion = "1";

// The tables, created empty before seeding.
std::string CatalogTablesSql();
// The indexes, created after the rows are in (faster than keeping them up to date row by row).
std::string CatalogIndexesSql();

}  // namespace selvane::server
