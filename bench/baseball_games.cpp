// Whole baseball games: two generated teams played plate appearance by plate appearance to the
// last out, bookkeeping of the end included, no journal. Each game gets fresh copies of the same
// two teams (copied outside the timing), so every game starts from the same rosters. Counters:
// games/s and plate appearances/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/sports/baseball/BaseballGame.h"
#include "engine/sports/baseball/BaseballTeam.h"
#include "engine/sports/baseball/Install.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"

using namespace VexoEngine20;

namespace {

constexpr int BATCH = 64; // games whose teams are copied at once, outside the timing

std::shared_ptr<BaseballTeam> MakeTeam(const std::string& id) {
    static const std::vector<std::string> names{"Corrin", "Dalby", "Essery", "Fawkner", "Gorst", "Hallam"};
    auto team = std::make_shared<BaseballTeam>("City " + id, "Team " + id, "blue");
    team->Id = id;
    for (size_t i = 0; i < BaseballBatter::POSITIONS.size(); ++i)
        team->AddNewPlayer(BaseballBatter::GenerateBatter(names[i % names.size()],
                                                          std::string(BaseballBatter::POSITIONS[i]), 1, 0),
                           false);
    for (int i = 0; i < 9; ++i)
        team->AddNewPlayer(BaseballPitcher::GeneratePitcher(names[static_cast<size_t>(i) % names.size()], 1, i < 5, 0),
                           true);
    team->RotatePitchersLineup(false);
    team->OrganizePositions();
    return team;
}

void BM_WholeGames(benchmark::State& state) {
    Logger::ScopedCanLogForTests quiet(false);
    Platform::RandomSource::Seed(11);
    const auto home = MakeTeam("H");
    const auto visitor = MakeTeam("V");
    std::vector<std::pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<BaseballTeam>>> teams;
    int64_t appearances = 0;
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
        BaseballGame game(h, v);
        game.journal = nullptr;
        game.personalities = nullptr;
        while (!game.IsFinished) {
            game.PlayNextPitch();
            ++appearances;
        }
        benchmark::DoNotOptimize(game.HomeTeamScore);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["PA/s"] = benchmark::Counter(static_cast<double>(appearances), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_WholeGames);

int main(int argc, char** argv) {
    InstallBaseball();
    return VexoBench::Run(argc, argv);
}
