// The plate-appearance model: one GetHitResult per call for a fixed, generated batter and pitcher
// (a regular starter against a regular lineup batter, league balance 0, no difficulty settings),
// and the same with the settings of a hard game. Counter: calls/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Logger.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/Install.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"

using namespace VexoEngine20;

namespace {

// Built once by Shared and read by both benchmarks, so they measure the same batter against the
// same pitcher.
struct Duel {
    std::shared_ptr<BaseballBatter> batter;
    std::shared_ptr<BaseballPitcher> pitcher;
};

// The static is filled on the first call and kept. Seeding with 2024 inside it makes the pair the
// same whichever benchmark runs first or alone.
const Duel& Shared() {
    static const Duel duel = [] {
        Platform::RandomSource::Seed(2024);
        Duel d;
        d.batter = BaseballBatter::GenerateBatter("Brannock", "CF", 1, 0);
        d.batter->currentPosition = "CF";
        // 42 hits in 150 at-bats make a .280 average.
        d.batter->seasonAtBat = 150;
        d.batter->seasonHits = 42;
        d.pitcher = BaseballPitcher::GeneratePitcher("Tamsworth", 1, true, 0);
        // 25 runs in 60 innings come to 3.75 per nine innings.
        d.pitcher->SeasonInningsPlayed = 60;
        d.pitcher->seasonRuns = 25;
        return d;
    }();
    return duel;
}

void Run(benchmark::State& state, const BaseballGameConfig* config, int balance) {
    const Duel& d = Shared();
    Logger::ScopedCanLogForTests quiet(false);
    // Seeded after Shared, whose first call reseeds the same source; the other way round, the
    // first benchmark would draw from a different sequence than the second.
    Platform::RandomSource::Seed(7);
    int outs = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        const int result = BaseballGameHelper::GetHitResult(*d.batter, *d.pitcher, 5, 0, 3, 52, balance, outs, false,
                                                            0, 0, config, false);
        // Results 2 to 5 count as hits: the comparison adds 1 for a 2 or a 5 and 0 for a 1 or a 6.
        hits += result >= 2 && result <= 5;
        // Cycles 0, 1, 2, 0, so the calls cover each number of outs equally.
        outs = (outs + 1) % 3;
        benchmark::DoNotOptimize(result);
    }
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A plain ratio, not a rate over time: 250 hits in 1000 calls show as 0.25.
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_GetHitResult(benchmark::State& state) { Run(state, nullptr, 0); }

void BM_GetHitResultHardGame(benchmark::State& state) {
    BaseballGameConfig config;
    config.UserTeamId = "user";
    config.IsHardMode = true;
    config.ContactBonus = 2;
    config.PowerBonus = 3;
    Run(state, &config, 2);
}

} // namespace

BENCHMARK(BM_GetHitResult);
BENCHMARK(BM_GetHitResultHardGame);

int main(int argc, char** argv) {
    InstallBaseball();
    return VexoBench::Run(argc, argv);
}
