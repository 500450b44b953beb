// Whole basketball games without commentary: two generated teams, played action by action to the
// final buzzer, bookkeeping included. Each game gets fresh copies of the same two teams (copied
// outside the timing), so every game starts from the same rosters. Counters: games/s and
// actions/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Logger.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"
#include "WholeGames.h"

using namespace VexoEngine20;

namespace {

std::shared_ptr<BasketballTeam> MakeTeam(const std::string& id) {
    auto team = std::make_shared<BasketballTeam>("City " + id, "Team " + id, "blue");
    team->Id = id;
    team->GenerateTeam(GeneratedPlayerNames(), {});
    return team;
}

void BM_WholeGames(benchmark::State& state) {
    Logger::ScopedCanLogForTests quiet(false);
    Platform::RandomSource::Seed(11);
    const auto home = MakeTeam("H");
    const auto visitor = MakeTeam("V");
    VexoBench::WholeGames(state, home, visitor, "actions/s",
                          [](const std::shared_ptr<BasketballTeam>& h, const std::shared_ptr<BasketballTeam>& v) {
                              BasketballGame game(h, v, false, false);
                              const int64_t actions = PlayToEnd(game);
                              benchmark::DoNotOptimize(game.HomeTeamScore);
                              return actions;
                          });
}

} // namespace

BENCHMARK(BM_WholeGames);

int main(int argc, char** argv) {
    InstallBasketball();
    return VexoBench::Run(argc, argv);
}
