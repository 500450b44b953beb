// Whole soccer matches without commentary printing: two generated clubs, played action by action
// to the end, bookkeeping included (the player lines, the match end of every roster player and
// the tactics snapshots). Each match gets fresh copies of the same two clubs (copied outside the
// timing). Counters: matches/s and actions/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Logger.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/soccer/Install.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"
#include "WholeGames.h"

using namespace VexoEngine20;

namespace {

std::shared_ptr<SoccerTeam> MakeTeam(const std::string& id) {
    auto team = std::make_shared<SoccerTeam>("City " + id, "Team " + id, "green");
    team->Id = id;
    team->GenerateTeam(GeneratedPlayerNames(), 70);
    return team;
}

void BM_WholeMatches(benchmark::State& state) {
    Logger::ScopedCanLogForTests quiet(false);
    Platform::RandomSource::Seed(11);
    const auto home = MakeTeam("H");
    const auto visitor = MakeTeam("V");
    VexoBench::WholeGames(state, home, visitor, "actions/s",
                          [](const std::shared_ptr<SoccerTeam>& h, const std::shared_ptr<SoccerTeam>& v) {
                              SoccerGame game(h, v);
                              game.GameConfig = std::make_shared<SoccerGameConfig>();
                              const int64_t actions = PlayToEnd(game);
                              benchmark::DoNotOptimize(game.HomeScore);
                              return actions;
                          });
}

} // namespace

BENCHMARK(BM_WholeMatches);

int main(int argc, char** argv) {
    InstallSoccer();
    return VexoBench::Run(argc, argv);
}
