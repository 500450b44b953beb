#include "BaseballSeasonCommand.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/goals/PlayerGoalMetadata.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"
#include "engine/sports/baseball/roster/BaseballGenerator.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballDraft.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonReport.h"
#include "engine/sports/baseball/season/BaseballSeasonVoices.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"

#include "BaseballGames.h"
#include "BaseballLeagueFigures.h"
#include "BaseballCupsReport.h"
#include "BaseballLeagueImports.h"
#include "SeasonLoop.h"
#include "SimReport.h"
#include "TableStrings.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace VexoSim {
namespace {

// The season's yearly statistics are filed under the first year: the driver plays one season.
// The driver's own key: each finished season's checksum, by year.
constexpr const char SEASON_CHECKSUMS_KEY[] = "VEXO_SIM_SEASON_CHECKSUMS";
// Mixed into the day's seed for the steps between two seasons.
constexpr uint64_t SEASON_CHANGE_SEED = 0x5eda50c4a46e0001ull;
constexpr uint64_t OFFSEASON_SEED = 0x5eda50c4a46e0002ull;
// The league's calendar: a year of days, spring training's first.
constexpr int64_t DAYS_PER_YEAR = 365;
constexpr int64_t PRESEASON_DAYS = 10;

struct SeasonOptions {
    std::optional<uint64_t> seed; // none: 1 for a new league, the save's own on a resume
    std::string saveDir;
    int days = 0; // 0: to the last season's champion
    int seasons = 1;
    int news = 0; // newest feed posts and article titles to print
    std::string rosterFile, namesFile; // documents from outside (BaseballLeagueImports.h)
    std::string team; // the user's team: its city, its name or both; empty: the league's first
    bool log = false; // the engine's log on stderr
};

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The team the words name (city, name, or "City Name", any case); none when no team or two do.
std::shared_ptr<BaseballTeam> FindTeam(const BaseballSeason& season, const std::string& words, std::string& known) {
    const std::string wanted = Lower(words);
    std::shared_ptr<BaseballTeam> found;
    int matches = 0;
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        known += (known.empty() ? "" : ", ") + team->City;
        if (Lower(team->City) == wanted || Lower(team->Name) == wanted || Lower(team->City + " " + team->Name) == wanted) {
            if (!found || found != team) ++matches;
            found = team;
        }
    }
    return matches == 1 ? found : nullptr;
}

// The user's team of a new league: the catalogue's city the words name (any case), alone or
// followed by one of the catalogue's team names; without words, its first city. Its name is the
// one given, else the catalogue's first. None, with `error` set, when the words name no city.
std::shared_ptr<BaseballTeam> NewUserTeam(const std::string& words, std::string& error) {
    const auto catalogue = DataContainer::Instance().GetTeamData();
    if (!catalogue || catalogue->listCities.empty() || catalogue->getListTeamNames().empty()) {
        error = "the team catalogue has no cities or team names";
        return nullptr;
    }
    const std::string wanted = Lower(words);
    std::shared_ptr<City> city;
    std::string name = catalogue->getListTeamNames().front();
    std::string known;
    for (const auto& c : catalogue->listCities) {
        if (!c) continue;
        known += (known.empty() ? "" : ", ") + c->name;
        if (city) continue;
        const std::string lower = Lower(c->name);
        if (wanted.empty() || wanted == lower) {
            city = c;
        } else if (wanted.rfind(lower + " ", 0) == 0) {
            for (const auto& n : catalogue->getListTeamNames())
                if (Lower(n) == wanted.substr(lower.size() + 1)) {
                    city = c;
                    name = n;
                }
        }
    }
    if (!city) {
        error = "no city of the team catalogue is called \"" + words + "\" (the cities: " + known + ")";
        return nullptr;
    }
    auto team = std::make_shared<BaseballTeam>(city->name, name, city->color);
    team->Conference = city->conference;
    team->Logo = catalogue->getLogoFromTeamName(name);
    return team;
}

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

void PrintLeaders(const BaseballSeason& season, const BaseballSeasonReport& report) {
    std::printf("League leaders (regular season):\n");
    auto leaders = report.ListLeaders;
    // A season saved before the report existed: the leaders as they stand.
    if (leaders.empty()) {
        BaseballSeasonReport now;
        now.CaptureLeaders(season);
        leaders = now.ListLeaders;
    }
    for (const auto& line : leaders)
        std::printf("  %-16s %-34s %s\n", line->Label.c_str(), (PlainText(line->PlayerName) + " (" + line->TeamName + ")").c_str(),
                    line->Figure.c_str());
}

