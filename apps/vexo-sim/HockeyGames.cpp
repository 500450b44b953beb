/*
 * Registers the "hockey games" command and plays it: a league with generated players goes through
 * a schedule of games and ends as averages, standings and a checksum. RunHockeyGames seeds the
 * random source, builds the clubs and hands each finished game to Tally, which adds it to one
 * Totals and to a map of Rows keyed by club id. The report at the end reads those two and the club
 * list. With commentary the first game runs through PlayWithCommentary, which returns its action
 * count just as PlayToEnd does, so Tally treats it like the rest.
 */
#include "HockeyGames.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/game/HockeyGameConsts.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/text/HockeyClubs.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

#include "SimLeague.h"
#include "SimReport.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

// The clubs of the authored list, with generated players.
std::vector<std::shared_ptr<HockeyTeam>> MakeLeague() {
    const auto clubs = HockeyClubs::Load();
    const auto& names = PlayerFamilyNames();
    std::vector<TeamIdentity> identities;
    for (const auto& club : clubs->ListClubs) identities.push_back({club->City, club->Name, club->Color});
    // A game needs two clubs, so a list of none or one stops here, before a player is generated.
    if (identities.size() < 2) throw std::runtime_error("the club list names fewer than two clubs");
    return BuildLeague<HockeyTeam>(identities, [&](HockeyTeam& team, int) { team.GenerateTeam(names, {}); });
}

// One club's line in the standings. A game adds one to exactly one of wins, losses and
// overtimeLosses, so their sum is the number of games the club has played.
struct Row {
    int wins = 0, losses = 0, overtimeLosses = 0, goalsFor = 0, goalsAgainst = 0;
    // Two points for a win and one for a loss in overtime: 50 wins, 20 losses and 12 overtime
    // losses make 112.
    int Points() const { return 2 * wins + overtimeLosses; }
};

// Sums over both sides of the games played. Most are doubles so that the report divides without
// cutting off fractions: 7 goals in 2 team-games print as 3.50, not 3.
struct Totals {
    double goals = 0, shots = 0, saves = 0, shotsAgainst = 0, assists = 0, hits = 0, blocks = 0;
    double penaltySeconds = 0, faceoffWins = 0, faceoffLosses = 0, powerPlays = 0, powerPlayGoals = 0;
    double homeFaceoffWins = 0, homeWins = 0;
    int overtimeGames = 0, maxOvertimePeriods = 0;
    int64_t actions = 0;
    Checksum checksum;
};

// To be called once for a finished game, since nothing here notices a repeat. What is mixed into
// the checksum is part of its meaning: adding or dropping a value changes the result printed for
// the same seed.
void Tally(const HockeyGame& game, int64_t actions, Totals& t, std::map<std::string, Row>& rows) {
    t.actions += actions;
    t.goals += game.HomeTeamScore + game.VisitorTeamScore;
    t.powerPlays += game.homePowerPlays + game.visitorPowerPlays;
    t.powerPlayGoals += game.homePowerPlayGoals + game.visitorPowerPlayGoals;
    if (game.WentToOvertime) ++t.overtimeGames;
    t.maxOvertimePeriods = std::max(t.maxOvertimePeriods, game.overtimePeriods);
    if (game.HomeTeamScore > game.VisitorTeamScore) ++t.homeWins;
    t.checksum.Mix(static_cast<uint64_t>(game.HomeTeamScore));
    t.checksum.Mix(static_cast<uint64_t>(game.VisitorTeamScore));
    t.checksum.Mix(static_cast<uint64_t>(actions));
    for (bool home : {true, false})
        for (const auto& [id, s] : game.GetTeamGameStats(home)) {
            t.shots += s->ShotsMade;
            t.saves += s->Saves;
            t.shotsAgainst += s->ShotsAgainst;
            t.assists += s->Assists;
            t.hits += s->Hits;
            t.blocks += s->Blocks;
            // Summed as seconds. The report divides by 60, so 120 seconds in one team-game print
            // as 2.00 minutes.
            t.penaltySeconds += s->Penalties;
            t.faceoffWins += s->FaceoffWins;
            t.faceoffLosses += s->FaceoffLosses;
            if (home) t.homeFaceoffWins += s->FaceoffWins;
            // The shift binds tighter than the xor, so GameSuccess lands in the upper 32 bits and
            // ShotsMade in the lower ones: 3 and 5 give 3 * 2^32 + 5 = 12884901893.
            t.checksum.Mix(static_cast<uint64_t>(s->GameSuccess) << 32 ^ static_cast<uint64_t>(s->ShotsMade));
        }
    // A club's first game creates its row with zeros. Holding both references is sound because
    // inserting into a std::map leaves references to its other entries valid; a container that
    // moves its elements would break the first one.
    Row& home = rows[game.HomeTeam->Id];
    Row& visitor = rows[game.VisitorTeam->Id];
    home.goalsFor += game.HomeTeamScore;
    home.goalsAgainst += game.VisitorTeamScore;
    visitor.goalsFor += game.VisitorTeamScore;
    visitor.goalsAgainst += game.HomeTeamScore;
    // There is no case for a draw: a level score would count for the visitors, so this relies on
    // the game having been played to a decision.
    const bool homeWon = game.HomeTeamScore > game.VisitorTeamScore;
    Row& winner = homeWon ? home : visitor;
    Row& loser = homeWon ? visitor : home;
    ++winner.wins;
    ++(game.WentToOvertime ? loser.overtimeLosses : loser.losses);
}

