// vexo-sim football season: a generated league played through the facade, day by day and season
// after season, saved after every day and resumed from its save.
#include <algorithm>
#include <chrono>
#include <utility>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/core/ConfigAsset.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/stadium/StadiumData.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/league/CommonDraftEngine.h"
#include "engine/league/DraftClass.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballDraftClass.h"
#include "engine/sports/football/season/FootballGenerator.h"
#include "engine/sports/football/season/FootballHistory.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

#include "SeasonLoop.h"
#include "SimCommands.h"
#include "SimReport.h"
#include "TableStrings.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace VexoSim {
namespace {

// The endless-season story the scene hands the facade.
constexpr const char STORY_RESOURCE[] = "Data/neverending";

// The seed and the team matter only when a new league is built; a resumed one takes both from its
// save. The number of seasons is a season to reach, not a number to add: a save in season 3 run
// with 5 plays on to the end of season 5.
struct FootballSeasonOptions {
    uint64_t seed = 1;
    int seasons = 1;
    std::string saveDir;
    int days = 0; // 0: no limit
    std::string team;
};

// The resident and peak memory of the process in kB, from /proc (0 where it cannot be read).
std::pair<long, long> MemoryKb() {
    // Both start at 0 and keep it if the file cannot be opened or lacks the line.
    long rss = 0, peak = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            // A line that does not match leaves the variable as it was, so both patterns can be
            // tried on each line.
            std::sscanf(line, "VmRSS: %ld", &rss);
            std::sscanf(line, "VmHWM: %ld", &peak);
        }
        std::fclose(f);
    }
    return {rss, peak};
}

// Writes to stderr, which keeps stdout for the report, and returns the exit code so that callers
// can end with one return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

// Each day draws from its own seed, named by where the league stands, so that a run resumed from
// its save draws what the straight run drew.
uint64_t DaySeed(const FootballSeason& season, int seasonsCount) {
    // The seed depends on saved state alone: the season's id, the season count, the phase and the
    // day. Adding, dropping or reordering a part would make an existing save draw differently from
    // then on.
    Checksum seed;
    seed.Mix(season.Id);
    for (const int64_t part : {int64_t{seasonsCount}, int64_t{season.IsOffseason}, int64_t{season.IsPreseason}, int64_t{season.seasonType},
                               int64_t{season.CurrentDay}, int64_t{season.PlayoffsDay}})
        seed.Mix(static_cast<uint64_t>(part));
    // Clears the top bit, so the seed lies between 0 and 2^63 - 1 and fits a signed 64-bit
    // integer.
    return seed.Value() & 0x7fffffffffffffffull;
}

// An id that matches no team is returned as it stands, so the report shows it rather than failing.
std::string TeamName(const FootballSeason& season, const std::string& id) {
    const auto team = season.getTeamById(id);
    return team ? team->City + " " + team->Name : id;
}

// One day's games as a season's end reports them, in the day's order.
struct DayResults {
    struct Game {
        std::string home, visitor;
        int32_t homeScore = 0, visitorScore = 0;
        bool played = false;
    };
    std::vector<Game> games;

    // Copies the few fields the reports need, so the result does not depend on the day staying in
    // memory. Null scores are skipped. A game counts as played when its summary has text, because
    // the score alone cannot tell a 0-0 result from a game not yet played.
    static DayResults Of(const FootballGameDay& day) {
        DayResults results;
        for (const auto& score : day.GetListGameScores())
            if (score)
                results.games.push_back(
                    {score->homeTeamId, score->visitorTeamId, score->finalHomeTeamScore, score->finalVisitorTeamScore, !score->summary.empty()});
        return results;
    }
};
using SeasonDays = std::vector<DayResults>;