std::string Winner(const BaseballReportLine& line) {
    if (line.PlayerName.empty()) return PlainText(line.TeamName);
    return PlainText(line.PlayerName) + (line.TeamName.empty() ? std::string() : " (" + PlainText(line.TeamName) + ")");
}

void PrintAwardLines(const std::vector<const BaseballReportLine*>& lines, bool withDay) {
    for (const auto* line : lines) {
        if (withDay) std::printf("  day %-3d %-28s %-40s %s\n", line->Day, line->Label.c_str(), Winner(*line).c_str(), line->Figure.c_str());
        else std::printf("  %-28s %-40s %s\n", line->Label.c_str(), Winner(*line).c_str(), line->Figure.c_str());
    }
}

void PrintAwards(const BaseballSeasonReport& report) {
    const std::vector<std::string> seasonAwards = {
        BaseballAwarder::AWARD_MVP_BATTER,  BaseballAwarder::AWARD_MVP_PITCHER,    BaseballAwarder::AWARD_CLOSER,
        BaseballAwarder::AWARD_SAVES,       BaseballAwarder::AWARD_ROOKIE_BATTER,  BaseballAwarder::AWARD_ROOKIE_PITCHER,
        BaseballAwarder::AWARD_COACH,       BaseballAwarder::AWARD_INTERNATIONAL,  BaseballAwarder::AWARD_POSITION,
        BaseballAwarder::AWARD_DEFENDER,    BaseballAwarder::AWARD_MVP_CANDIDATE,  BaseballAwarder::AWARD_JEUX_PARIS,
        BaseballAwarder::AWARD_BEST_ALL_TIME};
    const auto of = [&](const std::string& award) {
        std::vector<const BaseballReportLine*> lines;
        for (const auto& line : report.ListAwards)
            if (line->Label == award) lines.push_back(line.get());
        return lines;
    };
    std::printf("Season awards:\n");
    for (const auto& award : seasonAwards) PrintAwardLines(of(award), false);
    const auto crowns = of(BaseballAwarder::AWARD_TRIPLE_CROWN);
    std::printf("Triple crowns:%s\n", crowns.empty() ? " none" : "");
    PrintAwardLines(crowns, false);
    std::printf("Monthly awards:\n");
    std::vector<const BaseballReportLine*> monthly;
    for (const auto& line : report.ListAwards)
        if (line->Label == BaseballAwarder::AWARD_BATTER_MONTH || line->Label == BaseballAwarder::AWARD_PITCHER_MONTH)
            monthly.push_back(line.get());
    PrintAwardLines(monthly, true);
    std::printf("Running-season awards:\n");
    std::vector<const BaseballReportLine*> running;
    for (const auto& line : report.ListAwards)
        if (line->Label == BaseballAwarder::AWARD_BATTER_WEEK || line->Label == BaseballAwarder::AWARD_PITCHER_WEEK ||
            line->Label == BaseballAwarder::AWARD_POWER_CONTEST || line->Label == BaseballAwarder::AWARD_PITCHING_CONTEST ||
            line->Label == BaseballAwarder::AWARD_ALL_STAR_GAME)
            running.push_back(line.get());
    PrintAwardLines(running, true);
}

void PrintCounts(const BaseballSeasonReport& report) {
    int mails = 0, posts = 0, articles = 0;
    for (const auto& [key, count] : report.MapCounts) {
        if (key.rfind("mail: ", 0) == 0) mails += count;
        else if (key.rfind("post: ", 0) == 0) posts += count;
        else if (key.rfind("article: ", 0) == 0) articles += count;
    }
    std::printf("News: %d mails, %d feed posts, %d articles\n", mails, posts, articles);
    for (const auto& [key, count] : report.MapCounts) std::printf("  %-60s %d\n", key.c_str(), count);
}

void PrintNewsLine(const BaseballReportLine& line) {
    std::string text = PlainText(line.Figure);
    for (auto& c : text)
        if (c == '\n') c = ' ';
    std::printf("  day %-3d %-8s %s\n", line.Day, line.Label.c_str(), text.c_str());
}

