// A whole baseball season of thirty generated teams: the 82 regular-season days and the playoffs
// to a champion, played day by day through the store on one thread, every day saved (the season
// and its game days, as one save) to a folder on the RAM disk /dev/shm. The league and its
// calendar are made outside the timing; the timing ends once every write is on disk.
// Counters per season: games, days, key files written and bytes written.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/sports/baseball/Install.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/common/GeneratedNames.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace {

constexpr int LEAGUE_SIZE = 30;

std::vector<std::shared_ptr<BaseballTeam>> MakeLeague() {
    const auto& names = GeneratedPlayerNames();
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (int t = 0; t < LEAGUE_SIZE; ++t) {
        auto team = std::make_shared<BaseballTeam>("City " + std::to_string(t), "Club", "blue");
        team->Id = "T" + std::to_string(t);
        for (size_t i = 0; i < BaseballBatter::POSITIONS.size(); ++i)
            team->AddNewPlayer(BaseballBatter::GenerateBatter(names[(i + static_cast<size_t>(t)) % names.size()],
                                                              std::string(BaseballBatter::POSITIONS[i]), 1, 0),
                               false);
        for (int i = 0; i < 9; ++i)
            team->AddNewPlayer(BaseballPitcher::GeneratePitcher(names[static_cast<size_t>(i + t) % names.size()], 1, i < 5, 0),
                               true);
        team->RotatePitchersLineup(false);
        team->OrganizePositions();
        teams.push_back(team);
    }
    return teams;
}

struct WriteCounts {
    std::atomic<int64_t> files{0};
    std::atomic<int64_t> bytes{0};
};

void BM_WholeSeason(benchmark::State& state) {
    std::error_code ec;
    if (!fs::is_directory("/dev/shm", ec)) {
        state.SkipWithError("no RAM disk at /dev/shm");
        return;
    }
    Logger::ScopedCanLogForTests quiet(false);
    WriteCounts writes;
    DataSaver::SetStoreObserverForTests([&writes](const std::string&, std::optional<size_t> bytes) {
        if (!bytes) return;
        ++writes.files;
        writes.bytes += static_cast<int64_t>(*bytes);
    });
    int64_t games = 0, days = 0, seasons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<ScopedSaveRoot> root;
        root.emplace("bench-baseball-season", fs::path("/dev/shm"));
        auto saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        BaseballDataContainer::Instance().DataSaver = saver;
        Platform::RandomSource::Seed(static_cast<uint64_t>(seasons) + 1);
        auto season = BaseballSport::NewSeason(MakeLeague());
        saver->WaitForWrites();
        const int64_t filesBefore = writes.files, bytesBefore = writes.bytes;
        state.ResumeTiming();

        while (!season->IsSeasonComplete()) {
            games += BaseballSport::PlayDay(season);
            ++days;
        }
        BaseballDataContainer::Instance().WaitForCurrentGameSave();
        saver->WaitForWrites();

        state.PauseTiming();
        ++seasons;
        state.counters["files"] += static_cast<double>(writes.files - filesBefore);
        state.counters["MB"] += static_cast<double>(writes.bytes - bytesBefore) / 1e6;
        BaseballDataContainer::Instance().RestartGame();
        BaseballDataContainer::Instance().DataSaver.reset();
        DataContainer::Instance().DataSaver.reset();
        saver.reset();
        root.reset();
        state.ResumeTiming();
    }
    DataSaver::SetStoreObserverForTests(nullptr);
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
    state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
    state.counters["files"] = benchmark::Counter(state.counters["files"], benchmark::Counter::kAvgIterations);
    state.counters["MB"] = benchmark::Counter(state.counters["MB"], benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    InstallBaseball();
    return VexoBench::Run(argc, argv);
}
