// A whole baseball season of thirty generated teams: the 82 regular-season days and the playoffs
// to a champion, played day by day on one thread, every day saved to a folder on the RAM disk
// /dev/shm. BM_WholeSeason plays a league without a user through the store (the season and its
// game days, as one save); BM_WholeSeasonThroughTheFacade is what a player gets: the mode started
// by the facade with its assets and string tables, a user's team, and each day the facade's game
// day (stadiums, the full day routine with its mail, feed, articles, awards, trades and farm team)
// and its save. The league and its calendar are made outside the timing; the timing ends once
// every write is on disk. Counters per season: games, days, key files and bytes written, and
// milliseconds per game.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "apps/vexo-sim/TableStrings.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/Install.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/text/articles/TreskoData.h"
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

// Draws the players from the global random source, so the caller seeds it first to get a
// repeatable league. The names are shifted by the team's number: the first batter is names[0] in
// T0 and names[1] in T1, and the modulo wraps round at the end of the list, so teams share names
// and the ids T0 to T29 tell the clubs apart.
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
        // The flag is true for the first five of the nine pitchers and false for the other four.
        for (int i = 0; i < 9; ++i)
            team->AddNewPlayer(BaseballPitcher::GeneratePitcher(names[static_cast<size_t>(i + t) % names.size()], 1, i < 5, 0),
                               true);
        // The pitchers' order and the positions are settled only once the whole roster is in.
        team->RotatePitchersLineup(false);
        team->OrganizePositions();
        teams.push_back(team);
    }
    return teams;
}

// Totals of the store observer's calls. They are atomic so that a write reported from another
// thread can be added while the benchmark reads them.
struct WriteCounts {
    std::atomic<int64_t> files{0};
    std::atomic<int64_t> bytes{0};
};

// Each iteration is one season in its own save folder. Set-up and teardown run with the timer
// paused; the day loop and the two waits after it are what is timed.
void BM_WholeSeason(benchmark::State& state) {
    std::error_code ec;
    // The overload with an error code reports a missing folder as false instead of throwing. The
    // return comes before the observer is set, so nothing has to be undone.
    if (!fs::is_directory("/dev/shm", ec)) {
        state.SkipWithError("no RAM disk at /dev/shm");
        return;
    }
    Logger::ScopedCanLogForTests quiet(false);
    WriteCounts writes;
    // The observer holds a reference to the local writes, so it must be removed before this
    // function returns. A call without a size is not counted, neither as a file nor as bytes.
    DataSaver::SetStoreObserverForTests([&writes](const std::string&, std::optional<size_t> bytes) {
        if (!bytes) return;
        ++writes.files;
        writes.bytes += static_cast<int64_t>(*bytes);
    });
    int64_t games = 0, days = 0, seasons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // An optional, so that the folder can be given up by hand during the teardown, while the
        // timer is still paused, and not at the end of the loop body.
        std::optional<ScopedSaveRoot> root;
        root.emplace("bench-baseball-season", fs::path("/dev/shm"));
        auto saver = std::make_shared<DataSaver>();
        saver->Init();
        // Both containers share one saver, so a single WaitForWrites covers what either of them
        // stores through it. They are set before the season is made.
        DataContainer::Instance().DataSaver = saver;
        BaseballDataContainer::Instance().DataSaver = saver;
        // The three iterations use seeds 1, 2 and 3: the seasons differ from each other, but a new
        // run of the program starts from the same three seeds.
        Platform::RandomSource::Seed(static_cast<uint64_t>(seasons) + 1);
        auto season = BaseballSport::NewSeason(MakeLeague());
        // Drains the writes of the set-up before the baseline is read; otherwise they would land
        // in the timed part and in the season's counts.
        saver->WaitForWrites();
        const int64_t filesBefore = writes.files, bytesBefore = writes.bytes;
        state.ResumeTiming();

        while (!season->IsSeasonComplete()) {
            games += BaseballSport::PlayDay(season);
            ++days;
        }
        // Pending saves belong to the cost of a season, so both waits stay inside the timing. The
        // observer's totals are read only after them.
        BaseballDataContainer::Instance().WaitForCurrentGameSave();
        saver->WaitForWrites();

        state.PauseTiming();
        ++seasons;
        // The totals run on over all seasons, so only the difference is added: 1000 files before
        // and 5000 after add 4000. A megabyte here is 1e6 bytes.
        state.counters["files"] += static_cast<double>(writes.files - filesBefore);
        state.counters["MB"] += static_cast<double>(writes.bytes - bytesBefore) / 1e6;
        // The game is reset and both containers let go of the saver before the folder is dropped,
        // so neither can store through it into a folder that is gone. The next iteration sets them
        // up again.
        BaseballDataContainer::Instance().RestartGame();
        BaseballDataContainer::Instance().DataSaver.reset();
        DataContainer::Instance().DataSaver.reset();
        saver.reset();
        root.reset();
        state.ResumeTiming();
    }
    // Must happen before writes goes out of scope, since the observer refers to it.
    DataSaver::SetStoreObserverForTests(nullptr);
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
    state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
    // The sum gathered in the loop is wrapped again with the averaging flag, which divides it by
    // the iterations when reported: 12000 files over three seasons show as 4000.
    state.counters["files"] = benchmark::Counter(state.counters["files"], benchmark::Counter::kAvgIterations);
    state.counters["MB"] = benchmark::Counter(state.counters["MB"], benchmark::Counter::kAvgIterations);
}

