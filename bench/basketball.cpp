// Whole basketball games without commentary: two generated teams, played action by action to the
// final buzzer, bookkeeping included. Each game gets fresh copies of the same two teams (copied
// outside the timing), so every game starts from the same rosters. Counters: games/s and
// actions/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/Install.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"
#include "WholeGames.h"

using namespace VexoEngine20;

namespace {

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
    VexoBench::WholeGames(state, home, visitor, "actions/s",
                          [](const std::shared_ptr<BasketballTeam>& h, const std::shared_ptr<BasketballTeam>& v) {
                              BasketballGame game(h, v, false, false);
                              int64_t actions = 0;
                              for (; !game.IsFinished; ++actions) game.playNextAction(nullptr);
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
