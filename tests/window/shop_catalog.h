#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace selvane::test {

struct CatalogSeller {
    std::int64_t seller_id;
    std::string nick;
};

// Moves items of a seeded catalog between sellers so that sellers of it hold exactly `counts[k]`
// items each, and returns those sellers in the same order. The service keeps counts per query:
// call this before anything asks for these sellers' items. Throws when the catalog cannot be changed.
std::vector<CatalogSeller> GiveSellersItems(const std::string &catalogPath, const std::vector<int> &counts);

}  // namespace selvane::test
