// A basketball regular season of thirty generated teams: the 82 days played by the league's day of
// a season without a user (every game, its bookkeeping, the days saved), each day then saved
// through the store (the season and its game days) to a folder on the RAM disk /dev/shm. The
// league and its calendar are made outside the timing; the timing ends once every write is on
// disk. Counters per season: games, days, key files written and bytes written.
// BM_FacadeSeason: a generated league of the new-game flow (prepared players, farm team,
// universities, stadiums) played through the facade's game day with the full day routine (the
// user's team, contracts, news, injuries, trades, awards, the playoffs to a champion) and the
// day's save, on the RAM disk; the league is made outside the timing. Counters per season: games,
// key files written and bytes written.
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
#include "engine/core/IStringProvider.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/Install.h"
#include "engine/facade/VexoEngine.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/basketball/BasketballSport.h"
#include "engine/sports/basketball/roster/BasketballGenerator.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/sports/common/GeneratedNames.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace {

constexpr int LEAGUE_SIZE = 30;

std::shared_ptr<BasketballSeason> MakeSeason() {
    auto season = std::make_shared<BasketballSeason>();
    season->StartSeason();
    for (int t = 0; t < LEAGUE_SIZE; ++t) {
        auto team = std::make_shared<BasketballTeam>("City " + std::to_string(t), "Club", "blue");
        team->Id = "T" + std::to_string(t);
        team->GenerateTeam(GeneratedPlayerNames(), {});
        season->AddNewTeam(team);
    }
    season->GenerateDaysForSeason(season->DaysInSeason());
    return season;
}

struct WriteCounts {
    std::atomic<int64_t> files{0};
    std::atomic<int64_t> bytes{0};
};

void BM_RegularSeason(benchmark::State& state) {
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
        root.emplace("bench-basketball-season", fs::path("/dev/shm"));
        auto saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        auto& store = BasketballDataContainer::Instance();
        store.DataSaver = saver;
        Platform::RandomSource::Seed(static_cast<uint64_t>(seasons) + 1);
        auto season = MakeSeason();
        saver->WaitForWrites();
        const int64_t filesBefore = writes.files, bytesBefore = writes.bytes;
        state.ResumeTiming();

        while (!season->IsSeasonComplete()) {
            games += BasketballSport::PlayDay(season);
            store.SaveSeason(season, true);
            ++days;
        }
        saver->WaitForWrites();

        state.PauseTiming();
        ++seasons;
        state.counters["files"] += static_cast<double>(writes.files - filesBefore);
        state.counters["MB"] += static_cast<double>(writes.bytes - bytesBefore) / 1e6;
        store.RestartGame();
        store.DataSaver.reset();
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

// Texts by key: each text the league writes is its key, formatted the same way.
class KeyTexts final : public IStringProvider {
public:
    std::string GetString(const std::string& res) const override { return res; }
    std::string GetString(const std::string& res, const FormatArg&) const override { return res; }
    std::string GetString(const std::string& res, const FormatArg&, const FormatArg&) const override { return res; }
    std::vector<std::string> GetStringArray(const std::string& res) const override { return {res, res, res, res, res}; }
};

void BM_FacadeSeason(benchmark::State& state) {
    std::error_code ec;
    if (!fs::is_directory("/dev/shm", ec)) {
        state.SkipWithError("no RAM disk at /dev/shm");
        return;
    }
    Logger::ScopedCanLogForTests quiet(false);
    KeyTexts texts;
    WriteCounts writes;
    DataSaver::SetStoreObserverForTests([&writes](const std::string&, std::optional<size_t> bytes) {
        if (!bytes) return;
        ++writes.files;
        writes.bytes += static_cast<int64_t>(*bytes);
    });
    int64_t games = 0, seasons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<ScopedSaveRoot> root;
        root.emplace("bench-basketball-facade", fs::path("/dev/shm"));
        auto saver = std::make_shared<DataSaver>();
        saver->Init();
        auto& dc = DataContainer::Instance();
        dc.DataSaver = saver;
        dc.Type = DataContainer::GameType::Basketball;
        dc.StringProvider = &texts;
        auto& store = BasketballDataContainer::Instance();
        store.DataSaver = saver;
        UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
        Platform::RandomSource::Seed(static_cast<uint64_t>(seasons) + 1);
        auto user = std::make_shared<BasketballTeam>("Harbor City", "Anglers", "#B22222");
        auto profile = std::make_shared<PlayerProfile>();
        profile->TeamId = user->Id;
        dc.SavePlayer(profile);
        auto season = BasketballGenerator::CreateNewSeason(user, {}, std::make_shared<SeasonConfig>());
        season->AreInjuriesEnabled = true;
        store.SaveSeason(season, true);
        saver->WaitForWrites();
        const int64_t filesBefore = writes.files, bytesBefore = writes.bytes;
        state.ResumeTiming();

        while (!season->IsSeasonComplete()) {
            if (const auto day = season->GetCurrentGameDay()) games += static_cast<int64_t>(day->listGameScores.size());
            VexoEngine::FinishGameDay(season, nullptr, true);
        }
        saver->WaitForWrites();

        state.PauseTiming();
        ++seasons;
        state.counters["files"] += static_cast<double>(writes.files - filesBefore);
        state.counters["MB"] += static_cast<double>(writes.bytes - bytesBefore) / 1e6;
        store.RestartGame();
        store.DataSaver.reset();
        dc.DropTextGenerators();
        dc.StringProvider = nullptr;
        dc.DataSaver.reset();
        saver.reset();
        root.reset();
        state.ResumeTiming();
    }
    DataSaver::SetStoreObserverForTests(nullptr);
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
    state.counters["files"] = benchmark::Counter(state.counters["files"], benchmark::Counter::kAvgIterations);
    state.counters["MB"] = benchmark::Counter(state.counters["MB"], benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_FacadeSeason)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RegularSeason)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    InstallFacade();
    return VexoBench::Run(argc, argv);
}
