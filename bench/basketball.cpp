// Whole basketball games without commentary: two generated teams, played action by action to the
// final buzzer, bookkeeping included. Each game gets fresh copies of the same two teams (copied
// outside the timing), so every game starts from the same rosters. Counters: games/s and
// actions/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/sports/basketball/BasketballGame.h"
#include "engine/sports/basketball/BasketballTeam.h"
#include "engine/sports/basketball/Install.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"

using namespace VexoEngine20;

namespace {

constexpr int BATCH = 64; // games whose teams are copied at once, outside the timing

std::shared_ptr<BasketballTeam> MakeTeam(const std::string& id) {
    static const std::vector<std::string> names{"Corrin", "Dalby", "Essery", "Fawkner", "Gorst", "Hallam"};
    auto team = std::make_shared<BasketballTeam>("City " + id, "Team " + id, "blue");
    team->Id = id;
    team->GenerateTeam(names, {});
    return team;
}

void BM_WholeGames(benchmark::State& state) {
    Logger::ScopedCanLogForTests quiet(false);
    Platform::RandomSource::Seed(11);
    const auto home = MakeTeam("H");
    const auto visitor = MakeTeam("V");
    std::vector<std::pair<std::shared_ptr<BasketballTeam>, std::shared_ptr<BasketballTeam>>> teams;
    int64_t actions = 0;
    int next = BATCH;
    for (auto _ : state) {
        if (next == BATCH) {
            state.PauseTiming();
            teams.clear();
            for (int i = 0; i < BATCH; ++i) teams.emplace_back(Platform::DeepClone(*home), Platform::DeepClone(*visitor));
            next = 0;
            state.ResumeTiming();
        }
        auto& [h, v] = teams[static_cast<size_t>(next++)];
        BasketballGame game(h, v, false, false);
        while (!game.IsFinished) {
            game.playNextAction(nullptr);
            ++actions;
        }
        benchmark::DoNotOptimize(game.HomeTeamScore);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["actions/s"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_WholeGames);

int main(int argc, char** argv) {
    InstallBasketball();
    return VexoBench::Run(argc, argv);
}
