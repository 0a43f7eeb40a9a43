// A 64-row item reply: loading and reading it into the table, beside pugixml's bare parse.
#include "item_search_data.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

namespace selvane::bench {
namespace {

constexpr int kRows = 64;

const std::string &Reply()
{
    static const std::string reply = ItemReply(kRows);
    return reply;
}

void Count(benchmark::State &state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply().size()));
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The floor: pugixml alone, with the options the client uses.
void BM_PugixmlLoadBuffer_ItemReply64(benchmark::State &state)
{
    pugi::xml_document doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.load_buffer(Reply().data(), Reply().size(), pugi::parse_default, pugi::encoding_auto));
    Count(state);
}
BENCHMARK(BM_PugixmlLoadBuffer_ItemReply64);

void BM_ParseReply_ItemReply64(benchmark::State &state)
{
    TTaobaoke_Items client;
    client.ApplyDefaults();
    if (!client.ParseReply(Reply()) || client.rows()[kRows - 1].title.empty()) {
        state.SkipWithError("the reply did not fill the table");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(client.ParseReply(Reply()));
    Count(state);
}
BENCHMARK(BM_ParseReply_ItemReply64);

// The rows alone, from a document parsed once.
void BM_ParseRows_ItemReply64(benchmark::State &state)
{
    pugi::xml_document doc;
    doc.load_buffer(Reply().data(), Reply().size(), pugi::parse_default, pugi::encoding_auto);
    TTaobaoke_Items client;
    client.ApplyDefaults();
    if (!client.ParseRows(doc.document_element()) || client.rows()[kRows - 1].title.empty()) {
        state.SkipWithError("the reply did not fill the table");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(client.ParseRows(doc.document_element()));
    Count(state);
}
BENCHMARK(BM_ParseRows_ItemReply64);

}  // namespace
}  // namespace selvane::bench