void PrintNews(const BaseballSeasonReport& report, int newest) {
    if (newest <= 0) return;
    std::printf("Newest %d feed posts and articles:\n", newest);
    const size_t total = report.ListNews.size();
    const size_t from = total > static_cast<size_t>(newest) ? total - static_cast<size_t>(newest) : 0;
    for (size_t i = from; i < total; ++i) PrintNewsLine(*report.ListNews[i]);
    // The game recaps among the news kept, newest last.
    std::vector<const BaseballReportLine*> recaps;
    for (const auto& line : report.ListNews)
        if (line && line->Label == "recap") recaps.push_back(line.get());
    const size_t shown = std::min(recaps.size(), static_cast<size_t>(newest));
    std::printf("Newest %zu game recaps:\n", shown);
    for (size_t i = recaps.size() - shown; i < recaps.size(); ++i) PrintNewsLine(*recaps[i]);
}

// The offseason's days (the search for free agents, contracts, the last signings), then spring
// training opened; saved together. The driver plays the user's part.
void CloseOffseason(const std::shared_ptr<BaseballSeason>& season, const PlayerProfile& player, const std::shared_ptr<DataSaver>& saver) {
    auto& data = DataContainer::Instance();
    Platform::RandomSource::Seed(BaseballSport::DaySeed(*season) ^ OFFSEASON_SEED);
    SaveBatch batch(saver);
    const auto minorTeam = data.GetMinorTeam<BaseballMinorTeam>();
    const std::shared_ptr<IPersonaEngine> feed = data.GetPersonaEngine();
    const auto postman = data.GetPostmanEngine();
    // The user does on the offseason's screens what an AI front office does: extensions for his
    // best players, then offers where his roster is short, day by day.
    const auto coachTeam = season->GetBaseballTeamById(player.TeamId);
    if (coachTeam && season->OffseasonDay == 0) coachTeam->OffersExtensionToBestPlayers();
    while (season->OffseasonDay < BaseballSeason::OFFSEASON_DAYS) {
        if (coachTeam) season->SearchForFreeAgents(*coachTeam);
        season->AdvanceOffseason(player.TeamId, minorTeam.get(), postman.get(), nullptr);
    }
    season->EndOffseason(player.TeamId, minorTeam.get(), feed.get(), postman.get(), nullptr);
    if (minorTeam) data.SaveMinorTeam<BaseballMinorTeam>();
    VexoEngine::SaveSeasonAndPlayer(season, true);
    batch.Commit();
}

// The process's resident memory now, from /proc (0 where it cannot be read).
long ResidentMegabytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024 : 0;
}

// The draft's first picks, as it is held: the driver sits in the user's chair, so his team picks
// as its front office would.
void PrintDraft(const BaseballSeason& season, const std::vector<BaseballDraft::Pick>& picks) {
    if (picks.empty()) return;
    std::string first;
    for (size_t i = 0; i < picks.size() && i < 3; ++i)
        first += (first.empty() ? "" : ", ") + PlainText(picks[i].Player->Name) + " (" + TeamName(season, picks[i].TeamId) + ")";
    std::printf("Draft: %zu prospects in %d rounds; first picks %s\n", picks.size(), season.DraftRoundsNumber(), first.c_str());
}

void PrintUserTeam(const BaseballSeason& season, const std::string& teamId) {
    const auto row = season.GetTeamStatsById(teamId);
    if (!row) return;
    const auto& playoffs = season.ListPlayoffsTeamIds;
    const auto& wildcards = season.ListPlayoffsWildcardTeamIds;
    const char* went = season.PlayoffsChampionTeamId == teamId                                    ? "champion"
                       : std::find(playoffs.begin(), playoffs.end(), teamId) != playoffs.end()   ? "reached the playoffs"
                       : std::find(wildcards.begin(), wildcards.end(), teamId) != wildcards.end() ? "lost in the wildcard round"
                                                                                                 : "missed the playoffs";
    std::printf("Your team: %s %d-%d (%.3f), playoffs %d-%d, %s\n", TeamName(season, teamId).c_str(), row->Wins, row->Loses,
                row->Percentage(), row->PlayoffsWins, row->PlayoffsLoses, went);
}

