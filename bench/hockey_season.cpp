// A whole hockey season of 32 generated clubs through the facade: the 82 regular-season days and
// the playoffs to a champion, each day the full day routine (games, news, injuries, votes) and
// its save (the season, its game days and the profile) to a folder on the RAM disk /dev/shm. The
// league and its calendar are made outside the timing; the timing ends once every write is on
// disk. Counters per season: games and days; ms/game is the time per game played.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/Install.h"
#include "engine/facade/VexoEngine.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/hockey/season/HockeyDataContainer.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace {

constexpr int CLUBS = 32;

std::shared_ptr<HockeySeason> MakeLeague() {
    auto season = std::make_shared<HockeySeason>();
    for (int t = 0; t < CLUBS; ++t) {
        auto team = std::make_shared<HockeyTeam>("City " + std::to_string(t), "Club", "white");
        team->Id = "T" + std::to_string(t);
        team->Conference = t < CLUBS / 2 ? SportsTeam::CONFERENCE_WEST : SportsTeam::CONFERENCE_EAST;
        team->GenerateTeam(GeneratedPlayerNames(), {});
        season->AddNewTeam(team);
    }
    season->AreInjuriesEnabled = true;
    season->GenerateDaysForSeason(season->DaysInSeason());
    return season;
}

void BM_SeasonThroughTheFacade(benchmark::State& state) {
    std::error_code ec;
    if (!fs::is_directory("/dev/shm", ec)) {
        state.SkipWithError("no RAM disk at /dev/shm");
        return;
    }
    Logger::ScopedCanLogForTests quiet(false);
    int64_t games = 0, days = 0, seasons = 0;
    HockeySeason::GamePlayedObserver = [&games](const HockeySeason&, const HockeyGame&) { ++games; };
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<ScopedSaveRoot> root;
        root.emplace("bench-hockey-season", fs::path("/dev/shm"));
        auto saver = std::make_shared<DataSaver>();
        saver->Init();
        auto& data = DataContainer::Instance();
        data.DataSaver = saver;
        data.Type = DataContainer::GameType::Hockey;
        HockeyDataContainer::Instance().DataSaver = saver;
        data.Player = std::make_shared<PlayerProfile>();
        data.Player->TeamId = "T0";
        data.Player->SeasonsCount = 1;
        Platform::RandomSource::Seed(static_cast<uint64_t>(seasons) + 1);
        auto season = MakeLeague();
        HockeyDataContainer::Instance().LoadGameSave(season);
        saver->WaitForWrites();
        state.ResumeTiming();

        while (!season->IsSeasonComplete()) {
            VexoEngine::FinishGameDay(season, nullptr, true);
            ++days;
        }
        saver->WaitForWrites();

        state.PauseTiming();
        ++seasons;
        HockeyDataContainer::Instance().RestartGame();
        HockeyDataContainer::Instance().DataSaver.reset();
        data.RestartGame();
        data.DataSaver.reset();
        saver.reset();
        root.reset();
        state.ResumeTiming();
    }
    HockeySeason::GamePlayedObserver = nullptr;
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
    state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
    state.counters["ms/game"] = benchmark::Counter(static_cast<double>(games) / 1000.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_SeasonThroughTheFacade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    InstallFacade();
    return VexoBench::Run(argc, argv);
}
