// Whole football games without commentary: two generated teams, played snap by snap to the end,
// bookkeeping included (the players' counters, the team counters, the yards and passer maps and
// the learner's play results). Each game gets fresh copies of the same two teams (copied outside
// the timing), so every game starts from the same rosters and the same empty learners.
// Counters: games/s and snaps/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Logger.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/football/Install.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"
#include "WholeGames.h"

using namespace VexoEngine20;

namespace {

std::shared_ptr<FootballTeam> MakeTeam(const std::string& id) {
    auto team = std::make_shared<FootballTeam>("City " + id, "Team " + id, "green");
    team->Id = id;
    team->GenerateTeam(GeneratedPlayerNames(), nullptr, true);
    return team;
}

void BM_WholeGames(benchmark::State& state) {
    Logger::ScopedCanLogForTests quiet(false);
    Platform::RandomSource::Seed(11);
    FootballDataContainer::Instance().GetGameStrategies(); // the catalogue is read once, before the timing
    const auto home = MakeTeam("H");
    const auto visitor = MakeTeam("V");
    VexoBench::WholeGames(state, home, visitor, "snaps/s",
                          [](const std::shared_ptr<FootballTeam>& h, const std::shared_ptr<FootballTeam>& v) {
                              FootballGame game(h, v);
                              const int64_t snaps = PlayToEnd(game);
                              benchmark::DoNotOptimize(game.homeTeamScore);
                              return snaps;
                          });
}

} // namespace

BENCHMARK(BM_WholeGames);

int main(int argc, char** argv) {
    InstallFootball();
    return VexoBench::Run(argc, argv);
}