std::string Clock(const HockeyGame& g) {
    // The clock after the action: the period and the minutes and seconds played in it.
    char text[32];
    // A null period selects the numbered form: period 2 with 754 seconds played reads "P2 12:34".
    // From OVERTIME_QUARTER on the number is dropped, and further overtimes all read "OT".
    const char* period = g.CurrentQuarter >= HockeyGame::OVERTIME_QUARTER ? "OT" : nullptr;
    if (period) std::snprintf(text, sizeof text, "OT %02d:%02d", g.secondsPlayed / 60, g.secondsPlayed % 60);
    else std::snprintf(text, sizeof text, "P%d %02d:%02d", g.CurrentQuarter, g.secondsPlayed / 60, g.secondsPlayed % 60);
    return text;
}

// What each player of one side has scored and set up so far.
struct Points {
    int goals = 0;
    int assists = 0;
};
// Copies the plain numbers, so the snapshot stays as it was while the game goes on updating its
// box score. Entries without stats are left out.
std::map<std::string, Points> PointsOf(const HockeyGame::StatsMap& stats) {
    std::map<std::string, Points> points;
    for (const auto& [id, s] : stats)
        if (s) points[id] = {s->Goals, s->Assists};
    return points;
}

// The goal of the action just played, read from the box score it was booked in: the scorer and
// the assisting players. (The game's last action is not it: the rules leave that on an earlier
// block or save while the scoring side still trails.)
std::string GoalLine(const HockeyTeam& team, const std::map<std::string, Points>& before,
                     const HockeyGame::StatsMap& after) {
    // The scorer is found by comparison: a player with 1 goal before the action and 2 after it
    // scored. The assisting players are found the same way, in the order of the stats map, which
    // need not be the order of the passes.
    std::string scorer;
    std::vector<std::string> assists;
    // Falls back to the id when the roster has no such player, so the line still names somebody.
    const auto nameOf = [&team](const std::string& id) {
        const auto player = team.GetHockeyPlayerById(id);
        return PlainText(player ? player->Name : id);
    };
    for (const auto& [id, s] : after) {
        if (!s) continue;
        const auto it = before.find(id);
        // A player missing from the snapshot counts from zero, so a first goal or assist is
        // noticed too.
        const Points was = it == before.end() ? Points{} : it->second;
        if (s->Goals > was.goals) scorer = nameOf(id);
        if (s->Assists > was.assists) assists.push_back(nameOf(id));
    }
    std::string line = "GOAL by " + scorer;
    if (assists.empty()) return line + " (unassisted)";
    // One helper gives "(assist A)", two give "(assists A, B)".
    line += " (assist" + std::string(assists.size() > 1 ? "s " : " ");
    for (size_t i = 0; i < assists.size(); ++i) line += (i > 0 ? ", " : "") + assists[i];
    return line + ")";
}

