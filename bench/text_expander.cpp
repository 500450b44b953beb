// Template expansion speed: a typical feed post through every pass, and a hostile 1 MB text with
// an opening bracket that never closes (the tag scanners must stay linear on it).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/Install.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

#include "BenchMain.h"

using namespace VexoEngine20;

namespace {

// One engine serves all the benchmarks here and loads its templates on the first call. Each
// benchmark calls this before its loop, so the load stays out of the timing.
BaseProceduralTextEngine& Engine() {
    static BaseProceduralTextEngine engine;
    if (!engine.ProceduralTextMetadata) {
        Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
        engine.InitMetadata(ProceduralTextMetadata::Load());
    }
    return engine;
}

const char* const FEED_POST =
    "GREETINGS everyone! Just back from RCITY where I had the best MEAL at RESTAURANT. "
    "{Loved it|Not bad at all|Never again}, what a [syn:great] evening with my [syn:friend] RFNAME. "
    "Next stop: VISITPLACE, then back to SPORTS practice.";

void BM_FeedPost(benchmark::State& state) {
    // A fixed seed makes the random choices follow the same sequence in each run.
    Platform::RandomSource::Seed(1);
    auto& engine = Engine();
    for (auto _ : state) benchmark::DoNotOptimize(engine.ReplaceAllProceduralText(FEED_POST));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FeedPost);

void BM_UnclosedBracket(benchmark::State& state) {
    auto& engine = Engine();
    // The prefix is 5 characters long, so the text has exactly the requested size: for 1 << 20 it
    // is 5 + 1048571 = 1048576 bytes.
    const std::string text = "[syn:" + std::string(static_cast<size_t>(state.range(0)) - 5, 'a');
    for (auto _ : state) benchmark::DoNotOptimize(engine.ReplaceAllProceduralText(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The two sizes differ by a factor of four, which shows the growth: a linear scan takes about four
// times as long on the larger text, a quadratic one about sixteen times.
BENCHMARK(BM_UnclosedBracket)->Arg(1 << 20)->Arg(1 << 18)->Unit(benchmark::kMillisecond);

// Every character opens a run that never closes.
void BM_BracketRun(benchmark::State& state) {
    auto& engine = Engine();
    const std::string text(static_cast<size_t>(state.range(0)), '[');
    for (auto _ : state) benchmark::DoNotOptimize(engine.ReplaceAllProceduralText(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BracketRun)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

// The text library is installed before any benchmark can build the engine.
int main(int argc, char** argv) {
    VexoEngine20::InstallText();
    return VexoBench::Run(argc, argv);
}
