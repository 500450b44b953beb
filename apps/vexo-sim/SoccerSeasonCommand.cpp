// vexo-sim soccer season: a generated soccer league played through the facade day by day, season
// after season, with its offseason between; saved after every day and resumed from its save.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/sports/soccer/roster/SoccerGenerator.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonConfig.h"
#include "engine/sports/soccer/season/SoccerSeasonHistory.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"

#include "SeasonLoop.h"
#include "SimCommands.h"
#include "SimReport.h"
#include "SoccerGames.h"
#include "TableStrings.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace VexoSim {
namespace {

constexpr size_t MAX_TEAM_NAME = 40;
constexpr int64_t DAY_MS = 86400000;

// Filled by the parser and read once by RunSoccerSeason; the defaults stand for options that were
// not given.
struct SoccerSeasonOptions {
    int seasons = 1;
    uint64_t seed = 1;
    std::string saveDir;
    int days = 0; // 0: to the end of the last season
    std::string team;
};

// Returns the exit code for bad data, so a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

// As Fail, but with the exit code of a usage error: for a --team value that is malformed or does
// not match the saved league.
int BadArgument(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_ARGUMENTS;
}

std::string TeamName(const SoccerSeason& season, const std::string& id) {
    const auto team = season.getTeamById(id);
    // An id that matches no team is shown as it is, so a report still prints something for it.
    return team ? PlainText(team->City + " " + team->Name) : id;
}

// Each day draws from its own seed, made of the league and where the calendar stands, so that a
// season resumed from its save draws what the straight run drew.
uint64_t DaySeed(const SoccerSeason& season, int year) {
    // The league's id and the year keep two leagues, or two seasons of one league, from drawing
    // alike on the same day number.
    Checksum seed;
    seed.Mix(season.Id);
    seed.Mix(static_cast<uint64_t>(year));
    // The phase is packed into one number: the offseason flag is worth 4, the spring training flag
    // 2, and the season type is added from the lowest bit. Day 3 of spring training and day 3 of
    // the season therefore get different seeds.
    seed.Mix(static_cast<uint64_t>(season.IsOffseason) << 2 | static_cast<uint64_t>(season.IsPreseason) << 1 |
             static_cast<uint64_t>(season.seasonType));
    seed.Mix(static_cast<uint64_t>(season.CurrentDay));
    // The top bit is cleared, which keeps the seed in 0 to 2^63-1, the range --seed takes.
    return seed.Value() & 0x7fffffffffffffffull;
}

// The league figures of the regular season, per team and match.
struct LeagueFigures {
    // Plain sums, so that days can be added together; averages and percentages are only worked out
    // when they are printed.
    int matches = 0;
    double goals = 0, shots = 0, onTarget = 0, yellows = 0, reds = 0;
    int draws = 0, homeWins = 0, goalless = 0;
    // Two teams a match: 1026 goals in 380 matches give 1026 / 760 = 1.35. With no match counted,
    // both helpers give 0 instead of dividing by zero.
    double PerTeamGame(double total) const { return matches ? total / (2.0 * matches) : 0; }
    double Share(int count) const { return matches ? 100.0 * count / matches : 0; }