void PrintSeason(const BaseballSeason& season, const PlayerProfile& player, const SeasonOptions& o, int year, int playedGames) {
    std::printf("=== Season %d ===\n", year);
    PrintStandings(season);
    const auto seasonReport = BaseballSeasonVoices::Report(season);
    PrintLeaders(season, *seasonReport);
    std::string wildcards;
    for (const auto& id : season.ListPlayoffsWildcardTeamIds) wildcards += (wildcards.empty() ? "" : ", ") + TeamName(season, id);
    if (season.ListPlayoffsFinaleTeamIds.size() == 2)
        std::printf("Playoffs: wildcards %s; final %s v %s\n", wildcards.c_str(), TeamName(season, season.ListPlayoffsFinaleTeamIds[0]).c_str(),
                    TeamName(season, season.ListPlayoffsFinaleTeamIds[1]).c_str());
    std::printf("Champion: %s\n", TeamName(season, season.PlayoffsChampionTeamId).c_str());
    PrintAwards(*seasonReport);
    PrintCounts(*seasonReport);
    PrintNews(*seasonReport, o.news);
    PrintSpringCup(season); // the cup of this season's spring training, when one was played
    PrintUserTeam(season, player.TeamId);
    std::printf("League per team-game: %s\n", MeasureBaseballLeague(season, playedGames).Line().c_str());
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

int RunSeason(const SeasonOptions& o) {
    Logger::ScopedCanLogForTests quiet(o.log);
    // Without --save the days still go through the store, in a folder that goes away after.
    SeasonSaveFolder saveFolder;
    if (const auto error = saveFolder.Open(o.saveDir, "vexo-sim-season")) return Fail(*error);
    auto saver = std::make_shared<DataSaver>();
    auto& data = DataContainer::Instance();
    auto& store = BaseballDataContainer::Instance();
    struct DropSavers {
        ~DropSavers() {
            BaseballSeasonVoices::Disable();
            DataContainer::Instance().DropTextGenerators();
            DataContainer::Instance().StringProvider = nullptr;
            BaseballDataContainer::Instance().RestartGame();
            BaseballDataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } dropSavers;
    try {
        // The sport mode's start-up, with the assets the league's days read.
        VexoEngine engine;
        engine.DataSaver = saver;
        auto story = NeverendingData::Load();
        story->ImportFromJson();
        engine.NeverendingData = story;
        engine.TreskoData = ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH);
        engine.ScoutingMetadata = ScoutingMetadata::Load();
        engine.UniversityMetadatas = UniversityMetadatas::Load();
        engine.MornelMetadata = MornelMetadata::Load();
        engine.WillData = WillData::Load();
        engine.ProceduralTextMetadata = ProceduralTextMetadata::Load();
        engine.PlayerGoalGenericMetadatas = PlayerGoalGenericMetadatas::Load();
        engine.BaseballGoalMetadatas = BaseballGoalMetadatas::Load();
        engine.ScenarioMetadatas = CustomRosterScenarios();
        engine.Init(DataContainer::GameType::Baseball);
    } catch (const std::exception& e) {
        return Fail(std::string("cannot start the baseball mode: ") + e.what());
    }
    std::shared_ptr<BaseballSeason> season;
    try {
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

    // A document from outside is read and checked whole before the league is made or changed.
    std::shared_ptr<const ImportData> names;
    if (!o.namesFile.empty()) try { names = ReadNamesFile(o.namesFile); } catch (const std::exception& e) { return Fail(e.what()); }
    const bool resumed = season != nullptr;
    if (resumed && !o.rosterFile.empty()) std::fprintf(stderr, "vexo-sim: warning: a custom roster starts a new league only: not read\n");
    if (!season) {
        std::shared_ptr<const BaseballCustomRoster> roster;
        if (!o.rosterFile.empty()) try { roster = ReadRosterFile(o.rosterFile); } catch (const std::exception& e) { return Fail(e.what()); }
        // The team's id is the league's first draw.
        Platform::RandomSource::Seed(o.seed.value_or(1));
        try {
            if (roster) {
                // A league of the user's roster as the mode's new-game flow makes it: the user's
                // team and profile, then the generator's league around them in the roster's scenario.
                std::string unknown;
                const auto userTeam = NewUserTeam(o.team, unknown);
                if (!userTeam) return Fail(unknown);
                SaveBatch batch(saver);
                auto profile = std::make_shared<PlayerProfile>();
                profile->TeamId = userTeam->Id;
                data.SavePlayer(profile);
                auto config = std::make_shared<BaseballSeasonConfig>();
                config->ScenarioId = CUSTOM_ROSTER_SCENARIO_ID;
                season = BaseballGenerator::CreateNewSeason(userTeam, {}, config, roster);
                BaseballSport::SaveNewSeason(season);
                data.SavePlayer();
                batch.Commit();
            } else {
                season = BaseballSport::NewSeason(MakeBaseballLeague());
            }
            // The colleges the draft's prospects come from and the alumni cup's teams are drawn from.
            UniversityEngine::GetInstance().UpgradeUniversityDataIfNeeded();
        } catch (const std::exception& e) {
            return Fail(std::string("cannot build the baseball league: ") + e.what());
        }
    }

    // The user's team: the profile the day routine reads, made with the league and kept with it.
    std::shared_ptr<PlayerProfile> player;
    try {
        player = data.GetPlayer();
    } catch (const std::exception& e) {
        return Fail(std::string("cannot read the saved profile: ") + e.what());
    }
    if (!player || !season->GetBaseballTeamById(player->TeamId) || !o.team.empty()) {
        std::shared_ptr<BaseballTeam> team;
        if (o.team.empty()) {
            team = season->ListTeams.empty() ? nullptr : season->ListTeams.front();
        } else {
            std::string known;
            team = FindTeam(*season, o.team, known);
            if (!team) return Fail("no single team of the league is called \"" + o.team + "\" (the teams: " + known + ")");
        }
        if (!team) return Fail("the league has no team for the user");
        if (resumed && player && player->TeamId != team->Id && season->GetBaseballTeamById(player->TeamId))
            return Fail("the save in " + o.saveDir + " is played by " + TeamName(*season, player->TeamId) + ", not " +
                        TeamName(*season, team->Id) + ": run it again with the same --team");
        if (!player || player->TeamId != team->Id) {
            player = std::make_shared<PlayerProfile>();
            player->TeamId = team->Id;
            try {
                data.SavePlayer(player);
            } catch (const std::exception& e) {
                return Fail(std::string(resumed ? "cannot save the season: " : "cannot save the new league: ") + e.what());
            }
        }
    }

    // The seed is the save's: a resumed run reports it and refuses another one.
    auto report = std::shared_ptr<BaseballSeasonReport>();
    saver->TryLoad(BaseballSeasonReport::PREFS_SEASON_REPORT, report, true);
    if (report && report->SeasonId != season->Id) report.reset();
    if (!report) {
        report = std::make_shared<BaseballSeasonReport>();
        report->SeasonId = season->Id;
    }
    // A save from before the seed was kept takes the one it is resumed with.
    if (report->RunSeed.empty()) report->RunSeed = std::to_string(o.seed.value_or(1));
    if (o.seed && report->RunSeed != std::to_string(*o.seed))
        return Fail("the save in " + o.saveDir + " was made with seed " + report->RunSeed + ", not " + std::to_string(*o.seed) +
                    ": run it again with --seed " + report->RunSeed + " or without --seed");
    try {
        saver->Save(BaseballSeasonReport::PREFS_SEASON_REPORT, report, true);
        // The new league's first save went to the worker: a folder that takes nothing (read-only,
        // full) is told now, not as a day that cannot be read.
        saver->WaitForWrites();
    } catch (const std::exception& e) {
        return Fail(std::string(resumed ? "cannot save the season: " : "cannot save the new league: ") + e.what());
    }
    if (resumed) std::printf("Resuming the season saved in %s at day %d (seed %s)\n", o.saveDir.c_str(), season->CurrentDay, report->RunSeed.c_str());

    // The league speaks: awards, feed, inbox and articles, from the game's string tables.
    TableStrings strings;
    for (const auto& error : strings.Errors()) std::fprintf(stderr, "vexo-sim: warning: %s\n", error.c_str());
    try {
        data.Type = DataContainer::GameType::Baseball;
        data.StringProvider = &strings;
        // The endless-season story the facade's start-up would hand over: rivals, sponsors, plot.
        BaseballSeasonVoices::Engines voices;
        voices.Strings = &strings;
        voices.Feed = data.GetPersonaEngine().get();
        voices.Inbox = data.GetPostmanEngine().get();
        voices.Articles = data.GetTreskoEngine().get();
        voices.FollowedTeamId = player->TeamId;
        voices.PlayerTeamId = player->TeamId;
        BaseballSeasonVoices::Enable(voices);
    } catch (const std::exception& e) {
        return Fail(std::string("cannot read the league's texts: ") + e.what());
    }
    if (names) try { ImportNames(*names); } catch (const std::exception& e) { return Fail(e.what()); }

    // The league's own calendar dates what it says (feed posts carry a date): a season played
    // straight and one resumed from its save write the same files.
    Platform::FakeClock leagueClock;
    Platform::ScopedClock useLeagueClock(leagueClock);
    const int64_t firstDayMs = leagueClock.UtcNowMs();
    constexpr int64_t DAY_MS = 86400000;

    // Each finished season's checksum, by year, kept with the save: the run's checksum covers
    // every season, also those an earlier run played.
    std::vector<std::string> seasonChecksums;
    saver->TryLoad(SEASON_CHECKSUMS_KEY, seasonChecksums, true);

    int played = 0, daysPlayed = 0;
    int day = season->CurrentDay;
    // The days this run played, noted as each ends: the season's checksum reads only the others back.
    BaseballSport::DayResultsById noted;
    // What this run spent on the season under way (a resumed season: the part it played).
    std::optional<Progress> progress;
    int seasonTotal = 0, playedThisSeason = 0;
    std::chrono::steady_clock::time_point seasonStart;
    auto startSeasonIfNew = [&] {
        if (progress) return;
        seasonTotal = season->IsSeasonComplete() ? 1 : GamesLeft(*season) + 43;
        progress.emplace(seasonTotal);
        seasonStart = std::chrono::steady_clock::now();
        playedThisSeason = 0;
    };
    // The season is over: its summary, its figures and its checksum. A season finished by an earlier
    // run has its history already: it is read (made again when damaged or missing), so a finished
    // season prints again on a read-only folder too.
    auto reportSeason = [&] {
        startSeasonIfNew();
        progress->Done(seasonTotal);
        const int year = player->SeasonsCount;
        if (daysPlayed > 0) store.SaveSeasonStatsHistory(*season, year, data.getPlayerTeamId());
        else store.GetSeasonStatsHistory(*season, year, data.getPlayerTeamId());
        // The stored days are read once, for the checksum and the games the figures count.
        int playedGames = 0;
        const uint64_t seasonChecksum = BaseballSport::Checksum(*season, &playedGames, &noted);
        PrintSeason(*season, *player, o, year, playedGames);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - seasonStart).count();
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("Season %d played in %.2f s; memory %ld MB now, %ld MB at most\n", year, seconds, ResidentMegabytes(),
                    static_cast<long>(usage.ru_maxrss / 1024));
        Checksum seasonSum;
        seasonSum.Mix(seasonChecksum);
        std::printf("Season %d checksum: %s\n", year, seasonSum.Hex().c_str());
        if (seasonChecksums.size() < static_cast<size_t>(year)) seasonChecksums.resize(static_cast<size_t>(year));
        seasonChecksums[static_cast<size_t>(year - 1)] = seasonSum.Hex();
        progress.reset();
    };

    SeasonLoopSteps steps;
    steps.maxDays = o.days;
    // An offseason left open (a run stopped inside the season change) is closed first.
    steps.offseasonFirst = true;
    steps.isOffseason = [&] { return season->IsOffseason; };
    steps.offseason = [&] {
        CloseOffseason(season, *player, saver);
        return LoopStep::Between;
    };
    steps.isSeasonComplete = [&] { return season->IsSeasonComplete(); };
    steps.gameDay = [&] {
        startSeasonIfNew();
        day = season->CurrentDay;
        leagueClock.Set(firstDayMs + (static_cast<int64_t>(player->SeasonsCount - 1) * DAYS_PER_YEAR +
                                      (season->IsPreseason ? 0 : PRESEASON_DAYS) + season->CurrentDay) *
                                         DAY_MS);
        // Each day from the season's own seed: a resumed run plays the days a straight one does.
        Platform::RandomSource::Seed(BaseballSport::DaySeed(*season));
        const auto games = BaseballSport::UnplayedGames(*season);
        const int before = season->CurrentDay;
        const int playoffDayBefore = season->PlayoffsDay;
        const bool preseasonBefore = season->IsPreseason;
        // The day and its save land together or not at all.
        SaveBatch batch(saver);
        BaseballSeasonVoices::OnDayStarting(*season);
        BaseballDraft::PrepareClassIfDue(*season, data.GetPersonaEngine().get(), data.GetPostmanEngine().get());
        const bool finished = VexoEngine::FinishGameDay(season, nullptr, true);
        if (!finished ||
            (season->CurrentDay == before && season->PlayoffsDay == playoffDayBefore && season->IsPreseason == preseasonBefore))
            throw std::runtime_error(std::string("the day routine failed") + (o.log ? " (see the log above)" : " (--log shows why)"));
        const auto playedToday = BaseballSport::PlayedGames(*season, games);
        if (!games.DayId.empty())
            if (const auto today = season->GetNullableGameDayById(games.DayId)) noted[games.DayId] = BaseballSport::DayResults::Of(*today);
        BaseballSeasonVoices::OnDayFinished(*season, playedToday);
        BaseballSeasonVoices::SaveReport(*season);
        batch.Commit();
        played += static_cast<int>(playedToday.size());
        playedThisSeason += static_cast<int>(playedToday.size());
        ++daysPlayed;
        progress->Done(std::min(playedThisSeason, seasonTotal - 1));
        day = season->CurrentDay;
        return LoopStep::Day;
    };
    steps.seasonEnd = [&] {
        reportSeason();
        if (player->SeasonsCount >= o.seasons) {
            saver->Save(SEASON_CHECKSUMS_KEY, seasonChecksums, true);
            return LoopStep::Done;
        }
        // The season change, the offseason and the opening of spring training land together.
        const auto coachTeam = season->GetBaseballTeamById(player->TeamId);
        Platform::RandomSource::Seed(BaseballSport::DaySeed(*season) ^ SEASON_CHANGE_SEED);
        {
            SaveBatch batch(saver);
            saver->Save(SEASON_CHECKSUMS_KEY, seasonChecksums, true);
            // The year's draft, as the draft screen's automatic picks would hold it.
            if (!season->HasDraftedPlayers)
                PrintDraft(*season, BaseballDraft::Hold(*season, data.GetPersonaEngine().get(), data.GetPostmanEngine().get()));
            VexoEngine::StartNextSeason(season, coachTeam);
            noted.clear();
            // The report starts the new year empty, under the same run's seed.
            auto report = BaseballSeasonVoices::Report(*season);
            report->ListAwards.clear();
            report->ListLeaders.clear();
            report->MapCounts.clear();
            report->ListNews.clear();
            BaseballSeasonVoices::SaveReport(*season);
            batch.Commit();
        }
        CloseOffseason(season, *player, saver);
        PrintBaseballOffseasonMoves(*season);
        day = season->CurrentDay;
        return LoopStep::Between;
    };
    // The days ran out on the day the season ended: its summary, and the run stops there.
    steps.outOfDays = [&] {
        if (!season->IsSeasonComplete()) return;
        reportSeason();
        saver->Save(SEASON_CHECKSUMS_KEY, seasonChecksums, true);
    };
    steps.drain = [&] {
        store.WaitForCurrentGameSave();
        saver->WaitForWrites();
    };
    steps.failed = [&](const std::exception& e) {
        return Fail("day " + std::to_string(day) + " could not be played or saved: " + e.what());
    };
    if (const auto end = RunSeasonLoop(steps); end.exitCode) return *end.exitCode;

    std::printf("Baseball: %zu teams, %d games played in %d days, seed %s; your team: %s\n", season->ListTeams.size(), played, daysPlayed,
                report->RunSeed.c_str(), TeamName(*season, player->TeamId).c_str());
    if (!season->IsSeasonComplete())
        std::printf("Stopped at day %d of season %d%s\n", season->CurrentDay, player->SeasonsCount,
                    o.saveDir.empty() ? "" : " (saved; run again to resume)");
    // The run: every finished season's checksum, then where the current one stands.
    Checksum checksum;
    for (const auto& sum : seasonChecksums) checksum.Mix(sum);
    if (!season->IsSeasonComplete() || seasonChecksums.size() < static_cast<size_t>(player->SeasonsCount))
        checksum.Mix(BaseballSport::Checksum(*season));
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
        .Option("--seasons", options->seasons, 1, 1000, "Plays this many seasons in all, each through the offseason into the next")
        .Option("--days", options->days, 1, 100000, "Plays at most this many days, then stops")
        .Option("--team", options->team, "The user's team (its city, its name or both; default: the league's first)")
        .Flag("--log", options->log, "Prints the engine's log on stderr")
        .Option("--news", options->news, 0, 200, "Prints the newest N feed posts and article titles")
        .Option("--roster", options->rosterFile, "A custom roster (JSON) a new league is started from")
        .Option("--names", options->namesFile, "A list of player and team names (JSON) applied to the league");
}

} // namespace VexoSim