// The results of the days this run played, kept as each day ends (the day is in memory then), so
// that a season's end reads from the save only the days played before the run resumed. Forgotten
// at each change of season.
class PlayedDays {
public:
    // Keyed by the day's id: keeping the same day again replaces its entry instead of adding a
    // second one.
    void Keep(const FootballGameDay& day) { days[day.id] = DayResults::Of(day); }
    void Forget() { days.clear(); }
    // The season's calendar, in order; a day not kept is read from the save.
    SeasonDays Of(const FootballSeason& season) const {
        SeasonDays results;
        // The order comes from the season's list and not from the hash map, whose order is
        // unspecified; SeasonChecksum mixes the days in the order given here.
        for (const auto& id : season.ListGamedaysIds) {
            // A kept day wins over the saved one and spares a read. A day that is neither kept nor
            // found in the save is left out without an error.
            if (const auto kept = days.find(id); kept != days.end()) results.push_back(kept->second);
            else if (const auto day = season.GetNullableGameDayById(id)) results.push_back(DayResults::Of(*day));
        }
        return results;
    }

private:
    // Holds one season at most, as seasonEnd calls Forget before the next one starts.
    std::unordered_map<std::string, DayResults> days;
};

// The league's figures per team-game, from the players' season counters and the teams' points.
struct LeagueFigures {
    double teamGames = 0, points = 0, passYards = 0, rushYards = 0, touchdowns = 0, interceptions = 0, sacks = 0;
    double fgMade = 0, fgAttempts = 0, completions = 0, passAttempts = 0, carries = 0;

    // Player figures are summed over the teams' present rosters, so a player who is on no team
    // when this runs adds nothing. Team-games come from the days instead, two for each game
    // played: 16 games give 32.
    static LeagueFigures Of(const FootballSeason& season, const SeasonDays& days) {
        LeagueFigures f;
        for (const auto& day : days)
            for (const auto& game : day.games)
                if (game.played) f.teamGames += 2;
        for (const auto& team : season.ListTeams) {
            if (!team) continue;
            f.points += team->PointsScored;
            for (const auto& p : team->ListPlayers) {
                if (!p) continue;
                f.passYards += p->seasonPassingTotalYards;
                f.rushYards += p->seasonRushingYards;
                // A touchdown pass is counted through the passer; nothing is added for the one who
                // caught it.
                f.touchdowns += p->seasonPassingTouchdown + p->seasonRushedTouchdown;
                f.interceptions += p->seasonPassingInterceptions;
                f.sacks += p->seasonPassingSacks;
                f.fgMade += p->seasonFgMade;
                f.fgAttempts += p->seasonFgAttempts;
                f.completions += p->seasonPassingMade;
                f.passAttempts += p->seasonPassingAttempts;
                f.carries += p->seasonRushingAttempts;
            }
        }
        return f;
    }
    void Print() const {
        // Most figures are divided by team-games. The percentages and the yards a carry use their
        // own totals instead: 4400 yards on 1000 carries print as 4.40.
        const auto per = [&](double v) { return Platform::Ratio(v, teamGames); };
        std::printf("League per team-game (%.0f team-games): points %.1f, total yards %.1f, passing yards %.1f, rushing yards %.1f,\n",
                    teamGames, per(points), per(passYards + rushYards), per(passYards), per(rushYards));
        std::printf("  TD %.2f, INT %.2f, sacks %.2f, FG %.1f%%, completions %.1f%%, yards a carry %.2f\n", per(touchdowns), per(interceptions),
                    per(sacks), 100.0 * Platform::Ratio(fgMade, fgAttempts), 100.0 * Platform::Ratio(completions, passAttempts),
                    Platform::Ratio(rushYards, carries));
    }
};

