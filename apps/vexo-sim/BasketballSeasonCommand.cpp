// vexo-sim basketball season: a generated league played through the facade day by day, season
// after season: the regular season, the playoffs, the season change, the offseason and spring
// training. Each day draws from the seed and the day, and each day's keys (with the driver's own
// report) land together, so a run killed and started again ends where a straight run ends.
#include "BasketballSeasonCommand.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/stadium/StadiumData.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/sports/basketball/BasketballSport.h"
#include "engine/sports/basketball/roster/BasketballGenerator.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"

#include "SeasonLoop.h"
#include "SimCommands.h"
#include "SimReport.h"
#include "TableStrings.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace VexoSim {
namespace {

// The driver's own keys beside the game's: each finished season's printed report with its
// checksum, and what the league looked like when the season ended (titles and rosters), which
// the next season's report compares against for its awards and the offseason's moves.
constexpr char REPORTS_KEY[] = "SIM_BASKETBALL_REPORTS";
constexpr char SNAPSHOT_KEY[] = "SIM_BASKETBALL_SNAPSHOT";
// The seed the league was made with: its days draw from it in every run that goes on with it.
constexpr char SEED_KEY[] = "SIM_BASKETBALL_SEED";

struct SeasonOptions {
    // The season number to reach, counted from the league's first season, not the number this run
    // adds: a league saved in season 3 and run with 5 stops at the end of season 5.
    int seasons = 1;
    // Used for a new league; a resumed one replaces it with the seed stored beside it.
    uint64_t seed = 1;
    std::string saveDir;
    int days = 0; // 0: to the last season's champion
    // Empty takes the first name in the catalogue. Read only when a new league is built.
    std::string team;
    bool timings = false;
};

// What this run spent on each season it played: wall and CPU seconds and the peak resident size.
struct SeasonTiming {
    int season = 0;
    double wallSeconds = 0, cpuSeconds = 0;
    long peakKb = 0;
};

// User and system time of the whole process. Seconds and microseconds are summed apart: 1.9 s of
// user and 0.3 s of system time give 1 + 0 + 1200000 / 1e6 = 2.2.
double CpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The high-water mark of the whole process, so a later season's figure is never below an earlier
// one's. Linux gives it in kilobytes.
long PeakKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Returns the exit code so that a caller can print and leave in one statement; the game day step
// calls it for the message alone.
int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

// Text past 511 characters is cut, since snprintf keeps the last byte of the buffer for the
// terminator. Strings must be passed as C strings, because the arguments go through a C variadic
// call.
std::string Printf(const char* format, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Falls back to the id itself when the season has no such team, so a report can still be written.
std::string TeamName(const BasketballSeason& season, const std::string& id) {
    const auto team = season.getTeamById(id);
    return team ? team->City + " " + team->Name : id;
}

// The draw of one day: the run's seed, the season and where the calendar stands.
uint64_t DaySeed(uint64_t seed, const BasketballSeason& season, int seasonNumber) {
    // Takes in nothing but the seed and the calendar's position, never what earlier days drew.
    // That is what lets a resumed run draw a day as a straight run does.
    Checksum c;
    c.Mix(seed);
    c.Mix(static_cast<uint64_t>(seasonNumber));
    // Keeps phases apart that share day numbers: day 5 of the offseason mixes 1 and 5, day 5 of
    // the preseason 2 and 5, and other days start from 3 plus the season type. The offseason is
    // tested first, so it wins if both flags are set.
    c.Mix(static_cast<uint64_t>(season.IsOffseason ? 1 : season.IsPreseason ? 2 : 3 + season.seasonType));
    c.Mix(static_cast<uint64_t>(season.IsOffseason ? season.OffseasonDay : season.CurrentDay));
    // Clears the top bit, so the result also fits a signed 64-bit integer without turning
    // negative.
    return c.Value() & 0x7fffffffffffffffull;
}

// The league's figures per team-game over the stored days of one phase.
struct Figures {
    double games = 0; // team-games
    double points = 0, fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0;
    double rebounds = 0, assists = 0, steals = 0, blocks = 0, turnovers = 0;

    // Adds one side's box score and leaves the games count alone; the caller has to count the
    // team-games itself, or Line() divides by too few.
    void Add(const BasketballGameScore::StatsMap& box) {
        for (const auto& [id, s] : box) {
            if (!s) continue;
            points += s->PointsMade();
            fga += s->GetFieldGoalsAttempts();
            fgm += s->GetFieldGoals();
            tpa += s->threePointsFGAttempts;
            tpm += s->threePointsFGMade;
            fta += s->freeThrowsAttempts;
            ftm += s->freeThrowsMade;
            rebounds += s->ReboundsMade();
            assists += s->assists;
            steals += s->steals;
            blocks += s->blocks;
            turnovers += s->turnovers;
        }
    }
    Figures& operator+=(const Figures& o) {
        games += o.games;
        points += o.points, fga += o.fga, fgm += o.fgm, tpa += o.tpa, tpm += o.tpm, fta += o.fta, ftm += o.ftm;
        rebounds += o.rebounds, assists += o.assists, steals += o.steals, blocks += o.blocks, turnovers += o.turnovers;
        return *this;
    }
    std::string Line() const {
        // With no games the divisor is 1, so an empty phase prints zeros instead of dividing by
        // zero. The percentages come from the summed shots, not from an average of games: 40 of 80
        // and 30 of 50 give 70 / 130 = 53.8, not 55.0.
        const double g = games > 0 ? games : 1;
        return Printf("  points %.1f  FG%% %.1f  3P%% %.1f  FT %.1f  FTA %.1f  rebounds %.1f  assists %.1f  steals %.1f  blocks %.1f"
                      "  turnovers %.1f  (%d team-games)\n",
                      points / g, fga > 0 ? 100 * fgm / fga : 0.0, tpa > 0 ? 100 * tpm / tpa : 0.0, ftm / g, fta / g, rebounds / g,
                      assists / g, steals / g, blocks / g, turnovers / g, static_cast<int>(games));
    }
};

// What the report reads of one game day: its results in order and its box scores summed.
struct DayLine {
    struct Result {
        std::string home, visitor;
        int32_t homeScore = 0, visitorScore = 0;
    };
    std::vector<Result> results;
    Figures figures;

    // Copies out what the report needs, so the day object itself need not be kept. Null scores are
    // skipped and count for nothing.
    static DayLine Of(const BasketballGameDay& day) {
        DayLine line;
        for (const auto& score : day.listGameScores) {
            if (!score) continue;
            line.results.push_back({score->homeTeamId, score->visitorTeamId, score->finalHomeTeamScore, score->finalVisitorTeamScore});
            // One score covers two teams: a day with 15 scores adds 30 team-games.
            line.figures.games += 2;
            line.figures.Add(score->HomeTeamStats);
            line.figures.Add(score->VisitorTeamStats);
        }
        return line;
    }
};

// The days this run played, each summed once it ended, so that the season's report reads back
// from the save only the days played before the run began (a resumed run).
class PlayedDays {
public:
    // Keyed by the day's id, so adding a day again replaces its sums instead of doubling them.
    void Add(const BasketballGameDay& day) { days[day.id] = DayLine::Of(day); }
    // The summed day, else the stored one read now; none when neither is there.
    std::optional<DayLine> Line(const BasketballSeason& season, const std::string& id) const {
        // The copy in memory goes first, which spares a read of the stored day.
        if (const auto it = days.find(id); it != days.end()) return it->second;
        if (const auto day = season.GetNullableGameDayById(id)) return DayLine::Of(*day);
        return std::nullopt;
    }
    // A new season: its days are new ones.
    void Clear() { days.clear(); }

private:
    std::map<std::string, DayLine> days;
};

// Anything but the west constant reads as East.
const char* ConferenceName(int conference) { return conference == SportsTeam::CONFERENCE_WEST ? "West" : "East"; }

// Titles won this season: those a player holds beyond the count of the snapshot taken when the
// season before ended ("id count" lines); a player new since then counts all of his.
std::string AwardsText(const BasketballSeason& season, const std::vector<std::string>& snapshot) {
    std::map<std::string, size_t> before;
    for (const auto& line : snapshot)
        if (line.rfind("T ", 0) == 0) {
            // Splits at the last space, so an id may itself hold spaces. "T p7 3" has it at 4: the
            // id is substr(2, 2) = "p7" and the count is 3.
            const auto space = line.rfind(' ');
            before[line.substr(2, space - 2)] = std::stoul(line.substr(space + 1));
        }
    struct Award {
        int32_t title;
        const char* label;
    };
    // The report keeps this order, and a title without a winner gets no line.
    const Award awards[] = {{BasketballPlayer::TITLE_MVP, "Most valuable player"},
                            {BasketballPlayer::TITLE_MVP_CANDIDATE, "MVP runner-up"},
                            {BasketballPlayer::TITLE_ROOKIE_YEAR, "Rookie of the year"},
                            {BasketballPlayer::TITLE_DEFENDER_YEAR, "Defensive player of the year"},
                            {BasketballPlayer::TITLE_POSITION_YEAR, "Player of the year at his position"},
                            {BasketballPlayer::TITLE_SCORING_TITLE, "Scoring title"},
                            {BasketballPlayer::TITLE_REBOUNDS_TITLE, "Rebounds title"},
                            {BasketballPlayer::TITLE_AST_TITLE, "Assists title"},
                            {BasketballPlayer::TITLE_ALL_STAR, "All-star"},
                            {BasketballPlayer::TITLE_PLAYER_MONTH, "Player of the month"},
                            {BasketballPlayer::TITLE_PLAYER_WEEK, "Player of the week"}};
    std::string text = "Awards:\n";
    for (const auto& award : awards) {
        std::vector<std::string> winners;
        for (const auto& team : season.ListTeams)
            for (const auto& p : team->ListPlayers) {
                if (!p) continue;
                const auto it = before.find(p->Id);
                // The stored count is the position where this season's titles begin, which relies
                // on new titles being added at the end of the list. The minimum keeps the start
                // inside the list: 5 stored titles against a list of 3 start at 3 and count
                // nothing, where 5 would lie past the end.
                const size_t from = it == before.end() ? 0 : std::min(it->second, p->ListTitles.size());
                // With 5 titles in the snapshot and 7 now, only the entries at 5 and 6 are looked
                // at.
                const auto n = std::count(p->ListTitles.begin() + static_cast<std::ptrdiff_t>(from), p->ListTitles.end(), award.title);
                // A player is entered once for each time he won, so a title given repeatedly is
                // counted by award and not by player.
                for (int i = 0; i < n; ++i) winners.push_back(PlainText(p->Name) + " (" + team->City + ")");
            }
        if (winners.empty()) continue;
        // Up to four winners are named; five or more are given as a number, which keeps the line
        // short.
        if (winners.size() > 4) {
            text += Printf("  %-36s %d awards\n", award.label, static_cast<int>(winners.size()));
            continue;
        }
        std::string names;
        for (const auto& w : winners) names += (names.empty() ? "" : ", ") + w;
        text += Printf("  %-36s %s\n", award.label, names.c_str());
    }
    return text;
}

// Two lines per player: "T id count" for AwardsText and "R id teamId" for MovesText. The lines are
// saved between runs, so a change of format has to be made in both readers and will also meet
// snapshots written earlier.
std::vector<std::string> Snapshot(const BasketballSeason& season) {
    std::vector<std::string> lines;
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers)
            if (p) {
                lines.push_back("T " + p->Id + " " + std::to_string(p->ListTitles.size()));
                lines.push_back("R " + p->Id + " " + team->Id);
            }
    return lines;
}

// What the offseason before this season changed: players gone (retired, or unsigned), players
// who changed teams, and new players (the rookies who fill the rosters).
std::string MovesText(const BasketballSeason& season, const std::vector<std::string>& snapshot) {
    std::map<std::string, std::string> before;
    for (const auto& line : snapshot)
        if (line.rfind("R ", 0) == 0) {
            // The same split as for titles. Here the last field is the team's id, so that id must
            // not contain a space.
            const auto space = line.rfind(' ');
            before[line.substr(2, space - 2)] = line.substr(space + 1);
        }
    // Without a stored roster there is nothing to compare with, and each player would be counted
    // as new; the report then carries no line on moves.
    if (before.empty()) return {};
    int moved = 0, added = 0;
    std::set<std::string> now;
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers) {
            if (!p) continue;
            now.insert(p->Id);
            // An id the snapshot lacks is a new player, a different team id is a move, and a
            // player still on his team counts nowhere.
            const auto it = before.find(p->Id);
            if (it == before.end()) ++added;
            else if (it->second != team->Id) ++moved;
        }
    // Looked up from the snapshot's side: whoever was on a roster then and is on none now.
    int gone = 0;
    for (const auto& [id, teamId] : before)
        if (!now.count(id)) ++gone;
    // The size of all the halls together, not what this offseason added to them.
    int hall = 0;
    for (const auto& [teamId, players] : season.MapHallOfFame) hall += static_cast<int>(players.size());
    return Printf("Offseason: %d players retired or left unsigned, %d changed teams (signings and trades), %d new players "
                  "(rookies filling the rosters); %d in the halls of fame\n",
                  gone, moved, added, hall);
}

