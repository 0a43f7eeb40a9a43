#pragma once
#include "server/catalog.h"
#include "server/public_addresses.h"

#include <cstdint>

namespace selvane::server {

// What every script answers from: the catalog, the service's public addresses and the time.
struct ScriptContext {
    const Catalog &catalog;
    const PublicAddresses &addresses;
    std::int64_t now = 0;  // seconds since 1970
};

}  // namespace selvane::server