    // One day's played matches.
    static LeagueFigures Of(const SoccerGameDay& day) {
        LeagueFigures f;
        for (const auto& score : day.GetListGameScores()) {
            // A score without a summary is taken as a match not played yet and is left out, so its
            // empty result does not count as a 0-0 draw.
            if (!score || score->Summary.empty()) continue;
            ++f.matches;
            const int home = score->FinalHomeTeamScore, visitor = score->FinalVisitorTeamScore;
            f.goals += home + visitor;
            if (home == visitor) ++f.draws;
            if (home > visitor) ++f.homeWins;
            if (home == 0 && visitor == 0) ++f.goalless;
            for (bool side : {true, false}) {
                f.shots += score->GetShotsCount(side);
                f.onTarget += score->GetShotsOnGoal(side);
                f.yellows += score->GetYellowCards(side);
                f.reds += score->GetRedCards(side);
            }
        }
        return f;
    }
    // The counts are whole numbers: a sum by days is the sum by matches.
    LeagueFigures& operator+=(const LeagueFigures& o) {
        matches += o.matches;
        goals += o.goals, shots += o.shots, onTarget += o.onTarget, yellows += o.yellows, reds += o.reds;
        draws += o.draws, homeWins += o.homeWins, goalless += o.goalless;
        return *this;
    }
};

// The figures of the days this run played, noted as each ended, by day id.
using NotedDays = std::unordered_map<std::string, LeagueFigures>;

// The regular season's days: those noted, the others read from the store.
LeagueFigures Figures(const SoccerSeason& season, const NotedDays& noted) {
    // Adds up the finished season from two sources, so that a resumed run reports the same figures
    // as one that played all the days itself.
    LeagueFigures f;
    // The list can be longer than the regular season, as the day count runs on through the
    // playoffs; the smaller of the two keeps later days out and the index inside the list.
    const int leagueDays = std::min<int>(season.DaysInSeason(), static_cast<int>(season.ListGamedaysIds.size()));
    for (int d = 0; d < leagueDays; ++d) {
        const auto& id = season.ListGamedaysIds[static_cast<size_t>(d)];
        // A noted day saves a read from the store. Days played by an earlier run are not in the
        // map and are loaded; a day found in neither place adds nothing.
        if (const auto it = noted.find(id); it != noted.end())
            f += it->second;
        else if (const auto day = season.GetNullableGameDayById(id))
            f += LeagueFigures::Of(*day);
    }
    return f;
}

// The season's lasting record: the final table, champion and award winners, as its history holds them.
uint64_t SeasonChecksum(const SoccerSeasonHistory& history) {
    // Built from the history alone, so a season gives the same sum right after its end and later,
    // when its history is read back from the save.
    Checksum sum;
    sum.Mix(static_cast<uint64_t>(history.Year));
    sum.Mix(history.ChampionId);
    // The rows go in as the history lists them, so their order is part of the sum as much as their
    // numbers.
    for (const auto& row : history.ListTeamStats) {
        sum.Mix(row->TeamId);
        sum.Mix(static_cast<uint64_t>(row->Wins));
        sum.Mix(static_cast<uint64_t>(row->Ties));
        sum.Mix(static_cast<uint64_t>(row->Loses));
    }
    // An award without a winner still takes its turn in the sum, so a missing one cannot pass for
    // the next.
    for (const auto* ids : {&history.MvpAndTeamId, &history.RotyAndTeamId, &history.GoalYearAndTeamId, &history.GoalsChampionAndTeamId,
                            &history.AssistsChampionAndTeamId})
        sum.Mix(*ids ? (*ids)->Item1 : std::string());
    sum.Mix(static_cast<uint64_t>(history.MostGoals));
    sum.Mix(static_cast<uint64_t>(history.MostAssists));
    sum.Mix(history.CoachYearTeamId);
    return sum.Value();
}

// Makes the history of the season as it stands now, without saving it. The report and the run's
// checksum both use it for a finished season that has not been changed yet.
std::shared_ptr<SoccerSeasonHistory> HistoryOf(const SoccerSeason& season, const PlayerProfile& profile) {
    // May be null; the user's wins, losses and ties are then given as 0.
    const auto row = season.GetSoccerTeamStatsById(profile.TeamId);
    const auto& ids = season.ListPlayoffsTeamIds;
    auto history = std::make_shared<SoccerSeasonHistory>(profile.SeasonsCount, season.PlayoffsChampionTeamId,
                                                         std::find(ids.begin(), ids.end(), profile.TeamId) != ids.end(),
                                                         row ? row->Wins : 0, row ? row->Loses : 0, row ? row->Ties : 0);
    // The constructor was given the user's own results and the champion; the table and awards that
    // SeasonChecksum reads are filled from the season here.
    history->SetSeasonStats(season);
    return history;
}

// Item2 is the winner's team id, while Item1 is the part that SeasonChecksum mixes in. An award
// without a winner shows as a dash.
std::string Winner(const std::shared_ptr<SoccerPlayerAndTeamIds>& ids, const std::string& name, const SoccerSeason& season) {
    if (!ids) return "-";
    return PlainText(name) + " (" + TeamName(season, ids->Item2) + ")";
}

// Prints the finished season from three sources: the table, playoffs and user's team from the live
// season, the awards from the history, and the league figures from the noted and stored days.
void PrintSeason(const SoccerSeason& season, const PlayerProfile& profile, const SoccerSeasonHistory& history,
                 const NotedDays& noted) {
    std::printf("Season %d\n", history.Year);
    const auto table = StandingsCalculator<SoccerTeam>::SortTeamsByWinPoints(season.ListTeams, season.ListTeamsStats);
    std::printf("Final table (points, W-D-L, goals):\n");
    int place = 0;
    for (const auto& team : table) {
        const auto row = season.GetSoccerTeamStatsById(team->Id);
        std::printf("  %2d %-30s %3d  %2d-%2d-%2d  %3d:%-3d%s\n", ++place, TeamName(season, team->Id).c_str(), row->GetSeasonPoints(),
                    row->Wins, row->Ties, row->Loses, team->PointsScored(), team->PointsAllowed(),
                    team->Id == profile.TeamId ? "  (you)" : "");
    }
    // The ids come in pairs that met each other: an odd index is joined with " v " and an even one
    // with a comma, so four ids print as "A v B, C v D".
    const auto names = [&](const std::vector<std::string>& ids) {
        std::string text;
        for (size_t i = 0; i < ids.size(); ++i) text += (i ? (i % 2 ? " v " : ", ") : "") + TeamName(season, ids[i]);
        return text;
    };
    std::printf("Playoffs: last 16 %s\n", names(season.ListPlayoffsWildcardTeamIds).c_str());
    std::printf("  quarter-finals %s\n", names(season.ListPlayoffsFirstRoundTeamIds).c_str());
    std::printf("  semi-finals %s\n", names(season.ListPlayoffsSecondRoundTeamIds).c_str());
    std::printf("  final %s\n", names(season.ListPlayoffsFinaleTeamIds).c_str());
    std::printf("Champion: %s\n", TeamName(season, season.PlayoffsChampionTeamId).c_str());
    std::printf("Awards: MVP %s; rookie %s; goalkeeper %s; top scorer %s, %d goals; assists %s, %d; coach of the year %s\n",
                Winner(history.MvpAndTeamId, history.MvpName, season).c_str(), Winner(history.RotyAndTeamId, history.RotyName, season).c_str(),
                Winner(history.GoalYearAndTeamId, history.GoalYearName, season).c_str(),
                Winner(history.GoalsChampionAndTeamId, history.GoalsChampionName, season).c_str(), history.MostGoals,
                Winner(history.AssistsChampionAndTeamId, history.AssistsChampionName, season).c_str(), history.MostAssists,
                history.CoachYearTeamId.empty() ? "-" : TeamName(season, history.CoachYearTeamId).c_str());
    const auto row = season.GetSoccerTeamStatsById(profile.TeamId);
    // Stays 0 if the user's team is not in the table; otherwise it is the index plus one.
    int userPlace = 0;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i]->Id == profile.TeamId) userPlace = static_cast<int>(i) + 1;
    // The line is left out when either the team or its row is missing, since it reads both.
    if (const auto user = season.getTeamById(profile.TeamId); user && row)
        std::printf("Your team: %s, place %d, %d points (%d-%d-%d), %s, %zu players, payroll %.1f of %.1f\n",
                    TeamName(season, user->Id).c_str(), userPlace, row->GetSeasonPoints(), row->Wins, row->Ties, row->Loses,
                    season.PlayoffsChampionTeamId == user->Id ? "champion"
                    : history.DidCoachMadePlayoffs            ? "in the playoffs"
                                                              : "no playoffs",
                    user->ListPlayers.size(), user->currentPayroll(), user->TeamMoney());
    const auto f = Figures(season, noted);
    std::printf("League figures per team-game (%d matches): goals %.3f, shots %.3f, on target %.3f, yellow %.3f, red %.4f; "
                "draws %.1f%%, home wins %.1f%%, 0-0 %.1f%%\n",
                f.matches, f.PerTeamGame(f.goals), f.PerTeamGame(f.shots), f.PerTeamGame(f.onTarget), f.PerTeamGame(f.yellows),
                f.PerTeamGame(f.reds), f.Share(f.draws), f.Share(f.homeWins), f.Share(f.goalless));
}