// Covers the results, the standings rows, each team's rating, popularity and roster size, and the
// champion. It reads the live season, so it has to be taken before StartNextSeason moves the
// league on. Changing what is mixed here changes the printed checksums of unchanged leagues.
uint64_t SeasonChecksum(const FootballSeason& season, const SeasonDays& days, int seasonsCount) {
    Checksum sum;
    sum.Mix(static_cast<uint64_t>(seasonsCount));
    for (const auto& day : days)
        for (const auto& game : day.games) {
            // Games not played are mixed too, with the scores they hold, so a season stopped
            // halfway also has a definite figure.
            sum.Mix(game.home);
            sum.Mix(game.visitor);
            sum.Mix(static_cast<uint64_t>(game.homeScore));
            sum.Mix(static_cast<uint64_t>(game.visitorScore));
        }
    for (const auto& row : season.ListTeamsStats) {
        sum.Mix(row->TeamId);
        sum.Mix(static_cast<uint64_t>(row->Wins));
        sum.Mix(static_cast<uint64_t>(row->Loses));
    }
    for (const auto& team : season.ListTeams) {
        sum.Mix(static_cast<uint64_t>(static_cast<int64_t>(team->Elo)));
        sum.Mix(static_cast<uint64_t>(team->Popularity()));
        sum.Mix(static_cast<uint64_t>(team->ListPlayers.size()));
    }
    sum.Mix(season.PlayoffsChampionTeamId);
    return sum.Value();
}

// What the whole run left: every season's history line and the league as it stands, read from the
// save, so a resumed run ends on the same figure. `seasonSum` is the season's own figure when the
// run has just made it.
uint64_t RunChecksum(const FootballSeason& season, const PlayedDays& played, int seasonsCount, std::optional<uint64_t> seasonSum) {
    Checksum sum;
    // The past seasons enter through their history records, which a resumed run finds as well, and
    // not through anything counted during this run.
    for (const auto& h : DataContainer::Instance().GetSeasonHistory<FootballHistory>()) {
        sum.Mix(static_cast<uint64_t>(h->Year));
        sum.Mix(h->ChampionId);
        sum.Mix(static_cast<uint64_t>(h->CoachWins));
        sum.Mix(static_cast<uint64_t>(h->CoachLoses));
    }
    // Without a ready figure, as after a stop in mid-season, it is worked out here from the kept
    // and the saved days.
    sum.Mix(seasonSum ? *seasonSum : SeasonChecksum(season, played.Of(season), seasonsCount));
    // SeasonChecksum sees only the size of a roster; this adds who is on it, with each player's
    // age and rating.
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers) {
            sum.Mix(p->Id);
            sum.Mix(static_cast<uint64_t>(p->Age));
            sum.Mix(static_cast<uint64_t>(p->GetPlayerRating()));
        }
    return sum.Value();
}

