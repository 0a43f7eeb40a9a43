// A whole item search Query against a loopback server that answers a 64-row reply:
// URL, HTTP round trip on a fresh connection, parse, rows.
#include "canned_server.h"
#include "item_search_data.h"

#include <benchmark/benchmark.h>

namespace selvane::bench {
namespace {

void BM_Query_ItemSearch64_Loopback(benchmark::State &state)
{
    test::CannedServer server;
    server.Reply(200, ItemReply(64));
    const Tbk_Items_Cond cond = FullItemSearchCond(server.base());
    TTaobaoke_Items client;
    const ATbk_Items_Info *rows = nullptr;
    for (auto _ : state) {
        if (!client.Query(cond, {}, rows) || (*rows)[63].title.empty()) {
            state.SkipWithError("the query failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(BM_Query_ItemSearch64_Loopback)->UseRealTime();

}  // namespace
}  // namespace selvane::bench
