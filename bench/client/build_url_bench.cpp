// The signed request URL of a full item search: field list, percent-encoding, stamp, two MD5s.
#include "canned_server.h"
#include "item_search_data.h"

#include <benchmark/benchmark.h>

namespace selvane::bench {
namespace {

void BM_BuildUrl_FullItemSearch(benchmark::State &state)
{
    // One Query stores the conditions and the default element names in the client.
    test::CannedServer server;
    server.Reply(200, "<r><total_results>0</total_results></r>");
    TTaobaoke_Items client;
    const ATbk_Items_Info *rows = nullptr;
    if (!client.Query(FullItemSearchCond(server.base()), {}, rows)) {
        state.SkipWithError("the priming query failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(client.BuildUrl());
}
BENCHMARK(BM_BuildUrl_FullItemSearch);

}  // namespace
}  // namespace selvane::bench
