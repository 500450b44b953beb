// Save-file throughput on a synthetic season: 30 teams of 40 players, each with lists, maps and texts.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/serialization/Install.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfDocument.h"

#include "BenchMain.h"
#include "common/FixtureRecords.h"

using namespace Platform;

namespace {

void BM_NrbfWrite(benchmark::State& state) {
    auto season = VexoTest::MakeSeason();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = Nrbf::Write(season);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NrbfWrite)->Unit(benchmark::kMillisecond);

void BM_NrbfRead(benchmark::State& state) {
    auto bytes = Nrbf::Write(VexoTest::MakeSeason());
    for (auto _ : state) {
        auto season = Nrbf::Read<std::shared_ptr<VexoTest::FxSeason>>(bytes);
        benchmark::DoNotOptimize(season.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfRead)->Unit(benchmark::kMillisecond);

// The generic parse alone, without building records.
void BM_NrbfParse(benchmark::State& state) {
    auto bytes = Nrbf::Write(VexoTest::MakeSeason());
    for (auto _ : state) {
        auto doc = Nrbf::Document::Parse(bytes);
        benchmark::DoNotOptimize(doc.Objects().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfParse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Platform::InstallSerialization();
    VexoTest::RegisterFixtureRecords();
    return VexoBench::Run(argc, argv);
}