// Follows the same pattern of paused set-up, timed days and paused teardown, but each iteration
// builds a new engine. The assets are loaded once before the loop and shared by all the engines.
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
    // The mode's assets, read once as a player's start-up reads them.
    VexoSim::TableStrings strings;
    auto story = NeverendingData::Load();
    story->ImportFromJson();
    const auto tresko = ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH);
    const auto scouting = ScoutingMetadata::Load();
    const auto universities = UniversityMetadatas::Load();
    const auto mornel = MornelMetadata::Load();
    const auto will = WillData::Load();
    const auto texts = ProceduralTextMetadata::Load();
    int64_t games = 0, days = 0, seasons = 0;
    // Wall time is also kept by hand, because the milliseconds per game are worked out here from
    // the total time and the total games.
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<ScopedSaveRoot> root;
        root.emplace("bench-baseball-facade", fs::path("/dev/shm"));
        auto saver = std::make_shared<DataSaver>();
        VexoEngine engine;
        // The saver and the assets are handed over before Init, which is itself told only the
        // sport.
        engine.DataSaver = saver;
        engine.NeverendingData = story;
        engine.TreskoData = tresko;
        engine.ScoutingMetadata = scouting;
        engine.UniversityMetadatas = universities;
        engine.MornelMetadata = mornel;
        engine.WillData = will;
        engine.ProceduralTextMetadata = texts;
        engine.Init(DataContainer::GameType::Baseball);
        auto& data = DataContainer::Instance();
        // A bare pointer to a local of this function; the teardown sets it back to null so that
        // the container does not keep it after the benchmark ends.
        data.StringProvider = &strings;
        // Seeded after Init and right before the league is made, so no earlier draw can change the
        // teams.
        Platform::RandomSource::Seed(static_cast<uint64_t>(seasons) + 1);
        auto season = BaseballSport::NewSeason(MakeLeague());
        auto profile = std::make_shared<PlayerProfile>();
        // The user gets the first team of the season's list, which must not be empty. The profile
        // is saved before the wait below, so its write stays out of the counts.
        profile->TeamId = season->ListTeams.front()->Id;
        data.SavePlayer(profile);
        saver->WaitForWrites();
        const int64_t filesBefore = writes.files, bytesBefore = writes.bytes;
        int64_t seasonGames = 0;
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();

        while (!season->IsSeasonComplete()) {
            // The day's games are counted before it is played, since FinishGameDay reports only
            // success or failure. Without a current day nothing is added.
            if (const auto day = season->GetCurrentGameDay()) seasonGames += static_cast<int64_t>(day->GetListGameScores().size());
            // Each day starts from a seed taken from the season, so its draws do not depend on how
            // many numbers the day before used up.
            Platform::RandomSource::Seed(BaseballSport::DaySeed(*season));
            // One batch per day, made before the day is played and committed only if it succeeds.
            SaveBatch batch(saver);
            if (!VexoEngine::FinishGameDay(season, nullptr, true)) {
                // The break leaves only the day loop; the waits and the teardown below still run.
                state.SkipWithError("a day failed");
                break;
            }
            batch.Commit();
            ++days;
        }
        BaseballDataContainer::Instance().WaitForCurrentGameSave();
        saver->WaitForWrites();

        state.PauseTiming();
        // Read after the waits, so the span covers the days and their writes, as the benchmark's
        // own timer does.
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        games += seasonGames;
        ++seasons;
        state.counters["files"] += static_cast<double>(writes.files - filesBefore);
        state.counters["MB"] += static_cast<double>(writes.bytes - bytesBefore) / 1e6;
        data.StringProvider = nullptr;
        data.RestartGame();
        data.DropTextGenerators();
        BaseballDataContainer::Instance().RestartGame();
        BaseballDataContainer::Instance().DataSaver.reset();
        data.DataSaver.reset();
        saver.reset();
        root.reset();
        state.ResumeTiming();
    }
    DataSaver::SetStoreObserverForTests(nullptr);
    state.counters["games"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
    state.counters["days"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
    state.counters["files"] = benchmark::Counter(state.counters["files"], benchmark::Counter::kAvgIterations);
    state.counters["MB"] = benchmark::Counter(state.counters["MB"], benchmark::Counter::kAvgIterations);
    // For example, 30 seconds over 3000 games give 10 ms. With no games it is 0 instead of a
    // division by zero.
    state.counters["ms_per_game"] = games > 0 ? 1000.0 * seconds / static_cast<double>(games) : 0.0;
}

} // namespace

// Real time is used because waiting for writes takes little processor time on this thread and
// would hardly show otherwise. The fixed count keeps each benchmark to three seasons.
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WholeSeasonThroughTheFacade)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
    // Both installs come before Run, which is where the benchmarks are executed.
    InstallBaseball();
    InstallFacade();
    return VexoBench::Run(argc, argv);
}
