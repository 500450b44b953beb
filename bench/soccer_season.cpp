// A whole soccer season of the generated 20-club league through the facade: the 40 league days
// and the knockout, each day with the full day routine (stadiums, news, awards, minor team) and
// saved (season, days, profile) to a folder on the RAM disk /dev/shm. The league is made outside
// the timing; the timing ends once every write is on disk. Counters: matches, days, files, MB.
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
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/soccer/roster/SoccerGenerator.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonConfig.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

#include "BenchMain.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace {

// These totals run over all iterations and are not reset between them, so each iteration takes a
// difference from its own starting point. They are atomic because the store observer may add to
// them on a writing thread while the benchmark thread reads them.
struct WriteCounts {
    std::atomic<int64_t> files{0};
    std::atomic<int64_t> bytes{0};
};

// Builds the same league for the same seed, so the seeding must come before anything is generated.
// Both containers need their saver before this is called: the profile and the season are saved on
// the way, and DataContainer throws std::logic_error without one.
std::shared_ptr<SoccerSeason> NewLeague(uint64_t seed) {
    Platform::RandomSource::Seed(seed);
    auto universities = std::make_shared<UniversityMetadatas>();
    for (int i = 0; i < 20; ++i) {
        auto u = std::make_shared<UniversityMetadata>();
        // Ids start at 1 while names start at 0: the first entry is Id 1, "College 0", and the
        // last is Id 20, "College 19".
        u->Id = i + 1;
        u->Name = "College " + std::to_string(i);
        universities->ListMetadatas.push_back(u);
    }
    UniversityEngine::GetInstance().InitMetadata(universities);
    const auto teamData = SoccerDataContainer::Instance().GetSoccerTeamData();
    // front() needs a non-empty list, so the team data must hold at least one country, and that
    // country at least one city.
    const auto& country = *teamData->ListCountries.front();
    const auto& city = *country.ListCities.front();
    auto user = std::make_shared<SoccerTeam>(city.name, "Harbourmen", city.color);
    auto profile = std::make_shared<PlayerProfile>();
    // The profile refers to the user's team by id, so the team has to exist first.
    profile->TeamId = user->Id;
    DataContainer::Instance().SavePlayer(profile);
    auto season = SoccerGenerator::CreateNewSeason(user, country, std::make_shared<SoccerSeasonConfig>());
    SoccerDataContainer::Instance().SaveSeason(season, true);
    return season;
}

void BM_WholeSeasonThroughTheFacade(benchmark::State& state) {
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
    int64_t matches = 0, days = 0, seasons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Platform::ResetAllForTests();
        // Held in an optional so that the folder's scope can be ended by hand while the timing is
        // paused.
        std::optional<ScopedSaveRoot> root;
        root.emplace("bench-soccer-season", fs::path("/dev/shm"));
        auto saver = std::make_shared<DataSaver>();
        saver->Init();
        auto& data = DataContainer::Instance();
        data.DataSaver = saver;
        data.Type = DataContainer::GameType::Soccer;
        SoccerDataContainer::Instance().DataSaver = saver;
        // Seasons are seeded 1, 2, 3 over the three iterations, so every run of the benchmark
        // plays the same sequence of leagues.
        auto season = NewLeague(static_cast<uint64_t>(seasons) + 1);
        // The writes of the new league must finish before the counts are read below, or they would
        // be charged to the measured season.
        saver->WaitForWrites();
        const int64_t filesBefore = writes.files, bytesBefore = writes.bytes;
        state.ResumeTiming();

        while (!season->IsSeasonComplete()) {
            // The scores are counted before the day is finished, while it is still the current
            // one. A null day adds no matches but still counts as a day.
            if (const auto day = season->GetCurrentGameDay()) matches += static_cast<int64_t>(day->GetListGameScores().size());
            VexoEngine::FinishGameDay(season, nullptr, true);
            ++days;
        }
        SoccerDataContainer::Instance().WaitForCurrentGameSave();
        saver->WaitForWrites();

        state.PauseTiming();
        ++seasons;
        state.counters["files"] += static_cast<double>(writes.files - filesBefore);
        state.counters["MB"] += static_cast<double>(writes.bytes - bytesBefore) / 1e6;
        // The reset comes before the local saver and the folder are let go, so that the save
        // folder goes last.
        Platform::ResetAllForTests();
        saver.reset();
        root.reset();
        state.ResumeTiming();
    }
    // The observer holds a reference to the local counts, so it must be removed before this
    // function returns.
    DataSaver::SetStoreObserverForTests(nullptr);
    // kAvgIterations divides the total by the iterations: 120 days over three seasons would be
    // reported as 40.
    state.counters["matches"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kAvgIterations);
    state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
    state.counters["files"] = benchmark::Counter(state.counters["files"], benchmark::Counter::kAvgIterations);
    state.counters["MB"] = benchmark::Counter(state.counters["MB"], benchmark::Counter::kAvgIterations);
}

} // namespace

// Real time is used because the run waits for writes made elsewhere, which the CPU time of this
// thread would not show.
BENCHMARK(BM_WholeSeasonThroughTheFacade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    InstallFacade();
    return VexoBench::Run(argc, argv);
}
