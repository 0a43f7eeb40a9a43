// Arbitrary bytes as the reply of every service client: item search, categories, shop items
// (with their location sub-element) and link conversion.
#include "service/taobao_itemcats.h"
#include "service/taobao_items.h"
#include "service/taobaoke_items.h"
#include "service/taobaoke_items_convert.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace selvane;

// The clients live across inputs, as they do in the program, and read the default element names.
struct Clients {
    TTaobaoke_Items search;
    TTaobao_Itemcats categories;
    TTaobao_Items shop;
    TTaobaoke_Items_Convert conversion;

    Clients()
    {
        search.ApplyDefaults();
        categories.ApplyDefaults();
        shop.ApplyDefaults();
        conversion.ApplyDefaults();
    }
};

// Every row that carries the reply total carries the same text.
template <class Table>
void CheckOneTotal(const Table &rows)
{
    const std::string *total = nullptr;
    for (const auto &row : rows) {
        if (row.total_results.empty())
            continue;
        if (total && *total != row.total_results)
            std::abort();
        total = &row.total_results;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Clients clients;
    const std::string_view body(reinterpret_cast<const char *>(data), size);

    clients.search.ParseReply(body);
    clients.categories.ParseReply(body);
    clients.shop.ParseReply(body);
    clients.conversion.ParseReply(body);

    CheckOneTotal(clients.search.rows());
    CheckOneTotal(clients.shop.rows());
    CheckOneTotal(clients.conversion.rows());
    for (const auto &row : clients.shop.rows())
        if (!row.location.empty())  // listed in the request, never read from a reply
            std::abort();
    return 0;
}
