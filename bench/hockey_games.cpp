// Whole hockey games: two generated clubs played action by action through three periods and any
// sudden-death overtime, every player's end-of-game bookkeeping included. Each game gets fresh
// copies of the same two clubs (copied outside the timing), so every game starts from the same
// rosters. Counters: games/s and actions/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Logger.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/hockey/Install.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"
#include "WholeGames.h"

using namespace VexoEngine20;

namespace {

std::shared_ptr<HockeyTeam> MakeTeam(const std::string& id) {
    auto team = std::make_shared<HockeyTeam>("City " + id, "Club " + id, "white");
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
                          [](const std::shared_ptr<HockeyTeam>& h, const std::shared_ptr<HockeyTeam>& v) {
                              HockeyGame game(h, v);
                              const int64_t actions = PlayToEnd(game);
                              benchmark::DoNotOptimize(game.HomeTeamScore);
                              return actions;
                          });
}

} // namespace

BENCHMARK(BM_WholeGames);

int main(int argc, char** argv) {
    InstallHockey();
    return VexoBench::Run(argc, argv);
}
