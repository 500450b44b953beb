#include "BaseballSeasonCommand.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonDriver.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"
#include "platform/system/RandomSource.h"

#include "BaseballGames.h"
#include "SimReport.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace VexoSim {
namespace {

// The season's yearly statistics are filed under the first year: the driver plays one season.
constexpr int SNAPSHOT_YEAR = 1;

struct SeasonOptions {
    uint64_t seed = 1;
    std::string saveDir;
    int days = 0; // 0: to the champion
};

const char* ConferenceName(int conference) {
    switch (conference) {
    case SportsTeam::CONFERENCE_WEST: return "West";
    case SportsTeam::CONFERENCE_EAST: return "East";
    case SportsTeam::CONFERENCE_CENTRAL: return "Central";
    default: return "Other";
    }
}

std::string TeamName(const BaseballSeason& season, const std::string& id) {
    const auto team = season.GetBaseballTeamById(id);
    return team ? team->City + " " + team->Name : id;
}

int GamesLeft(const BaseballSeason& season) {
    if (season.IsInPlayoffs()) return 0;
    int games = 0;
    for (int day = season.CurrentDay; day < static_cast<int>(season.ListGamedaysIds.size()); ++day)
        if (auto gameDay = season.GetNullableGameDayById(season.ListGamedaysIds[static_cast<size_t>(day)]))
            games += static_cast<int>(gameDay->GetListGameScores().size());
    return games;
}

void PrintStandings(const BaseballSeason& season) {
    const StandingsCalculator<BaseballTeam> standings(season.ListTeams, season.ListTeamsStats);
    std::printf("Final standings (W-L, pct):\n");
    int conference = -1;
    for (const auto& team : standings.listTeams) {
        if (team->Conference != conference) {
            conference = team->Conference;
            std::printf("  %s\n", ConferenceName(conference));
        }
        const auto row = season.GetTeamStatsById(team->Id);
        std::printf("    %-28s %3d-%3d  %.3f\n", (team->City + " " + team->Name).c_str(), row->Wins, row->Loses, row->Percentage());
    }
}

template <class Player>
std::string PlayerLine(const BaseballSeason& season, const std::shared_ptr<Player>& player) {
    if (!player) return "-";
    const auto team = season.GetPlayerTeamById(player->Id);
    return PlainText(player->Name) + " (" + (team ? team->City : std::string("free agent")) + ")";
}

void PrintLeaders(const BaseballSeason& season) {
    std::printf("League leaders:\n");
    const auto avg = BaseballStatsEngine::GetBestBattingAveragePlayerSync(season);
    const auto hr = BaseballStatsEngine::GetBestHrPlayerSync(season);
    const auto rbi = BaseballStatsEngine::GetBestRbiPlayerSync(season);
    const auto steals = BaseballStatsEngine::GetBestStealsPlayerSync(season);
    const auto era = BaseballStatsEngine::GetBestEraPlayerSync(season);
    const auto wins = BaseballStatsEngine::GetBestWinsPlayerSync(season);
    const auto saves = BaseballStatsEngine::GetBestSavesPlayerSync(season);
    if (avg) std::printf("  batting average  %-34s %.3f\n", PlayerLine(season, avg).c_str(), avg->SeasonAverage());
    if (hr) std::printf("  home runs        %-34s %d\n", PlayerLine(season, hr).c_str(), hr->seasonHomeruns);
    if (rbi) std::printf("  runs batted in   %-34s %d\n", PlayerLine(season, rbi).c_str(), rbi->seasonRbi);
    if (steals) std::printf("  stolen bases     %-34s %d\n", PlayerLine(season, steals).c_str(), steals->seasonSteals);
    if (era) std::printf("  earned run avg   %-34s %.2f\n", PlayerLine(season, era).c_str(), era->SeasonEra());
    if (wins) std::printf("  wins             %-34s %d\n", PlayerLine(season, wins).c_str(), wins->SeasonWins);
    if (saves) std::printf("  saves            %-34s %d\n", PlayerLine(season, saves).c_str(), saves->SeasonSaves);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

int RunSeason(const SeasonOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    SaveNotices::SetListener([](const KeptAsideFile& notice) {
        std::fprintf(stderr, "vexo-sim: warning: %s\n", SaveNotices::Describe(notice).c_str());
    });
    struct StopListening {
        ~StopListening() { SaveNotices::SetListener(nullptr); }
    } stopListening;

    // Without --save the days still go through the store, in a folder that goes away after.
    std::optional<ScopedSaveRoot> scratch;
    if (o.saveDir.empty()) {
        std::error_code ec;
        const bool ramDisk = fs::is_directory("/dev/shm", ec);
        scratch.emplace("vexo-sim-season", ramDisk ? std::optional<fs::path>("/dev/shm") : std::nullopt);
    } else {
        std::error_code ec;
        fs::create_directories(o.saveDir, ec);
        if (ec) return Fail("cannot create the save folder " + o.saveDir + ": " + ec.message());
        SaveManager::SetHostDataFolder(fs::path(o.saveDir));
    }
    auto saver = std::make_shared<DataSaver>();
    auto& data = DataContainer::Instance();
    auto& store = BaseballDataContainer::Instance();
    struct DropSavers {
        ~DropSavers() {
            BaseballDataContainer::Instance().RestartGame();
            BaseballDataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } dropSavers;
    std::shared_ptr<BaseballSeason> season;
    try {
        saver->Init();
        data.DataSaver = saver;
        store.DataSaver = saver;
        season = store.GetSeason();
        if (!season && store.LastSeasonLoad() == BaseballDataContainer::SeasonLoad::Unreadable) {
            const std::string file = BaseballDataContainer::SeasonFile().string();
            // Another program's folder is named as such, not as a damaged season.
            const auto held = SaveManager::StoredClassName("PREFS_SEASON", DataSaver::SAVE_FOLDER);
            if (held && *held != "BaseballSeason")
                return Fail("the save folder holds a " + *held + " (another program's game), not a baseball season: " + file +
                            " (it is left as it is)");
            return Fail("the saved season cannot be read: " + file + " (it is left as it is and nothing was saved)");
        }
    } catch (const std::exception& e) {
        return Fail(std::string("cannot open the save: ") + e.what());
    }

    if (season) {
        std::printf("Resuming the season saved in %s at day %d\n", o.saveDir.c_str(), season->CurrentDay);
    } else {
        Platform::RandomSource::Seed(o.seed);
        try {
            season = BaseballSeasonDriver::NewSeason(MakeBaseballLeague());
        } catch (const std::exception& e) {
            return Fail(std::string("cannot build the baseball league: ") + e.what());
        }
        // The new league's first save went to the worker: a folder that takes nothing (read-only,
        // full) is told now, not as a day that cannot be read.
        try {
            saver->WaitForWrites();
        } catch (const std::exception& e) {
            return Fail(std::string("cannot save the new league: ") + e.what());
        }
    }

    const int total = season->IsSeasonComplete() ? 1 : GamesLeft(*season) + 43;
    Progress progress(total);
    int played = 0, days = 0;
    int day = season->CurrentDay;
    try {
        while (!season->IsSeasonComplete() && (o.days == 0 || days < o.days)) {
            day = season->CurrentDay;
            played += BaseballSeasonDriver::PlayDay(season);
            ++days;
            progress.Done(std::min(played, total - 1));
        }
        day = season->CurrentDay;
        // A season finished by an earlier run has its history already: it is read (made again when
        // damaged or missing), so a finished season prints again on a read-only folder too.
        if (season->IsSeasonComplete() && days > 0) store.SaveSeasonStatsHistory(*season, SNAPSHOT_YEAR, data.getPlayerTeamId());
        else if (season->IsSeasonComplete()) store.GetSeasonStatsHistory(*season, SNAPSHOT_YEAR, data.getPlayerTeamId());
        store.WaitForCurrentGameSave();
        saver->WaitForWrites();
    } catch (const std::exception& e) {
        return Fail("day " + std::to_string(day) + " could not be played or saved: " + e.what());
    }
    progress.Done(total);

    std::printf("Baseball season: %zu teams, %d games played in %d days, seed %llu\n", season->ListTeams.size(), played, days,
                static_cast<unsigned long long>(o.seed));
    if (season->IsSeasonComplete()) {
        PrintStandings(*season);
        PrintLeaders(*season);
        std::string wildcards;
        for (const auto& id : season->ListPlayoffsWildcardTeamIds)
            wildcards += (wildcards.empty() ? "" : ", ") + TeamName(*season, id);
        std::printf("Playoffs: wildcards %s; final %s v %s\n", wildcards.c_str(), TeamName(*season, season->ListPlayoffsFinaleTeamIds.at(0)).c_str(),
                    TeamName(*season, season->ListPlayoffsFinaleTeamIds.at(1)).c_str());
        std::printf("Champion: %s\n", TeamName(*season, season->PlayoffsChampionTeamId).c_str());
    } else {
        std::printf("Stopped at day %d%s\n", season->CurrentDay, o.saveDir.empty() ? "" : " (saved; run again to resume)");
    }
    Checksum checksum;
    checksum.Mix(BaseballSeasonDriver::Checksum(*season));
    std::printf("Checksum: %s\n", checksum.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

void RegisterBaseballSeason(Commands& commands) {
    auto options = std::make_shared<SeasonOptions>();
    commands
        .Add("baseball", "season", "Plays a generated league's regular season day by day, then its playoffs to a champion",
             [options] { return RunSeason(*options); })
        .Seed(options->seed)
        .Option("--save", options->saveDir, "Host data folder: the season is saved there after every day and resumed from it")
        .Option("--days", options->days, 1, 1000, "Plays at most this many days, then stops");
}

} // namespace VexoSim
