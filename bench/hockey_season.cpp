// A whole hockey season of 32 generated clubs through the facade: the 82 regular-season days and
// the playoffs to a champion, each day the full day routine (games, news, injuries, votes) and
// its save (the season, its game days and the profile) to a folder on the RAM disk /dev/shm. The
// league and its calendar are made outside the timing; the timing ends once every write is on
// disk. Counters per season: games, days, and the files and megabytes the saver wrote; ms/game is
// the time per game played.
#include <benchmark/benchmark.h>

#include <atomic>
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
    std::atomic<int64_t> files{0}, bytes{0};
    DataSaver::SetStoreObserverForTests([&files, &bytes](const std::string&, std::optional<size_t> written) {
        if (!written) return;
        ++files;
        bytes += static_cast<int64_t>(*written);
    });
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
        const int64_t filesBefore = files, bytesBefore = bytes;
        state.ResumeTiming();

        while (!season->IsSeasonComplete()) {
            VexoEngine::FinishGameDay(season, nullptr, true);
            ++days;
        }
        saver->WaitForWrites();

        state.PauseTiming();
        ++seasons;
        state.counters["files"] += static_cast<double>(files - filesBefore);
        state.counters["MB"] += static_cast<double>(bytes - bytesBefore) / 1e6;
        HockeyDataContainer::Instance().RestartGame();
        HockeyDataContainer::Instance().DataSaver.reset();
        data.RestartGame();
        data.DataSaver.reset();
        saver.reset();
        root.reset();
        state.ResumeTiming();
    }
    HockeySeason::GamePlayedObserver = nullptr;
    DataSaver::SetStoreObserverForTests(nullptr);
    state.counters["files"] = benchmark::Counter(state.counters["files"], benchmark::Counter::kAvgIterations);
    state.counters["MB"] = benchmark::Counter(state.counters["MB"], benchmark::Counter::kAvgIterations);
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