// The printed report of a finished season and its checksum (results, standings, champion).
std::pair<std::string, uint64_t> SeasonReport(const BasketballSeason& season, int number, const std::string& userTeamId,
                                              const std::vector<std::string>& snapshot, const std::string& moves,
                                              const PlayedDays& played) {
    // Covers the results, the standings with their wins, and the champion. Awards, averages, draft
    // and rosters are printed but not mixed in, so rewording or extending those parts leaves the
    // checksum unchanged.
    Checksum checksum;
    Figures league, playoffs;
    int regularDays = 0;
    for (size_t d = 0; d < season.ListGamedaysIds.size(); ++d) {
        // Comes from this run's memory or from the save. A day found in neither is skipped and
        // does not count among the regular days.
        const auto day = played.Line(season, season.ListGamedaysIds[d]);
        if (!day) continue;
        // The phase follows from the position in the list, not from the day itself: the first
        // DAYS_IN_SEASON entries are the regular season and those after it the playoffs. Skipped
        // days still hold their position.
        const bool isPlayoffs = static_cast<int>(d) >= BasketballSeason::DAYS_IN_SEASON;
        if (!isPlayoffs) ++regularDays;
        for (const auto& result : day->results) {
            checksum.Mix(result.home);
            checksum.Mix(result.visitor);
            checksum.Mix(static_cast<uint64_t>(result.homeScore));
            checksum.Mix(static_cast<uint64_t>(result.visitorScore));
        }
        (isPlayoffs ? playoffs : league) += day->figures;
    }
    std::string text = Printf("=== Season %d ===\n", number);
    text += moves;
    const StandingsCalculator<BasketballTeam> standings(season.ListTeams, season.ListTeamsStats);
    text += "Standings (W-L, pct):\n";
    // A heading is printed whenever the conference differs from that of the team before, so each
    // appears once only while the standings come grouped by conference. The -1 makes the first
    // team open one.
    int conference = -1;
    for (const auto& team : standings.listTeams) {
        if (team->Conference != conference) {
            conference = team->Conference;
            text += Printf("  %s\n", ConferenceName(conference));
        }
        // A team without a statistics row is listed as 0-0 with a percentage of 0.
        const auto row = season.TeamStatsById(team->Id);
        const int wins = row ? row->Wins : 0, loses = row ? row->Loses : 0;
        checksum.Mix(team->Id);
        checksum.Mix(static_cast<uint64_t>(wins));
        text += Printf("    %-30s %2d-%2d  %.3f%s\n", (team->City + " " + team->Name).c_str(), wins, loses,
                       row ? row->Percentage() : 0.0, team->Id == userTeamId ? "  (yours)" : "");
    }
    std::string entrants;
    for (const auto& id : season.ListPlayoffsTeamIds) entrants += (entrants.empty() ? "" : ", ") + TeamName(season, id);
    text += "Playoffs: " + entrants + "\n";
    const auto round = [&](const char* label, const std::vector<std::string>& ids) {
        std::string names;
        for (const auto& id : ids) names += (names.empty() ? "" : ", ") + TeamName(season, id);
        text += Printf("  %-14s %s\n", label, names.c_str());
    };
    // The labels run one round ahead of the lists' names: the FirstRound list is shown as the
    // second round, and the SecondRound list as the semifinal.
    round("second round", season.ListPlayoffsFirstRoundTeamIds);
    round("semifinal", season.ListPlayoffsSecondRoundTeamIds);
    // Both entries are indexed below, so the line is left out unless exactly two finalists are
    // known.
    if (season.ListPlayoffsFinaleTeamIds.size() == 2) {
        const auto& f = season.ListPlayoffsFinaleTeamIds;
        const auto a = season.TeamStatsById(f[0]), b = season.TeamStatsById(f[1]);
        text += Printf("  %-14s %s %d - %d %s\n", "finale", TeamName(season, f[0]).c_str(), a ? a->PlayoffsWins : 0,
                       b ? b->PlayoffsWins : 0, TeamName(season, f[1]).c_str());
    }
    checksum.Mix(season.PlayoffsChampionTeamId);
    text += "Champion: " + TeamName(season, season.PlayoffsChampionTeamId) + "\n";
    text += AwardsText(season, snapshot);
    std::vector<std::string> drafted;
    int draftees = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers)
            if (p && !p->DraftTeamId.empty() && p->SeasonsCount == 1) {
                ++draftees;
                // Shown with the team that drafted him, which need not be the one whose roster he
                // is on now. At most three first-round names are kept, while the count covers all
                // draftees found.
                if (p->DraftRound == 1 && drafted.size() < 3) drafted.push_back(PlainText(p->Name) + " (" + TeamName(season, p->DraftTeamId) + ")");
            }
    if (draftees > 0) {
        std::string names;
        for (const auto& d : drafted) names += (names.empty() ? "" : ", ") + d;
        text += Printf("Draft: %d rookies drafted; first picks %s\n", draftees, names.c_str());
    }
    if (const auto user = season.getTeamById(userTeamId)) {
        const auto row = season.TeamStatsById(userTeamId);
        const auto& ids = season.ListPlayoffsTeamIds;
        const bool inPlayoffs = std::find(ids.begin(), ids.end(), userTeamId) != ids.end();
        // The title is tested before the entry list, because a champion found on that list would
        // otherwise read as merely "in the playoffs".
        text += Printf("Your team: %s %d-%d, %s, season score %d, popularity %d, Elo %d, money %.1f\n",
                       (user->City + " " + user->Name).c_str(), row ? row->Wins : 0, row ? row->Loses : 0,
                       season.PlayoffsChampionTeamId == userTeamId ? "champion" : inPlayoffs ? "in the playoffs" : "no playoffs",
                       season.GetSeasonScore(userTeamId), user->Popularity(), user->Elo, user->TeamMoney());
    }
    // Doubles, so that the averages keep their fractions; the line is left out when no roster
    // holds a player, which avoids dividing by zero.
    double players = 0, ages = 0, ratings = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers)
            if (p) {
                ++players;
                ages += p->Age;
                ratings += p->GetPlayerRating();
            }
    if (players > 0)
        text += Printf("Rosters: %d players, average age %.1f, average rating %.1f\n", static_cast<int>(players), ages / players,
                       ratings / players);
    text += Printf("League per team-game, regular season (%d days):\n", regularDays);
    text += league.Line();
    text += "Playoffs per team-game:\n" + playoffs.Line();
    text += "Season checksum: " + checksum.Hex() + "\n";
    // The checksum is returned beside the text because the caller files it separately and later
    // mixes it into the run's own.
    return {text, checksum.Value()};
}

