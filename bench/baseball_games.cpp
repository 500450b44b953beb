// Whole baseball games: two generated teams played plate appearance by plate appearance to the
// last out, bookkeeping of the end included, no journal. Each game gets fresh copies of the same
// two teams (copied outside the timing), so every game starts from the same rosters. Counters:
// games/s and plate appearances/s on one thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Logger.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/Install.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"
#include "WholeGames.h"

using namespace VexoEngine20;

namespace {

std::shared_ptr<BaseballTeam> MakeTeam(const std::string& id) {
    const auto& names = GeneratedPlayerNames();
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
    VexoBench::WholeGames(state, home, visitor, "PA/s",
                          [](const std::shared_ptr<BaseballTeam>& h, const std::shared_ptr<BaseballTeam>& v) {
                              BaseballGame game(h, v);
                              game.journal = nullptr;
                              game.personalities = nullptr;
                              const int64_t appearances = PlayToEnd(game);
                              benchmark::DoNotOptimize(game.HomeTeamScore);
                              return appearances;
                          });
}

} // namespace

BENCHMARK(BM_WholeGames);

int main(int argc, char** argv) {
    InstallBaseball();
    return VexoBench::Run(argc, argv);
}
