// A whole football season through the facade: the league of the new-game generator (32 teams), its
// 17 regular days and three playoff rounds played day by day with the full day routine (news,
// awards, contracts, the stadiums), every day saved (the season, its game days and the profile, as
// one save) to a folder on the RAM disk /dev/shm. The league is made outside the timing; the timing
// ends once every write is on disk. Counters per season: games, days, bytes written, and the
// milliseconds per game, of the clock and of the process's CPU (the save worker's too, which a
// machine shared with other work disturbs less).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/Install.h"
#include "engine/facade/VexoEngine.h"
#include "engine/core/ConfigAsset.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/stadium/StadiumData.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballGenerator.h"
#include "engine/sports/football/season/FootballHistory.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace {

// The endless-season story the scene hands the facade.
constexpr const char STORY_RESOURCE[] = "Data/neverending";

void BM_WholeSeasonThroughTheFacade(benchmark::State& state) {
    std::error_code ec;
    if (!fs::is_directory("/dev/shm", ec)) {
        state.SkipWithError("no RAM disk at /dev/shm");
        return;
    }
    Logger::ScopedCanLogForTests quiet(false);
    std::atomic<int64_t> bytes{0};
    DataSaver::SetStoreObserverForTests([&bytes](const std::string&, std::optional<size_t> written) {
        if (written) bytes += static_cast<int64_t>(*written);
    });
    int64_t games = 0, days = 0, seasons = 0;
    double playedMs = 0, cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<ScopedSaveRoot> root;
        root.emplace("bench-football-season", fs::path("/dev/shm"));
        auto saver = std::make_shared<DataSaver>();
        VexoEngine engine;
        engine.DataSaver = saver;
        engine.UniversityMetadatas = UniversityMetadatas::Load();
        engine.StadiumData = StadiumData::Load();
        engine.NeverendingData = ConfigAsset::Load<NeverendingData>(STORY_RESOURCE);
        engine.Init(DataContainer::GameType::Football);
        auto& dc = DataContainer::Instance();
        Platform::RandomSource::Seed(static_cast<uint64_t>(seasons) + 1);
        const auto city = dc.GetTeamData()->listCities.front();
        auto team = std::make_shared<FootballTeam>(city->name, dc.GetTeamData()->listTeamNames.front()->name, city->color);
        team->Conference = city->conference;
        auto profile = std::make_shared<PlayerProfile>();
        profile->TeamId = team->Id;
        dc.SavePlayer(profile);
        auto season = FootballGenerator::CreateNewSeason(team, std::make_shared<FootballSeasonConfig>());
        FootballDataContainer::Instance().SaveSeason(season, true);
        saver->WaitForWrites();
        const int64_t bytesBefore = bytes;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        while (!season->IsSeasonComplete()) {
            if (const auto day = season->GetCurrentGameDay()) games += static_cast<int64_t>(day->GetListGameScores().size());
            SaveBatch batch(saver);
            VexoEngine::FinishGameDay(season, nullptr, true);
            batch.Commit();
            ++days;
        }
        saver->WaitForWrites();
        playedMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        cpuMs += 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

        state.PauseTiming();
        ++seasons;
        state.counters["MB"] += static_cast<double>(bytes - bytesBefore) / 1e6;
        dc.RestartGame();
        FootballDataContainer::Instance().RestartGame();
        FootballDataContainer::Instance().DataSaver.reset();
        dc.DataSaver.reset();
        saver.reset();
        root.reset();
        state.ResumeTiming();
    }
    DataSaver::SetStoreObserverForTests(nullptr);
    state.counters["ms/game"] = games ? playedMs / static_cast<double>(games) : 0.0;
    state.counters["cpu ms/game"] = games ? cpuMs / static_cast<double>(games) : 0.0;
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
    state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
    state.counters["MB"] = benchmark::Counter(state.counters["MB"], benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_WholeSeasonThroughTheFacade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    InstallFacade();
    return VexoBench::Run(argc, argv);
}