// Returns null and sets the error when no team can be made; the error is left untouched on
// success.
std::shared_ptr<BasketballTeam> UserTeam(const std::string& wanted, std::string& error) {
    const auto teamData = DataContainer::Instance().GetTeamData();
    // Both lists must hold something before front() is called on them below.
    if (!teamData || teamData->listCities.empty() || teamData->getListTeamNames().empty()) {
        error = "the team catalogue is empty";
        return nullptr;
    }
    const auto names = teamData->getListTeamNames();
    std::string name = names.front();
    if (!wanted.empty()) {
        // The name has to match the catalogue exactly, including upper and lower case.
        if (std::find(names.begin(), names.end(), wanted) == names.end()) {
            error = "--team: no team named \"" + wanted + "\" in the team catalogue";
            return nullptr;
        }
        name = wanted;
    }
    // The city, its color and its conference come from the first catalogue entry whatever name was
    // chosen; --team changes only the name and the logo.
    const auto& city = teamData->listCities.front();
    auto team = std::make_shared<BasketballTeam>(city->name, name, city->color);
    team->Conference = city->conference;
    team->Logo = teamData->getLogoFromTeamName(name);
    team->CoachName = "You";
    return team;
}

// Opens the save, resumes the league in it or builds a new one, then hands the day-by-day steps to
// RunSeasonLoop and prints the filed reports. The options come by value because a resumed league
// overwrites the seed, and the shared options should keep what the command line gave.
int RunSeason(SeasonOptions o) {
    Logger::ScopedCanLogForTests quiet(false);
    SeasonSaveFolder saveFolder;
    if (const auto error = saveFolder.Open(o.saveDir, "vexo-sim-basketball")) return Fail(*error);
    auto saver = std::make_shared<DataSaver>();
    auto& data = DataContainer::Instance();
    auto& store = BasketballDataContainer::Instance();
    // The two containers are singletons and outlive this call, so what they are given here has to
    // be taken back on each way out, early returns included. StringProvider would otherwise keep
    // pointing at the local string table. Being declared after the save folder, this object is
    // destroyed before it.
    struct DropSavers {
        ~DropSavers() {
            DataContainer::Instance().DropTextGenerators();
            DataContainer::Instance().StringProvider = nullptr;
            BasketballDataContainer::Instance().RestartGame();
            BasketballDataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } dropSavers;

    TableStrings strings;
    // A faulty string table is only warned about; the run goes on.
    for (const auto& error : strings.Errors()) std::fprintf(stderr, "vexo-sim: warning: %s\n", error.c_str());
    // The league's calendar dates what it says; a resumed run writes what a straight one writes.
    Platform::FakeClock leagueClock;
    // Declared after the clock it refers to, so it is gone before that clock is destroyed.
    Platform::ScopedClock useLeagueClock(leagueClock);

    VexoEngine engine;
    std::shared_ptr<BasketballSeason> season;
    std::shared_ptr<PlayerProfile> profile;
    try {
        engine.DataSaver = saver;
        engine.NeverendingData = NeverendingData::Load();
        engine.NeverendingData->ImportFromJson();
        // The story makes a rival, an antagonist and her first year from the first of these.
        for (const auto& [list, name] : {std::pair{&engine.NeverendingData->listRivalMessages, "listRivalMessages"},
                                         std::pair{&engine.NeverendingData->listVantrelArrivalMessages, "listVantrelArrivalMessages"},
                                         std::pair{&engine.NeverendingData->listVantrelFirstYearMessages, "listVantrelFirstYearMessages"}})
            if (list->empty())
                return Fail(std::string("the endless-season story has no ") + name + " (" + NeverendingData::TEXTS_RESOURCE + ")");
        engine.StadiumData = StadiumData::Load();
        engine.UniversityMetadatas = UniversityMetadatas::Load();
        engine.ScoutingMetadata = ScoutingMetadata::Load();
        engine.PersonaCourtSamples = PersonaCourtSamples::LoadOrBuiltIn();
        data.StringProvider = &strings;
        engine.Init(DataContainer::GameType::Basketball);
        store.DataSaver = saver;
        season = store.GetSeason();
        // A null season can mean an empty folder or a file that would not load. The two must be
        // told apart here, because the branch for a new league further down saves its own season.
        if (!season && store.LastSeasonLoad() == SeasonLoad::Unreadable) {
            const std::string file = BasketballDataContainer::SeasonFile().string();
            // Asks what the file holds, so that another sport's game gets a message of its own
            // instead of being called unreadable.
            const auto held = SaveManager::StoredClassName("PREFS_SEASON", DataSaver::SAVE_FOLDER);
            if (held && *held != "BasketballSeason")
                return Fail("the save folder holds a " + *held + " (another program's game), not a basketball season: " + file +
                            " (it is left as it is)");
            return Fail("the saved season cannot be read: " + file + " (it is left as it is and nothing was saved)");
        }
        profile = data.GetPlayer();
    } catch (const std::exception& e) {
        return Fail(std::string("cannot open the save: ") + e.what());
    }

    // Both the season and the profile are needed to resume, since the season's number is read from
    // the profile.
    if (season && profile) {
        // The stored seed wins over --seed: a league made with 7 and resumed with 9 goes on with
        // 7, as DaySeed would otherwise give its remaining days other draws. A save without a
        // stored seed goes on with the option's.
        const auto stored = saver->Load<std::vector<std::string>>(SEED_KEY, true);
        if (!stored.empty()) {
            try {
                o.seed = std::stoull(stored.front());
            } catch (const std::exception&) {
                return Fail("the saved league's seed cannot be read (" + std::string(SEED_KEY) + ")");
            }
        }
        std::printf("Resuming the league saved in %s: season %d, %s day %d\n", o.saveDir.c_str(), profile->SeasonsCount,
                    season->IsOffseason ? "offseason" : season->IsPreseason ? "preseason" : season->IsInPlayoffs() ? "playoffs" : "regular season",
                    season->IsOffseason ? season->OffseasonDay : season->CurrentDay);
    } else {
        std::string error;
        // Seeded before the first thing is generated, so the same seed and team name start the
        // same league.
        Platform::RandomSource::Seed(o.seed);
        const auto userTeam = UserTeam(o.team, error);
        if (!userTeam) {
            std::fprintf(stderr, "vexo-sim: %s\n", error.c_str());
            // The exit code depends on whether --team was given: without it the data is to blame,
            // with it the argument is.
            return o.team.empty() ? EXIT_BAD_DATA : EXIT_BAD_ARGUMENTS;
        }
        try {
            // Profile, season and seed go into one batch, so that a stored league does not stand
            // there without the seed its days are drawn from.
            SaveBatch batch(saver);
            profile = std::make_shared<PlayerProfile>();
            profile->TeamId = userTeam->Id;
            // CreateNewSeason is not handed the profile, so the container has to know it
            // beforehand for the stamp described below to reach it.
            data.SavePlayer(profile);
            auto config = std::make_shared<SeasonConfig>();
            season = BasketballGenerator::CreateNewSeason(userTeam, {}, config);
            season->AreInjuriesEnabled = true;
            // The new league stamps the profile's daily bonus: saved with the league, so that a run
            // stopped before its first day resumes on the profile a straight run has.
            data.SavePlayer(profile);
            store.SaveSeason(season, true);
            saver->Save(SEED_KEY, std::vector<std::string>{std::to_string(o.seed)}, true);
            batch.Commit();
            // Waited for inside the try block, so an exception raised here is still reported as a
            // failure to save the league.
            saver->WaitForWrites();
        } catch (const std::exception& e) {
            return Fail(std::string("cannot build and save the basketball league: ") + e.what());
        }
    }
    store.LoadGameSave(season);
    const std::string userTeamId = profile->TeamId;
    // Holds two entries per season, the text and then its checksum in hex: season 3 sits at 4 and
    // 5. Loaded from the save, so it includes seasons played by earlier runs.
    std::vector<std::string> reports = saver->Load<std::vector<std::string>>(REPORTS_KEY, true);
    std::vector<std::string> snapshot = saver->Load<std::vector<std::string>>(SNAPSHOT_KEY, true);
    // Read before the first turn sets the clock; each date is counted from this point, not from
    // the date set last.
    const int64_t firstDayMs = leagueClock.UtcNowMs();
    constexpr int64_t DAY_MS = 86400000;

    // 140 steps per season is the scale of the progress display and does not limit how many days a
    // season may take.
    Progress progress(o.seasons * 140);
    std::vector<SeasonTiming> timings;
    // Started after loading and building, so the first season's time leaves that work out.
    auto seasonWall = std::chrono::steady_clock::now();
    double seasonCpu = CpuSeconds();
    // Books the time since the last call and restarts both counters. For a resumed season that is
    // only the part played by this run.
    const auto closeTiming = [&](int number) {
        const auto now = std::chrono::steady_clock::now();
        timings.push_back({number, std::chrono::duration<double>(now - seasonWall).count(), CpuSeconds() - seasonCpu, PeakKb()});
        seasonWall = now;
        seasonCpu = CpuSeconds();
    };
    int step = 0;
    bool done = false;
    PlayedDays played;
    // The steps capture the locals by reference, so they must not be used after this function
    // returns. It also means they see the current season and profile at each call, not the ones
    // from when they were set up.
    SeasonLoopSteps steps;
    // 0 stands for no limit on days.
    steps.maxDays = o.days;
    steps.isOffseason = [&] { return season->IsOffseason; };
    steps.isSeasonComplete = [&] { return season->IsSeasonComplete(); };
    steps.beginTurn = [&] {
        const int number = profile->SeasonsCount;
        // Reseeded at each turn, so a day's draws do not depend on how many numbers the days
        // before it used.
        Platform::RandomSource::Seed(DaySeed(o.seed, *season, number));
        // Worked out from the season and its calendar alone, so a resumed day gets the same date.
        // Season 2 at calendar day 10 is 2 * 200 + 10 = 410 days after the start. Dates keep
        // rising from one season to the next as long as a calendar day stays below 200.
        leagueClock.Set(firstDayMs + (static_cast<int64_t>(number) * 200 + CalendarDay(*season)) * DAY_MS);
    };
    // The order matters: the report compares with the old snapshot, so it comes before the new
    // one, and the new one must record the rosters before StartNextSeason changes the league.
    steps.seasonEnd = [&] {
        const int number = profile->SeasonsCount;
        // Report, snapshot and season change are committed together, so a stop in between cannot
        // leave a changed season beside an old snapshot.
        SaveBatch batch(saver);
        // The report is filed once per season, also when a kill came between it and the change.
        if (reports.size() < static_cast<size_t>(number) * 2) {
            // The first season has no offseason before it to report on.
            const std::string moves = number == 1 ? std::string() : MovesText(*season, snapshot);
            auto [text, sum] = SeasonReport(*season, number, userTeamId, snapshot, moves, played);
            // Brings the list to exactly the earlier seasons' entries, so that this pair lands in
            // its own place. For season 3 it is set to 4, and the two entries added make 6, which
            // is the size the test above looks for. Absent earlier pairs become empty strings.
            reports.resize(static_cast<size_t>(number - 1) * 2);
            reports.push_back(text);
            reports.push_back(Printf("%016llx", static_cast<unsigned long long>(sum)));
            saver->Save(REPORTS_KEY, reports, true);
            closeTiming(number);
        }
        // Ends without changing the season. A later run with a higher --seasons therefore finds it
        // still complete, skips the report already filed and goes on with the change. It also ends
        // at once when the saved league has already completed a season at or past the target.
        if (number >= o.seasons) {
            batch.Commit();
            done = true;
            return LoopStep::Done;
        }
        snapshot = Snapshot(*season);
        saver->Save(SNAPSHOT_KEY, snapshot, true);
        VexoEngine::StartNextSeason(season, season->getTeamById(userTeamId));
        batch.Commit();
        // The report has been made from these days by now, so their sums can go.
        played.Clear();
        return LoopStep::Between;
    };
    steps.offseason = [&] {
        SaveBatch batch(saver);
        // Nobody sits in the user's chair: his team's offseason follows the league's rules.
        BasketballSport::AdvanceOffseasonDay(season, std::string());
        VexoEngine::SaveSeasonAndPlayer(season, true);
        batch.Commit();
        return LoopStep::Day;
    };
    steps.gameDay = [&] {
        SaveBatch batch(saver);
        // Kept to tell a day that failed before the calendar moved from one that failed after it.
        const int before = season->CurrentDay;
        BasketballSport::PrepareDraftClass(season);
        // Fetched before the day is finished, because the calendar may move on in FinishGameDay
        // and the current day would then be another one.
        const auto today = season->GetCurrentGameDay();
        const bool finished = VexoEngine::FinishGameDay(season, nullptr, true);
        // A day that did not finish is not summed here; the report then falls back on what the
        // save holds for it.
        if (finished && today) played.Add(*today);
        // Saved once more only if a draft was held, and within the same batch as the day, so that
        // the games and the draft reach the save together.
        if (BasketballSport::HoldDraftIfOpen(season) > 0) VexoEngine::SaveSeasonAndPlayer(season, false);
        batch.Commit();
        // A day whose routine failed before the calendar moved would fail again forever.
        if (!finished && season->CurrentDay == before) {
            // Called for its message; the exit code it returns is dropped, and the loop learns of
            // the failure from the step's result.
            Fail("season " + std::to_string(profile->SeasonsCount) + " day " + std::to_string(before) +
                 " failed before its games were booked (the facade logged why); the day before is saved");
            return LoopStep::Failed;
        }
        return LoopStep::Day;
    };
    steps.endTurn = [&] {
        ++step;
        // Held one below the total, so the display cannot look finished while days are still being
        // played: with 2 seasons the total is 280 and the cap 279.
        progress.Done(std::min(step, o.seasons * 140 - 1));
    };
    // Waits for the season container's own save as well as the saver's writes, as the two are
    // waited for separately.
    steps.drain = [&] {
        store.WaitForCurrentGameSave();
        saver->WaitForWrites();
    };
    steps.failed = [&](const std::exception& e) {
        return Fail("season " + std::to_string(profile->SeasonsCount) + " day " + std::to_string(season->CurrentDay) +
                    " could not be played or saved: " + e.what());
    };
    // An exit code means the loop ended in failure, and the function leaves before any report is
    // printed.
    if (const auto end = RunSeasonLoop(steps); end.exitCode) return *end.exitCode;
    // Fills the display also when --days stopped the run early or the seasons took fewer steps
    // than the scale.
    progress.Done(o.seasons * 140);

    Checksum run;
    // Prints all the filed seasons, including those of earlier runs, so a resumed league shows the
    // same reports as one played straight through. The bound i + 1 keeps an unpaired last entry
    // from being read past the end.
    for (size_t i = 0; i + 1 < reports.size(); i += 2) {
        std::fputs(reports[i].c_str(), stdout);
        // Mixes the stored checksum and not the text, so the wording of a report does not affect
        // the run's checksum.
        run.Mix(reports[i + 1]);
    }
    if (!done) {
        std::printf("Stopped in season %d at %s day %d%s\n", profile->SeasonsCount,
                    season->IsOffseason ? "offseason" : season->IsPreseason ? "preseason" : "game",
                    season->IsOffseason ? season->OffseasonDay : season->CurrentDay,
                    o.saveDir.empty() ? "" : " (saved; run again to resume)");
        // An unfinished season has no report, so its number and day go in instead; runs stopped on
        // different days are thereby told apart.
        run.Mix(static_cast<uint64_t>(profile->SeasonsCount));
        run.Mix(static_cast<uint64_t>(season->IsOffseason ? season->OffseasonDay : season->CurrentDay));
    }
    // Covers the seasons whose report was filed in this run; one stopped halfway has no entry.
    if (o.timings)
        for (const auto& t : timings)
            std::printf("Season %d played in %.2f s (%.2f s of CPU), peak memory %ld KB\n", t.season, t.wallSeconds, t.cpuSeconds,
                        t.peakKb);
    // Shows the target from the options, not the number of seasons played, and for a resumed
    // league the stored seed if there was one.
    std::printf("Basketball: %d season%s, seed %llu\n", o.seasons, o.seasons == 1 ? "" : "s", static_cast<unsigned long long>(o.seed));
    std::printf("Checksum: %s\n", run.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

// The action shares ownership of the options, so they live on after registration, and it passes
// RunSeason a copy. --days accepts 1 and up, so the default of 0, no limit, is reached by leaving
// the option out.
void RegisterBasketballSeason(Commands& commands) {
    auto options = std::make_shared<SeasonOptions>();
    commands
        .Add("basketball", "season",
             "Plays a generated league through the facade day by day, season after season: regular season, playoffs, "
             "season change and offseason",
             [options] { return RunSeason(*options); })
        .Seed(options->seed)
        .Option("--seasons", options->seasons, 1, 100, "Seasons to play")
        .Option("--save", options->saveDir, "Host data folder: every day is saved there and a league found there is resumed")
        .Option("--days", options->days, 1, 100000, "Plays at most this many days (game days and offseason days), then stops")
        .Option("--team", options->team, "The user's team, by its name in the team catalogue")
        .Flag("--timings", options->timings, "Prints the time and peak memory of each season this run played");
}

} // namespace VexoSim