// The first game's play-by-play: goals (scorer and assists), blocks, penalties and the period ends.
int64_t PlayWithCommentary(HockeyGame& game) {
    std::cout << game.HomeTeam->teamCompleteName() << " host " << game.VisitorTeam->getTeamCompleteName(true) << "\n";
    // The callback plays the action itself. What it compares has to be read before PlayNextAction,
    // because the game object is changed in place and keeps no earlier values for it.
    const int64_t steps = PlayToEnd(game, [](HockeyGame& g) {
        const int homeGoals = g.HomeTeamScore;
        const int visitorGoals = g.VisitorTeamScore;
        const auto homeBefore = PointsOf(g.GetTeamGameStats(true));
        const auto visitorBefore = PointsOf(g.GetTeamGameStats(false));
        const int quarter = g.CurrentQuarter;
        const size_t homeBox = g.ListHomeTeamPenalizedPlayers.size();
        const size_t visitorBox = g.ListVisitorTeamPenalizedPlayers.size();
        const std::string text = g.PlayNextAction();
        const bool homeScored = g.HomeTeamScore > homeGoals;
        // A goal comes before a block, so one action prints at most one of the two lines. The
        // rfind call with position 0 is a test for "starts with".
        if (homeScored || g.VisitorTeamScore > visitorGoals) {
            const auto& team = homeScored ? g.HomeTeam : g.VisitorTeam;
            std::cout << Clock(g) << "  " << team->Name << " "
                      << GoalLine(*team, homeScored ? homeBefore : visitorBefore, g.GetTeamGameStats(homeScored)) << "  "
                      << g.HomeTeamScore << "-" << g.VisitorTeamScore << "\n";
        } else if (text.rfind(HockeyGame::BLOCK_TEXT, 0) == 0)
            std::cout << Clock(g) << "  " << PlainText(text) << "\n";
        // A penalty: the side whose box filled; both at once is four on four.
        const bool homePenalized = g.ListHomeTeamPenalizedPlayers.size() > homeBox;
        const bool visitorPenalized = g.ListVisitorTeamPenalizedPlayers.size() > visitorBox;
        for (bool home : {true, false}) {
            if (!(home ? homePenalized : visitorPenalized)) continue;
            const auto& team = home ? g.HomeTeam : g.VisitorTeam;
            const auto& box = home ? g.ListHomeTeamPenalizedPlayers : g.ListVisitorTeamPenalizedPlayers;
            const auto& times = home ? g.homeTeamMapPenalizedPlayersIdAndTime : g.visitorTeamMapPenalizedPlayersIdAndTime;
            // The guard above has seen this box grow, so it is not empty and back() is valid. The
            // last entry is taken to be the player just sent off.
            const auto player = team->GetHockeyPlayerById(box.back());
            // One action's duration is added back to the time held for the player, then 59 rounds
            // the sum up to whole minutes: 120 seconds give 179 / 60 = 2, and 121 give 3.
            std::cout << Clock(g) << "  penalty to " << PlainText(player ? player->Name : box.back()) << " ("
                      << team->Name << "), " << Counted((times.at(box.back()) + HockeyGameConsts::ACTION_DURATION + 59) / 60, "minute[s]") << "\n";
        }
        // With a new penalty on each side neither gains a man from this action, so nothing is
        // announced.
        if (homePenalized != visitorPenalized)
            std::cout << Clock(g) << "  " << (homePenalized ? g.VisitorTeam : g.HomeTeam)->Name << " on the power play\n";
        // The period number saved before the action names the one that ended, as the game already
        // stands in the next. The last period is left to the "Final" line.
        if (g.CurrentQuarter != quarter && !g.IsFinished)
            std::cout << "-- end of " << (quarter >= HockeyGame::OVERTIME_QUARTER ? std::string("overtime period")
                                                                                  : "period " + std::to_string(quarter))
                      << ": " << g.HomeTeamScore << "-" << g.VisitorTeamScore << "\n";
    });
    std::cout << "Final" << (game.WentToOvertime ? " (OT)" : "") << ": " << game.HomeTeam->Name << " "
              << game.HomeTeamScore << ", " << game.VisitorTeam->Name << " " << game.VisitorTeamScore << "\n\n";
    return steps;
}