void PrintSeason(const FootballSeason& season, const SeasonDays& days, const std::string& userTeamId, int year) {
    std::printf("== Season %d ==\n", year);
    const StandingsCalculator<FootballTeam> standings(season.ListTeams, season.ListTeamsStats);
    std::printf("Standings (W-L, pct, points for-against):\n");
    // No conference has been printed yet, so the first team brings its heading. A heading follows
    // each change of conference, which relies on the standings listing one conference after the
    // other.
    int conference = -1;
    for (const auto& team : standings.listTeams) {
        if (team->Conference != conference) {
            conference = team->Conference;
            std::printf("  %s\n", conference == SportsTeam::CONFERENCE_WEST ? "West" : "East");
        }
        const auto row = season.getTeamStatsById(team->Id);
        std::printf("    %-30s %2d-%2d  %.3f  %4d-%4d%s\n", (team->City + " " + team->Name).c_str(), row->Wins, row->Loses,
                    row->Percentage(), team->PointsScored, team->PointsAllowed, team->Id == userTeamId ? "  (you)" : "");
    }
    std::string seeds, second;
    for (const auto& id : season.ListPlayoffsTeamIds) seeds += (seeds.empty() ? "" : ", ") + TeamName(season, id);
    for (const auto& id : season.ListPlayoffsSecondRoundTeamIds) second += (second.empty() ? "" : ", ") + TeamName(season, id);
    std::printf("Playoffs: seeds %s\n  second round %s\n", seeds.c_str(), second.c_str());
    // Both entries are indexed below, so the line is printed only when there are exactly two
    // finalists.
    if (season.ListPlayoffsFinaleTeamIds.size() == 2)
        std::printf("  finale %s v %s\n", TeamName(season, season.ListPlayoffsFinaleTeamIds[0]).c_str(),
                    TeamName(season, season.ListPlayoffsFinaleTeamIds[1]).c_str());
    std::printf("Champion: %s\n", TeamName(season, season.PlayoffsChampionTeamId).c_str());
    // An empty id and an id that finds no player both end as "none" in the awards line.
    const auto mvp = season.MvpId.empty() ? nullptr : season.GetPlayerById(season.MvpId);
    const auto mvpTeam = mvp ? season.GetPlayerTeamById(mvp->Id) : nullptr;
    std::printf("Awards: MVP %s%s; coach of the year %s\n", mvp ? PlainText(mvp->Name).c_str() : "none",
                mvpTeam ? (" (" + mvpTeam->City + ")").c_str() : "",
                season.CoachYearTeamId.empty() ? "none" : TeamName(season, season.CoachYearTeamId).c_str());
    int allStars = 0, rookies = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers) {
            // The comparison adds 1 or 0. The loop below counts titles and not players, so a
            // player holding the title twice would add 2.
            allStars += p->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
            for (const int title : p->ListTitles)
                if (title == FootballPlayer::TITLE_PLAYER_ROTY) ++rookies;
        }
    std::printf("  %d players at the all-star level; %d rookie-of-the-year titles held in the league\n", allStars, rookies);
    // The whole line is left out when the user's team has no row in the standings.
    if (const auto row = season.getTeamStatsById(userTeamId)) {
        const auto team = season.getTeamById(userTeamId);
        // The champion is tested before the playoff list, because a champion listed there as well
        // would otherwise be reported as merely in the playoffs.
        std::printf("Your team: %s %d-%d, %d points for, %d against, rival %s, %s\n", TeamName(season, userTeamId).c_str(), row->Wins,
                    row->Loses, team->PointsScored, team->PointsAllowed,
                    team->RivalTeamId.empty() ? "none" : TeamName(season, team->RivalTeamId).c_str(),
                    season.PlayoffsChampionTeamId == userTeamId
                        ? "champion"
                        : (std::find(season.ListPlayoffsTeamIds.begin(), season.ListPlayoffsTeamIds.end(), userTeamId) != season.ListPlayoffsTeamIds.end()
                               ? "in the playoffs"
                               : "out of the playoffs"));
    }
    // The teams the career screen would offer the coach for next season.
    if (const auto profile = DataContainer::Instance().GetPlayer()) {
        std::string offers;
        for (const auto& team : season.GetListAvailableTeamsForCoachCareer(*profile))
            offers += (offers.empty() ? "" : ", ") + team->City + " " + team->Name;
        std::printf("Career offers to the coach (reputation %d): %s\n", profile->CoachReputation, offers.empty() ? "none" : offers.c_str());
    }
    LeagueFigures::Of(season, days).Print();
}

// A --team naming no city of the catalogue: a usage error, not bad data.
struct UnknownTeam : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The draft the draft screen holds, here with every team picking by the AI's rule (the user's too):
// on draft day, in draft order, one pick a team a round. Returns the picks made.
int HoldDraft(FootballSeason& season) {
    auto& dc = DataContainer::Instance();
    const auto draft = dc.GetDraftClass<FootballDraftClass>();
    // Without a draft class the function leaves before the season is marked as drafted.
    if (!draft) return 0;
    FootballDraftEngine engine;
    // The order is worked out once and reused in each round, so picks made in one round do not
    // move a team in the next.
    const auto order = CommonDraftEngine::GetSortedTeamsForDraft(season, CommonDraftEngine::TeamList(season.ListTeams.begin(), season.ListTeams.end()));
    int picks = 0;
    for (int round = 0; round < season.DraftRoundsNumber(); ++round)
        for (const auto& entry : order) {
            const auto team = std::dynamic_pointer_cast<FootballTeam>(entry);
            const auto pick = team ? std::dynamic_pointer_cast<FootballPlayer>(engine.ChoosePlayerToDraft(*draft, nullptr, *team)) : nullptr;
            // A team for which no prospect is chosen loses its turn in this round and is not
            // counted. With 32 teams and 7 rounds, for example, 224 picks is the upper limit.
            if (!pick) continue;
            // Taken off the list at once, so that the next team's choice cannot fall on the same
            // player.
            draft->RemovePlayerFromList(*pick);
            FootballTeam::AddContractToPlayerAtTeamGen(*pick);
            team->AddNewPlayer(pick, false);
            CommonDraftEngine::AddUniversityDraftedPlayer(*pick);
            ++picks;
        }
    // gameDay tests this mark before it holds a draft, and that keeps one season from drafting
    // twice.
    season.SetHasDraftedPlayers(true);
    dc.SaveDraftClass(draft);
    // The picks' universities gained their points: saved with the day, like the class.
    UniversityEngine::GetInstance().SaveListUniversities();
    return picks;
}