// Who is where, to tell the offseason's moves.
struct RosterSnapshot {
    // Player ids by where they are: on some team of the league, or among the free agents. Which
    // team is not kept, so a move between two clubs does not show.
    std::unordered_set<std::string> league, pool;
};

// Copies ids rather than holding players, so a snapshot taken before the offseason is not altered
// by it.
RosterSnapshot Snapshot(const SoccerSeason& season) {
    RosterSnapshot s;
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers) s.league.insert(p->Id);
    for (const auto& p : season.GetFreeAgentsTeam()->ListPlayers) s.pool.insert(p->Id);
    return s;
}

// Compares the rosters before and after the offseason and prints the moves and what the teams have
// left.
void PrintOffseason(const RosterSnapshot& before, const SoccerSeason& season) {
    const auto after = Snapshot(season);
    // With A and B in the league and C in the pool before, and B, C and D in the league after, A
    // has left, C is a signing and D a newcomer. B stayed and counts for none of them.
    int left = 0, signings = 0, newcomers = 0;
    for (const auto& id : before.league)
        if (!after.league.contains(id)) ++left;
    for (const auto& id : after.league) {
        if (before.pool.contains(id)) ++signings;
        else if (!before.league.contains(id)) ++newcomers;
    }
    size_t players = 0;
    double freeMoney = 0;
    for (const auto& team : season.ListTeams) {
        players += team->ListPlayers.size();
        freeMoney += team->GetMoneyForFreeAgents();
    }
    // One instead of zero for a league without teams, so that the averages below do not divide by
    // zero.
    const double teams = season.ListTeams.empty() ? 1.0 : static_cast<double>(season.ListTeams.size());
    std::printf("Offseason: %d players left the league (retired, released or unsigned), %d free-agent signings, %d young players and "
                "top-ups joined, %zu unsigned in the pool; %.1f players and %.1f of free money a team; soccer holds no draft\n",
                left, signings, newcomers, season.GetFreeAgentsTeam()->ListPlayers.size(), static_cast<double>(players) / teams,
                freeMoney / teams);
}