int RunHockeyGames(const GamesOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    // Has to come before the clubs are built, so that their generated players depend on the seed
    // as well as the games.
    Platform::RandomSource::Seed(o.seed);
    const auto teams = LeagueOrReport("hockey", MakeLeague);
    if (teams.empty()) return EXIT_BAD_DATA;
    Progress progress(o.count);
    Totals t;
    std::map<std::string, Row> rows;
    PlaySchedule(teams, o.count, [&](const auto& home, const auto& visitor, int g) {
        // The game object lasts for one fixture, while the clubs are shared and carry their state
        // on to their next one.
        HockeyGame game(home, visitor);
        const int64_t actions = g == 0 && o.commentary ? PlayWithCommentary(game) : PlayToEnd(game);
        Tally(game, actions, t, rows);
        // After a game each club lines up again by rating and energy, as the league's do.
        home->OrganizePositions(true, false);
        visitor->OrganizePositions(true, false);
        progress.Done(g + 1);
    });
    using Platform::Ratio;
    // Each game counts for two clubs: 60 goals in 10 games are 60 / 20 = 3.00 per team-game.
    const double teamGames = 2.0 * o.count;
    std::printf("Hockey: %s, %zu clubs, seed %llu\n", Counted(o.count, "game[s]").c_str(), teams.size(),
                static_cast<unsigned long long>(o.seed));
    std::printf("Per team per game:\n");
    std::printf("  goals            %5.2f\n", t.goals / teamGames);
    std::printf("  assists          %5.2f\n", t.assists / teamGames);
    std::printf("  shots on goal    %5.2f  (shooting %.1f%%)\n", t.shots / teamGames, 100 * Ratio(t.goals, t.shots));
    std::printf("  save percentage  %.3f\n", Ratio(t.saves, t.shotsAgainst));
    std::printf("  power plays      %5.2f  (goals %.2f, %.1f%% converted)\n", t.powerPlays / teamGames,
                t.powerPlayGoals / teamGames, 100 * Ratio(t.powerPlayGoals, t.powerPlays));
    std::printf("  penalty minutes  %5.2f\n", t.penaltySeconds / 60 / teamGames);
    std::printf("  hits             %5.2f\n", t.hits / teamGames);
    std::printf("  blocks           %5.2f\n", t.blocks / teamGames);
    std::printf("  faceoffs won     %5.2f\n", t.faceoffWins / teamGames);
    // Divided by games, not team-games: the wins of both sides together are the faceoffs held.
    std::printf("Faceoffs per game: %.2f, home share %.1f%%\n", Ratio(t.faceoffWins, o.count),
                100 * Ratio(t.homeFaceoffWins, t.faceoffWins));
    std::printf("Home wins: %.1f%%\n", 100 * Ratio(t.homeWins, o.count));
    std::printf("Overtime games: %d (%.1f%%), longest %s; shoot-outs: none (sudden death decides)\n",
                t.overtimeGames, 100 * Ratio(t.overtimeGames, o.count), Counted(t.maxOvertimePeriods, "overtime period[s]").c_str());
    std::printf("Actions per game: %.1f\n", Ratio(static_cast<double>(t.actions), o.count));

    std::vector<std::shared_ptr<HockeyTeam>> table;
    // A short run may leave clubs without a game. The lookup uses count because operator[] would
    // create an empty row for them.
    for (const auto& team : teams)
        if (rows.count(team->Id)) table.push_back(team);
    // Points alone decide the order. The sort is stable, so clubs level on points stay in league
    // order and the table comes out the same each time.
    std::stable_sort(table.begin(), table.end(), [&](const auto& a, const auto& b) { return rows[a->Id].Points() > rows[b->Id].Points(); });
    std::printf("Standings (W-L-OTL, points, goals for-against):\n");
    for (const auto& team : table) {
        const Row& r = rows[team->Id];
        std::printf("  %-30s %3d-%3d-%2d  %3d  %4d-%4d\n", (team->City + " " + team->Name).c_str(), r.wins, r.losses,
                    r.overtimeLosses, r.Points(), r.goalsFor, r.goalsAgainst);
    }
    std::printf("Checksum: %s\n", t.checksum.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

// The handler captures the shared pointer by value, which keeps the options alive after this
// function returns, until the command runs and reads them.
void RegisterHockey(Commands& commands) {
    auto options = std::make_shared<GamesOptions>();
    commands
        .Add("hockey", "games", "Plays the authored clubs' league and sums it up per team and game",
             [options] { return RunHockeyGames(*options); })
        .Count(options->count)
        .Seed(options->seed)
        .Flag("--commentary", options->commentary, "Prints the first game's play-by-play: goals with their scorer and assists, blocks, penalties");
}

} // namespace VexoSim