// Makes the user's team from the first catalogue city that fits: the one with the wanted name, or
// without a name the first in the western conference. The team takes the city's colour and
// conference and the first team name in the catalogue.
std::shared_ptr<FootballTeam> NewUserTeam(const std::string& wanted) {
    const auto catalogue = DataContainer::Instance().GetTeamData();
    // Checked here because front() on an empty list below would be undefined.
    if (!catalogue || catalogue->listCities.empty() || catalogue->listTeamNames.empty())
        throw std::runtime_error("the team catalogue has no cities or team names");
    std::shared_ptr<City> city;
    for (const auto& c : catalogue->listCities)
        if (c && (wanted.empty() ? c->conference == SportsTeam::CONFERENCE_WEST : c->name == wanted)) {
            city = c;
            break;
        }
    if (!city) throw UnknownTeam("no city of the team catalogue is called \"" + wanted + "\"");
    const auto name = catalogue->listTeamNames.front()->name;
    auto team = std::make_shared<FootballTeam>(city->name, name, city->color);
    team->Conference = city->conference;
    return team;
}

// Opens the save folder, connects the savers, texts and clock, then loads the league or builds a
// new one. The seasons themselves run in RunSeasonLoop, which calls back into the steps defined
// here. Those steps capture this function's locals by reference and share the season, the counters
// and the kept days, so they are valid only while it runs. Each step that changes the league seeds
// the random source from the league's position first and commits its saves in one batch at the
// end.
int RunFootballSeason(const FootballSeasonOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    SeasonSaveFolder saveFolder;
    // Comes before anything is loaded, so a folder that cannot be opened ends the run with no
    // league touched.
    if (const auto error = saveFolder.Open(o.saveDir, "vexo-sim-football")) return Fail(*error);
    auto saver = std::make_shared<DataSaver>();
    auto& data = DataContainer::Instance();
    auto& store = FootballDataContainer::Instance();
    // The containers are singletons that outlive this function, so they must not keep the savers
    // or the pointer to the local string table. As a destructor it runs on the early returns too.
    // It is declared after the save folder and therefore runs before the folder object is
    // destroyed.
    struct DropSavers {
        ~DropSavers() {
            DataContainer::Instance().DropTextGenerators();
            DataContainer::Instance().StringProvider = nullptr;
            FootballDataContainer::Instance().RestartGame();
            FootballDataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } dropSavers;

    TableStrings strings;
    // Problems in the text tables are only warnings; the run goes on with what was loaded.
    for (const auto& error : strings.Errors()) std::fprintf(stderr, "vexo-sim: warning: %s\n", error.c_str());
    // The league's calendar dates what it says; a resumed run writes what a straight one writes.
    Platform::FakeClock leagueClock;
    // Declared after the clock it refers to, so it is destroyed first and never points at a dead
    // clock.
    Platform::ScopedClock useLeagueClock(leagueClock);
    // The date from which beginTurn counts the league's days.
    const int64_t firstDayMs = leagueClock.UtcNowMs();
    constexpr int64_t DAY_MS = 86400000;
    VexoEngine engine;
    engine.DataSaver = saver;
    std::shared_ptr<FootballSeason> season;
    try {
        // The scene's configuration assets the football day reads.
        engine.UniversityMetadatas = UniversityMetadatas::Load();
        engine.StadiumData = StadiumData::Load();
        engine.NeverendingData = ConfigAsset::Load<NeverendingData>(STORY_RESOURCE);
        engine.Init(DataContainer::GameType::Football);
        data.StringProvider = &strings;
        season = store.GetSeason();
        // A null season has two meanings. With nothing saved, the run goes on to build a league;
        // with an unreadable file it must stop, because a new league would be saved over it.
        if (!season && store.LastSeasonLoad() == SeasonLoad::Unreadable) {
            // The stored class name tells a save from another kind of game from a damaged football
            // one, so the message can say which it is.
            const auto held = SaveManager::StoredClassName("PREFS_SEASON", DataSaver::SAVE_FOLDER);
            if (held && *held != "FootballSeason")
                return Fail("the save folder holds a " + *held + " (another program's game), not a football season: " +
                            FootballDataContainer::SeasonFile().string() + " (it is left as it is)");
            return Fail("the saved season cannot be read: " + FootballDataContainer::SeasonFile().string() +
                        " (it is left as it is and nothing was saved)");
        }
    } catch (const std::exception& e) {
        return Fail(std::string("cannot open the save: ") + e.what());
    }

    if (season) {
        const auto player = data.GetPlayer();
        // The user's team and the season count are read from the profile, so a season without one
        // cannot be resumed.
        if (!player) return Fail("the save holds a season but no profile: " + o.saveDir);
        std::printf("Resuming the league saved in %s: season %d, day %d\n", o.saveDir.c_str(), player->SeasonsCount, season->CurrentDay);
    } else {
        // The option's seed serves the building of the league; from the first day on, the steps
        // seed from DaySeed.
        Platform::RandomSource::Seed(o.seed);
        try {
            // Commit is reached only when the team, the profile and the season have all been made;
            // an exception on the way skips it.
            SaveBatch batch(saver);
            const auto team = NewUserTeam(o.team);
            auto profile = std::make_shared<PlayerProfile>();
            profile->TeamId = team->Id;
            data.SavePlayer(profile);
            season = FootballGenerator::CreateNewSeason(team, std::make_shared<FootballSeasonConfig>());
            store.SaveSeason(season, true);
            data.SavePlayer();
            batch.Commit();
            // Waits for the new league's files before the first day is played.
            saver->WaitForWrites();
        } catch (const UnknownTeam& e) {
            // This handler has to stand before the one for std::exception, from which UnknownTeam
            // derives; the other way round, a mistyped city would end with the bad-data code.
            std::fprintf(stderr, "vexo-sim: --team: %s\n", e.what());
            return EXIT_BAD_ARGUMENTS;
        } catch (const std::exception& e) {
            return Fail(std::string("cannot build the football league: ") + e.what());
        }
    }

    const auto player = data.GetPlayer();
    const std::string userTeamId = player->TeamId;
    const int firstSeason = player->SeasonsCount;
    // Never below the season the save is in: a save in season 3 run with --seasons 2 still plays
    // season 3 to its end.
    const int lastSeason = std::max(firstSeason, o.seasons);
    int games = 0;
    Checksum runSeasons;
    std::optional<uint64_t> finishedSeasonSum; // the last season's figure, while nothing moved after it
    PlayedDays playedDays;
    // Each season's time and memory go to stderr: stdout stays the same from run to run.
    auto seasonStart = std::chrono::steady_clock::now();
    int seasonGames = 0;
    SeasonLoopSteps steps;
    steps.maxDays = o.days;
    steps.offseasonFirst = true;
    // The steps read the season through the captured variable at each call, so they see the league
    // as it stands then and not as it was when they were set up.
    steps.isOffseason = [&] { return season->IsOffseason; };
    steps.isSeasonComplete = [&] { return season->IsSeasonComplete(); };
    steps.beginTurn = [&] {
        // Sets the league's date from its position alone, so a resumed run gets the same dates.
        // Each season has a slot of 400 days: season 2, calendar day 10 falls 810 days after the
        // start. Dates keep their order between seasons as long as a calendar stays under 400
        // days.
        leagueClock.Set(firstDayMs + (static_cast<int64_t>(player->SeasonsCount) * 400 + CalendarDay(*season)) * DAY_MS);
    };
    steps.offseason = [&] {
        const int year = player->SeasonsCount;
        // The offseason's moves, then spring training's days.
        Platform::RandomSource::Seed(DaySeed(*season, year));
        SaveBatch batch(saver);
        // The user's farm team, when he has one, sees its contracts run out with the league's.
        const auto farm = data.FindMinorTeam<FootballMinorTeam>();
        // The farm team may be null, when the user has none; it is saved below only if it exists.
        // Its changes go into the same batch as the season and the profile.
        season->endOffseason(userTeamId, farm.get(), data.GetPersonaEngine().get(), data.GetPostmanEngine().get(), nullptr);
        if (farm) data.SaveMinorTeam();
        VexoEngine::SaveSeasonAndPlayer(season, true);
        batch.Commit();
        // Read after endOffseason, which makes the moves that are counted here.
        const auto& m = season->OffseasonMoves();
        std::printf("Offseason before season %d: %d retired, %d new free agents, %d signings, %d extensions, %d left the game\n",
                    year, m.Retired, m.NewFreeAgents, m.Signings, m.Extensions, m.LeftTheGame);
        return LoopStep::Between;
    };
    // Reports the finished season, then either ends the run or starts the next one. The report and
    // the checksum come first because both read the standings and rosters that StartNextSeason is
    // about to change.
    steps.seasonEnd = [&] {
        const int year = player->SeasonsCount;
        const auto seasonDays = playedDays.Of(*season);
        PrintSeason(*season, seasonDays, userTeamId, year);
        const uint64_t seasonSum = SeasonChecksum(*season, seasonDays, year);
        std::printf("Season %d checksum: %016llx\n", year, static_cast<unsigned long long>(seasonSum));
        runSeasons.Mix(seasonSum);
        finishedSeasonSum = seasonSum;
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - seasonStart).count();
        const auto [rss, peak] = MemoryKb();
        // A season resumed at its very end may have played no game in this run, hence the guard on
        // the division.
        std::fprintf(stderr, "vexo-sim: season %d took %.0f ms for %d games (%.3f ms a game), memory %ld kB (peak %ld kB)\n", year, ms,
                     seasonGames, seasonGames ? ms / seasonGames : 0.0, rss, peak);
        seasonStart = now;
        seasonGames = 0;
        // Leaves before the next season is started, so the save stays at the completed season and
        // a later run with a higher --seasons can go on from there. The season's figure is kept
        // for RunChecksum.
        if (year >= lastSeason) return LoopStep::Done;
        // The figure and the kept days belong to the old season; left in place, they would give a
        // wrong final checksum if the run stopped during the next one.
        finishedSeasonSum.reset();
        playedDays.Forget();
        // Seeded from the finished season's position, before StartNextSeason changes it.
        Platform::RandomSource::Seed(DaySeed(*season, year));
        SaveBatch batch(saver);
        VexoEngine::StartNextSeason(season, season->getTeamById(userTeamId));
        batch.Commit();
        return LoopStep::Between;
    };
    steps.gameDay = [&] {
        const int year = player->SeasonsCount;
        // Seeded before the prospects are generated and the draft is held, so both come out the
        // same when the day is played from a save.
        Platform::RandomSource::Seed(DaySeed(*season, year));
        SaveBatch batch(saver);
        // Preseason and playoffs have day numbers too; without this test their days could set off
        // a new class or a draft.
        const bool regular = !season->IsPreseason && !season->IsInPlayoffs();
        // A new class of prospects with each regular season; the draft on its day.
        if (regular && season->CurrentDay == 0)
        {
            DraftClass::GenerateDraftClass<FootballDraftClass>(data.GetPersonaEngine().get(), data.GetPostmanEngine().get(),
                                                               season->IsWomenLeague());
            UniversityEngine::GetInstance().SaveListUniversities();
        }
        // HoldDraft runs while the arguments are evaluated, so the line appears once the draft is
        // done.
        if (regular && season->CurrentDay == season->DraftDay() && !season->HasDraftedPlayers)
            std::printf("Draft of season %d: %d picks\n", year, HoldDraft(*season));
        // The id is copied before the day is played, because afterwards the season's current day
        // may be another one. It stays empty on a day with no game day, and then nothing is kept.
        std::string dayId;
        if (const auto day = season->GetCurrentGameDay()) {
            dayId = day->id;
            // Counts the entries of the day's score list, before the games are played.
            games += static_cast<int>(day->GetListGameScores().size());
            seasonGames += static_cast<int>(day->GetListGameScores().size());
        }
        // The exception leaves the step before Commit and before the day is kept.
        if (!VexoEngine::FinishGameDay(season, nullptr, true)) throw std::runtime_error("the day routine failed (see the log)");
        batch.Commit();
        // The day as the routine left it: the season's own copy, which its cache may have
        // read again while the day was played.
        if (const auto played = dayId.empty() ? nullptr : season->GetNullableGameDayById(dayId)) playedDays.Keep(*played);
        return LoopStep::Day;
    };
    // Waits first for the current game's save and then for the saver's remaining writes.
    steps.drain = [&] {
        store.WaitForCurrentGameSave();
        saver->WaitForWrites();
    };
    // Names the season and day at which the league stood when the step threw, and supplies the
    // exit code.
    steps.failed = [&](const std::exception& e) {
        return Fail("season " + std::to_string(player->SeasonsCount) + ", day " + std::to_string(season->CurrentDay) +
                    " could not be played or saved: " + e.what());
    };
    const auto end = RunSeasonLoop(steps);
    // A set exit code ends the run at once, without the summary or the checksum.
    if (end.exitCode) return *end.exitCode;
    const int days = end.days;
    std::printf("Football: %zu teams, %d games in %d days, seed %llu\n", season->ListTeams.size(), games, days,
                static_cast<unsigned long long>(o.seed));
    // True when the run ended before the last season asked for was complete, for instance at the
    // --days limit. The hint to resume is given only when a save folder was named.
    if (!season->IsSeasonComplete() || player->SeasonsCount < lastSeason)
        std::printf("Stopped at season %d, day %d%s\n", player->SeasonsCount, season->CurrentDay,
                    o.saveDir.empty() ? "" : " (saved; run again to resume)");
    // If the last season was finished, its figure is handed over ready-made; otherwise it is empty
    // and RunChecksum works it out from the season as it stands.
    std::printf("Checksum: %016llx\n", static_cast<unsigned long long>(RunChecksum(*season, playedDays, player->SeasonsCount, finishedSeasonSum)));
    return EXIT_DONE;
}

} // namespace

// The options object is shared with the command's lambda and so lives until the run. The --days
// option starts at 1, so no limit, which is 0, is had by leaving the option out.
void RegisterFootballSeason(Commands& commands) {
    auto options = std::make_shared<FootballSeasonOptions>();
    commands
        .Add("football", "season", "Plays a generated league through the facade day by day, season after season",
             [options] { return RunFootballSeason(*options); })
        .Seed(options->seed)
        .Option("--seasons", options->seasons, 1, 100, "Plays this many seasons (the offseason between them)")
        .Option("--save", options->saveDir, "Host data folder: the league is saved there after every day and resumed from it")
        .Option("--days", options->days, 1, 100000, "Plays at most this many days, then stops")
        .Option("--team", options->team, "The user's team: a city of the team catalogue");
}

} // namespace VexoSim