// Gives null when the profile names no team or its team is not in the league, which the resume
// below uses to turn such a save down.
std::shared_ptr<SoccerTeam> FindUserTeam(const SoccerSeason& season, const PlayerProfile& profile) {
    return profile.TeamId.empty() ? nullptr : season.getTeamById(profile.TeamId);
}

// The process's resident memory now, in kB (0 where the system does not tell).
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // Where the file does not exist the stream never opens, so this read fails and the result is
    // 0.
    if (!(statm >> pages >> resident)) return 0;
    return resident * 4;
}

// Opens or creates the league, plays it through RunSeasonLoop and prints the run's checksum. The
// savers, strings and clock set up here are reached through process-wide objects, so the order of
// the local variables matters: they are destroyed in reverse, and each cleanup must run while what
// it releases still exists.
int RunSoccerSeason(const SoccerSeasonOptions& o) {
    if (!o.team.empty()) {
        // The name is checked before the save folder is opened, so a refused argument leaves
        // nothing behind on disk.
        if (o.team.size() > MAX_TEAM_NAME) return BadArgument("--team: a team name has at most 40 characters");
        // Read as unsigned so that the bytes of accented letters, which are above 0x7f, do not
        // become negative and fail the test as control characters.
        for (const unsigned char c : o.team)
            if (c < 0x20 || c == 0x7f) return BadArgument("--team: the team name holds a control character");
    }
    Logger::ScopedCanLogForTests quiet(false);
    // Declared before the saver and the cleanup objects, so it is destroyed after them: a scratch
    // folder is still there while they let go of the store.
    SeasonSaveFolder saveFolder;
    if (const auto error = saveFolder.Open(o.saveDir, "vexo-sim-soccer")) return Fail(*error);
    auto saver = std::make_shared<DataSaver>();
    auto& data = DataContainer::Instance();
    auto& store = SoccerDataContainer::Instance();
    // The containers outlive this function, so their savers have to be dropped on every way out,
    // early returns included. A destructor does that without each return having to remember it.
    struct DropSavers {
        ~DropSavers() {
            SoccerDataContainer::Instance().RestartGame();
            SoccerDataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } dropSavers;

    std::shared_ptr<SoccerSeason> season;
    std::shared_ptr<PlayerProfile> profile;
    try {
        saver->Init();
        data.DataSaver = saver;
        store.DataSaver = saver;
        data.Type = DataContainer::GameType::Soccer;
        season = store.GetSeason();
        // No season can mean two things. With nothing saved a new league is built further down;
        // with a save that cannot be read the run stops here, because going on would write a new
        // league over it.
        if (!season && store.LastSeasonLoad() == SeasonLoad::Unreadable) {
            const std::string file = SoccerDataContainer::SeasonFile().string();
            // The stored class name tells a save of another sport from a damaged soccer one, so
            // that the message can say which it is.
            const auto held = SaveManager::StoredClassName(SoccerDataContainer::PREFS_SEASON, DataSaver::SAVE_FOLDER);
            if (held && *held != "SoccerSeason")
                return Fail("the save folder holds a " + *held + " (another program's game), not a soccer season: " + file +
                            " (it is left as it is)");
            return Fail("the saved season cannot be read: " + file + " (it is left as it is and nothing was saved)");
        }
        profile = data.GetPlayer();
    } catch (const std::exception& e) {
        return Fail(std::string("cannot open the save: ") + e.what());
    }

    // The league speaks (awards, feed, inbox, articles) from the game's string tables.
    TableStrings strings;
    // Errors in the tables are only warned about; the league is played all the same.
    for (const auto& error : strings.Errors()) std::fprintf(stderr, "vexo-sim: warning: %s\n", error.c_str());
    data.StringProvider = &strings;
    // The provider is a plain pointer to the local tables above. This object is declared after
    // them, so it runs first: the text generators go, then the pointer is cleared, and only then
    // are the tables destroyed.
    struct DropStrings {
        ~DropStrings() {
            DataContainer::Instance().DropTextGenerators();
            DataContainer::Instance().StringProvider = nullptr;
        }
    } dropStrings;

    // The league's own calendar dates what it writes.
    Platform::FakeClock leagueClock;
    Platform::ScopedClock useLeagueClock(leagueClock);
    // The start from which the dates below are counted. It comes from the league's clock and not
    // the machine's, so a run on another day writes the same dates.
    const int64_t firstDayMs = leagueClock.UtcNowMs();

    // The college league players are drawn from: a university in each city of the league's
    // country, given on every run (a resumed league draws players too).
    const auto teamData = store.GetSoccerTeamData();
    // The first country is the one used for the universities and for a new league, so without it
    // nothing can be set up.
    if (!teamData || teamData->ListCountries.empty() || !teamData->ListCountries.front())
        return Fail("the team catalogue has no soccer country");
    const auto& country = *teamData->ListCountries.front();
    {
        auto universities = std::make_shared<UniversityMetadatas>();
        for (const auto& c : country.ListCities) {
            if (!c) continue;
            auto u = std::make_shared<UniversityMetadata>();
            // Numbered from 1 by the size of the list so far, so a skipped city leaves no gap.
            u->Id = static_cast<int32_t>(universities->ListMetadatas.size()) + 1;
            u->Name = c->name + " University";
            u->City = c->name;
            universities->ListMetadatas.push_back(u);
        }
        UniversityEngine::GetInstance().InitMetadata(universities);
    }

    if (season) {
        // The season and the profile are only usable together, as the offseason acts for the
        // user's team.
        if (!profile || !FindUserTeam(*season, *profile))
            return Fail("the saved season has no user profile or its team is not in the league (it is left as it is)");
        const auto user = FindUserTeam(*season, *profile);
        // Without --team any saved team is accepted. A given name must match the team's name
        // alone, without its city, since a resumed league cannot change it.
        if (!o.team.empty() && user->Name != o.team)
            return BadArgument("--team: the saved league's team is " + user->Name + ", not " + o.team);
        std::printf("Resuming the soccer league saved in %s: season %d, day %d%s\n", o.saveDir.c_str(), profile->SeasonsCount,
                    season->CurrentDay, season->IsPreseason ? " of spring training" : "");
    } else {
        // The given seed governs the building of a new league. After that each day and each
        // offseason sets a seed of its own, made by DaySeed, so a resumed league does not depend
        // on the option.
        Platform::RandomSource::Seed(o.seed);
        try {
            if (country.ListCities.empty() || !country.ListCities.front()) return Fail("the country " + country.Name + " has no city");
            std::string name = o.team;
            // Without --team the first name of the catalogue is taken, not a drawn one, so the
            // default does not depend on the seed.
            if (name.empty()) {
                const auto names = teamData->getListTeamNames();
                if (names.empty()) return Fail("the team catalogue has no usable team name");
                name = names.front();
            }
            const auto& city = *country.ListCities.front();
            auto user = std::make_shared<SoccerTeam>(city.name, name, city.color);
            user->Conference = city.conference;
            profile = std::make_shared<PlayerProfile>();
            profile->TeamId = user->Id;
            // Opened before the first save, so that the profile and the league land together. If
            // anything below throws, Commit is not reached.
            SaveBatch batch(saver);
            data.SavePlayer(profile);
            auto config = std::make_shared<SoccerSeasonConfig>();
            config->CountryId = country.Id;
            season = SoccerGenerator::CreateNewSeason(user, country, config);
            store.SaveSeason(season, true);
            // The generator dates the profile (its daily bonus): saved as it left it, so a run
            // stopped before its first day resumes with the profile a straight run has.
            data.SavePlayer();
            // What the new game wrote on its own (the first challenge) lands before the league
            // does: a league on disk always has them.
            saver->WaitForWrites();
            // The wait after the commit makes sure the new league is written before its first day
            // is played.
            batch.Commit();
            saver->WaitForWrites();
        } catch (const std::exception& e) {
            return Fail(std::string("cannot build the soccer league: ") + e.what());
        }
    }

    int games = 0;
    NotedDays noted;
    auto seasonStart = std::chrono::steady_clock::now();
    int seasonGames = games; // the matches played in this run before the season's first
    // The finished season's report, printed by every run that sees it finished (a resumed one too).
    const auto reportSeason = [&] {
        const int year = profile->SeasonsCount;
        const auto history = HistoryOf(*season, *profile);
        PrintSeason(*season, *profile, *history, noted);
        const uint64_t seasonSum = SeasonChecksum(*history);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - seasonStart).count();
        // A resumed run may find the season already finished and have played none of its matches.
        // The line is then left out, which also avoids dividing by zero.
        if (games > seasonGames)
            std::printf("Season %d in this run: %d matches in %.0f ms (%.3f ms a match), %ld kB resident\n", year, games - seasonGames, ms,
                        ms / (games - seasonGames), ResidentKb());
        // The season's sum is mixed into a fresh checksum just as the run's checksum does it, so a
        // league of a single season ends with the same value on both lines.
        Checksum shown;
        shown.Mix(seasonSum);
        std::printf("Season %d checksum: %s\n", year, shown.Hex().c_str());
    };
    // The turn and offseason functions are left empty: seasonEnd plays the whole offseason itself,
    // and each step sets its own seed and clock.
    SeasonLoopSteps steps;
    steps.maxDays = o.days;
    steps.isSeasonComplete = [&] { return season->IsSeasonComplete(); };
    steps.gameDay = [&] {
        const int year = profile->SeasonsCount;
        // The day and the phase are noted before playing, to tell afterwards whether the calendar
        // moved.
        const int before = season->CurrentDay;
        const bool preseason = season->IsPreseason;
        const auto today = season->GetCurrentGameDay();
        // Counted before the day is played; a day without a game day object counts no matches.
        const int matches = today ? static_cast<int>(today->GetListGameScores().size()) : 0;
        // Has to come before FinishGameDay, which moves the calendar that the seed is made from.
        Platform::RandomSource::Seed(DaySeed(*season, year));
        // Each season has a hundred dates to itself: day 5 of season 1 falls 105 days after the
        // start, and day 0 of season 2 falls 200 days after it.
        leagueClock.Set(firstDayMs + (int64_t{year} * 100 + season->CurrentDay) * DAY_MS);
        SaveBatch batch(saver); // the day's keys land together or not at all
        // A day that leaves the calendar where it was is a failure too, or the loop would play it
        // again without end. Both values are compared because the step from spring training to the
        // season may keep the day number and change only the phase.
        if (!VexoEngine::FinishGameDay(season, nullptr, true) || (season->CurrentDay == before && season->IsPreseason == preseason))
            throw std::runtime_error("day " + std::to_string(before) + " of season " + std::to_string(year) +
                                     " could not be played (see the log)");
        saver->WaitForWrites(); // the day's own asynchronous saves land before the day does
        // The day is fetched again by its id after it was played, so the figures come from its
        // stored results. Spring training and playoff days are noted as well, but Figures looks up
        // regular season days only.
        if (today)
            if (const auto played = season->GetNullableGameDayById(today->id)) noted[today->id] = LeagueFigures::Of(*played);
        batch.Commit();
        // Added after the commit, so a day that threw is not counted.
        games += matches;
        return LoopStep::Day;
    };
    // A season that ends on the run's last day is still reported; its change waits for the next run.
    steps.outOfDays = [&] {
        if (season->IsSeasonComplete()) reportSeason();
    };
    steps.seasonEnd = [&] {
        const int year = profile->SeasonsCount;
        reportSeason();
        // The last season is left finished but not changed, so a later run with a higher --seasons
        // can go on from it. With --seasons 2, season 1 passes this line and season 2 stops here.
        if (year >= o.seasons) return LoopStep::Done;
        // The season change and the whole offseason, as one save: the user ends it at once.
        Platform::RandomSource::Seed(DaySeed(*season, year) ^ 0x5bd1e995ull);
        leagueClock.Set(firstDayMs + (int64_t{year} * 100 + 99) * DAY_MS); // the offseason's own date, resumed or not
        // Taken before the season change, which already moves players, so that PrintOffseason sees
        // all the moves.
        const auto before = Snapshot(*season);
        SaveBatch batch(saver);
        const auto user = FindUserTeam(*season, *profile);
        VexoEngine::StartNextSeason(season, user);
        // The noted days belong to the season just reported; the new season starts with an empty
        // map, so it does not grow from season to season.
        noted.clear();
        // The user, as the offseason screens let him, offers his best players their extensions
        // and bids for free agents day by day like the other clubs; then he ends the offseason.
        user->OffersExtensionToBestPlayers();
        const auto postman = data.GetPostmanEngine();
        // Counts on AdvanceOffseason to move OffseasonDay on; the loop has no other way to end
        // short of a throw.
        while (season->OffseasonDay < GameConsts::OFFSEASON_MIN_DAYS) {
            // The user's team looks for players only while its roster is no larger than the limit,
            // and does so before the day advances, so its bids are in when that day is settled.
            if (user->ListPlayers.size() <= SoccerSeason::AI_FREE_AGENT_SEARCH_MAX_ROSTER)
                FreeAgentFinder::SearchForPotentialFreeAgents(*user, season->GetFreeAgentsTeam()->ListPlayers, season->OffseasonDay);
            season->AdvanceOffseason(profile->TeamId, nullptr, postman.get(), nullptr);
        }
        season->EndOffseason(profile->TeamId, nullptr, data.GetPersonaEngine().get(), postman.get(), nullptr);
        // The same order as on a game day: save, wait for the writes under way, then commit. A run
        // stopped before the commit resumes at the finished season and plays the offseason again
        // from the same seed.
        VexoEngine::SaveSeasonAndPlayer(season, true);
        saver->WaitForWrites();
        batch.Commit();
        PrintOffseason(before, *season);
        // The clock and the match count start again here, so the offseason's time does not go into
        // the next season's milliseconds per match.
        seasonStart = std::chrono::steady_clock::now();
        seasonGames = games;
        return LoopStep::Between;
    };
    steps.drain = [&] {
        // The current game's save comes first because it may still hand writes to the saver, which
        // the second call then waits for.
        store.WaitForCurrentGameSave();
        saver->WaitForWrites();
    };
    steps.failed = [&](const std::exception& e) { return Fail(std::string("the league could not go on: ") + e.what()); };
    const auto end = RunSeasonLoop(steps);
    // A failed step has already printed its message, so the summary and the checksum are skipped.
    if (end.exitCode) return *end.exitCode;
    const int days = end.days;

    // The run's checksum: every season changed so far, as its saved history holds it, then the
    // finished season not changed yet; the same whether the run was straight or resumed.
    Checksum run;
    // The histories hold the changed seasons of earlier runs too, which is why a resumed run ends
    // on the same value as a straight one.
    for (const auto& history : data.GetSeasonHistory<SoccerSeasonHistory>()) run.Mix(SeasonChecksum(*history));
    // The last season has no saved history, because seasonEnd returned before changing it, so its
    // history is made here. After two seasons the sum is season 1 from the save, then season 2
    // from the live league.
    if (season->IsSeasonComplete()) run.Mix(SeasonChecksum(*HistoryOf(*season, *profile)));
    // A finished season also counts as stopped when more were asked for: --days can run out on its
    // last day, before the season change.
    if (!season->IsSeasonComplete() || profile->SeasonsCount < o.seasons)
        std::printf("Stopped in season %d at day %d after %d days and %d matches%s\n", profile->SeasonsCount, season->CurrentDay, days, games,
                    o.saveDir.empty() ? "" : " (saved; run again to resume)");
    else
        std::printf("Soccer league: %d seasons, %d days and %d matches in this run, seed %llu\n", profile->SeasonsCount, days, games,
                    static_cast<unsigned long long>(o.seed));
    std::printf("Checksum: %s\n", run.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

void RegisterSoccerSeason(Commands& commands) {
    // Shared with the run function so the values are still there after parsing. Zero days cannot
    // be typed, as the option starts at 1, so 0 can stand for no limit.
    auto options = std::make_shared<SoccerSeasonOptions>();
    commands
        .Add("soccer", "season",
             "Plays a generated soccer league through the engine's facade day by day, season after season, with the offseason between",
             [options] { return RunSoccerSeason(*options); })
        .Option("--seasons", options->seasons, 1, 100, "Seasons to play")
        .Seed(options->seed)
        .Option("--save", options->saveDir, "Host data folder: the league is saved there after every day and resumed from it")
        .Option("--days", options->days, 1, 100000, "Plays at most this many days in this run, then stops")
        .Option("--team", options->team, "The user's team's name (the catalogue's first name by default)");
}

} // namespace VexoSim
