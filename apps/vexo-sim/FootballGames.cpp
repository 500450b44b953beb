/*
 * Plays a run of football games between generated teams and prints averages per team and game with
 * a checksum. One Totals object gathers the figures by three paths: the Observer counts some
 * events as the game reports them, the snap loop judges third downs, and Tally reads the rest from
 * the finished game. The random source is seeded before the league is built, and teams take what
 * they learnt into their next game, so the order of games is part of the result. With commentary
 * on, the Observer also passes the first game's events to a text engine and prints its lines.
 */
#include "FootballGames.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/text/FootballFieldPersonaEngine.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

#include "SimLeague.h"
#include "SimReport.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

constexpr int LEAGUE_TEAMS = 32;

// Sums over both teams of all games played. The counts are doubles so that the report's divisions
// keep their fraction: 7 touchdowns in 2 games are 7 / 4 = 1.75 per team and game.
struct Totals {
    double points = 0, passAttempts = 0, completions = 0, passYards = 0, rushes = 0, rushYards = 0;
    double touchdowns = 0, interceptions = 0, fumbles = 0, sacks = 0, fieldGoals = 0, fieldGoalAttempts = 0;
    double punts = 0, thirdDowns = 0, thirdDownConversions = 0, snaps = 0;
    int overtimeGames = 0;
    // Mixed in Tally from each game's scores, snap count and team counters; the player records and
    // the Observer's own counts do not enter it.
    Checksum checksum;
};

// Counts the events the game reports, and with a commentary engine prints its lines as they come.
class Observer : public IFootballOnFieldPersonaEngine {
public:
    // Keeps a reference and a plain pointer, so the totals and the commentary engine must outlive
    // the observer. A null commentary leaves it counting without printing.
    Observer(Totals& totals, FootballFieldPersonaEngine* commentary) : t(totals), lines(commentary) {}

    // Nothing to do: RunFootballGames initialises the commentary engine itself before it makes the
    // observer.
    void Init() override {}
    void onTurnChange(const TeamPtr& team) override { Say([&](auto& e) { e.onTurnChange(team); }); }
    // The count stands outside Say, so punts are added in the games that print nothing too.
    void onPunt(int32_t distance) override {
        ++t.punts;
        Say([&](auto& e) { e.onPunt(distance); });
    }
    // A missed kick counts as an attempt as well, so the goals made cannot exceed the attempts.
    void onFieldGoal(const PlayerPtr& kicker, bool success, int32_t distance) override {
        ++t.fieldGoalAttempts;
        if (success) ++t.fieldGoals;
        Say([&](auto& e) { e.onFieldGoal(kicker, success, distance); });
    }
    // Printed but not counted: Tally takes sacks from the player records, and a count here would
    // double them.
    void onSack(const PlayerPtr& qb, const std::vector<PlayerPtr>& sackers) override {
        Say([&](auto& e) { e.onSack(qb, sackers); });
    }
    void onPassFailed(const PlayerPtr& qb, const StrategyPtr& o, const StrategyPtr& d) override {
        Say([&](auto& e) { e.onPassFailed(qb, o, d); });
    }
    void onPassSuccessful(const PlayerPtr& qb, const PlayerPtr& r, int32_t y, const StrategyPtr& o,
                          const StrategyPtr& d) override {
        Say([&](auto& e) { e.onPassSuccessful(qb, r, y, o, d); });
    }
    void onPassAndRush(const PlayerPtr& qb, const PlayerPtr& r, int32_t y, int32_t run, const StrategyPtr& o,
                       const StrategyPtr& d) override {
        Say([&](auto& e) { e.onPassAndRush(qb, r, y, run, o, d); });
    }
    // Not counted here for the same reason as sacks: Tally adds the players' interceptions.
    void onInterception(const PlayerPtr& qb, const PlayerPtr& d) override {
        Say([&](auto& e) { e.onInterception(qb, d); });
    }
    void onReceptionFailed(const PlayerPtr& qb, const PlayerPtr& r, const StrategyPtr& o, const StrategyPtr& d) override {
        Say([&](auto& e) { e.onReceptionFailed(qb, r, o, d); });
    }
    void onRushFailed(const PlayerPtr& qb, const PlayerPtr& r, int32_t y, const StrategyPtr& o,
                      const StrategyPtr& d) override {
        Say([&](auto& e) { e.onRushFailed(qb, r, y, o, d); });
    }
    void onRunningPlay(const PlayerPtr& qb, const PlayerPtr& r, int32_t y, const StrategyPtr& o,
                       const StrategyPtr& d) override {
        Say([&](auto& e) { e.onRunningPlay(qb, r, y, o, d); });
    }
    // The report's touchdowns come from this event alone; Tally adds none.
    void onTouchdown(const TeamPtr& team) override {
        ++t.touchdowns;
        Say([&](auto& e) { e.onTouchdown(team); });
    }
    void onTurnover(const TeamPtr& team) override { Say([&](auto& e) { e.onTurnover(team); }); }
    void OnTrainingBonusEarned(const PlayerPtr&, int32_t) override {} // not a line worth printing here
    void onFumble(const PlayerPtr& qb, const PlayerPtr& d) override {
        ++t.fumbles;
        Say([&](auto& e) { e.onFumble(qb, d); });
    }
    // Empty because Say prints each event's lines at once and keeps no message for later.
    std::string GetMessageToDisplay() override { return {}; }
    void OnPlayCountered() override { Say([](auto& e) { e.OnPlayCountered(); }); }
    void Clear() override {}

    bool printing = false;

private:
    // Hands one event to the commentary engine and prints what it wrote. The engine is cleared
    // first, since its message list would otherwise still hold the previous event's lines and
    // print them again.
    template <class Event>
    void Say(Event event) {
        if (!printing || !lines) return;
        lines->Clear();
        event(*lines);
        for (const auto& line : lines->GetListMessages()) std::cout << "  " << PlainText(line) << "\n";
    }

    Totals& t;
    FootballFieldPersonaEngine* lines;
};

// Called after the random source is seeded, so that what is drawn while the teams are generated
// follows from the seed.
std::vector<std::shared_ptr<FootballTeam>> MakeLeague() {
    const auto& names = PlayerFamilyNames();
    return BuildLeague<FootballTeam>(InventedTeams(LEAGUE_TEAMS, "Eleven", "green"),
                                     [&](FootballTeam& team, int) { team.GenerateTeam(names, nullptr, true); });
}

// The map's find gives a pointer, null for a missing key. A counter the game never touched
// therefore reads as 0.
int32_t Counter(const FootballGame::CounterMap& map, int key) {
    const int32_t* value = map.find(key);
    return value ? *value : 0;
}

// Must run once for each game, after its last snap: it adds to running sums, so a second call
// would count the game twice.
void Tally(const FootballGame& game, Totals& t) {
    t.points += game.homeTeamScore + game.visitorTeamScore;
    t.snaps += game.snapsPlayed;
    if (game.isOvertime) ++t.overtimeGames;
    t.checksum.Mix(static_cast<uint64_t>(game.homeTeamScore));
    t.checksum.Mix(static_cast<uint64_t>(game.visitorTeamScore));
    t.checksum.Mix(static_cast<uint64_t>(game.snapsPlayed));
    for (const auto* stats : {&game.homeTeamStats, &game.visitorTeamStats}) {
        t.passAttempts += Counter(*stats, FootballGame::GAME_STAT_PASSING_PLAYS);
        t.passYards += Counter(*stats, FootballGame::GAME_STAT_PASSING_YARDS);
        t.rushes += Counter(*stats, FootballGame::GAME_STAT_RUSHING_PLAYS);
        t.rushYards += Counter(*stats, FootballGame::GAME_STAT_RUSHING_YARDS);
        // The values are mixed without their keys, in the map's own order. A negative count is
        // sign-extended, so -3 yards goes in as 2^64 - 3 and stays distinct from 3.
        for (const auto& [key, value] : *stats) t.checksum.Mix(static_cast<uint64_t>(static_cast<int64_t>(value)));
    }
    for (const auto* map : {&game.MapHomePlayerAndStats, &game.MapVisitorPlayerAndStats})
        for (const auto& [id, s] : *map) {
            t.completions += s->PassingMade;
            t.sacks += s->Sacks;
            t.interceptions += s->Interceptions;
        }
}

int RunFootballGames(const GamesOptions& o) {
    Platform::RandomSource::Seed(o.seed);
    auto& store = FootballDataContainer::Instance();
    const FootballGameStrategies& book = store.GetGameStrategies();
    FootballFieldPersonaEngine commentary;
    if (o.commentary) commentary.Init(); // the authored lines, or the built-in ones with a logged reason
    Progress progress(o.count);
    Totals t;
    Observer observer(t, o.commentary ? &commentary : nullptr);
    const auto teams = LeagueOrReport("football", MakeLeague);
    // The run stops here with the bad-data code, before any game is scheduled.
    if (teams.empty()) return EXIT_BAD_DATA;
    // The teams learn from game to game, as in a season.
    PlaySchedule(teams, o.count, [&](const auto& home, const auto& visitor, int g) {
        FootballGame game(home, visitor);
        // Set anew for each game, so printing goes off again from the second game on.
        observer.printing = o.commentary && g == 0;
        if (observer.printing) std::cout << home->City << " at home to " << visitor->City << "\n";
        PlayToEnd(game, [&](FootballGame& played) {
            // The side in possession and the down are noted before the snap, because PlayNextSnap
            // moves both and the conversion test compares before with after.
            const int turn = played.currentTurn;
            // driveNumber counts from 0, so 2 is third down; the printed line adds 1 for the
            // reader.
            const bool thirdDown = played.driveNumber == 2;
            const GameDriveResult result = played.PlayNextSnap(&observer, book);
            // A punt or a field goal try on third down is left out of the attempts, as the offence
            // did not play for the line.
            if (thirdDown && result.actionType != GameDriveResult::TYPE_PUNT && result.actionType != GameDriveResult::TYPE_FG) {
                ++t.thirdDowns;
                // Converted means a touchdown, or the same side still in possession with the down
                // back at 0. On third and 4 a gain of 6 takes driveNumber from 2 to 0 and counts;
                // an interception changes currentTurn and does not.
                if (result.isTouchDown || (played.currentTurn == turn && played.driveNumber == 0)) ++t.thirdDownConversions;
            }
            if (observer.printing && result.actionType != GameDriveResult::TYPE_PUNT)
                std::cout << "Q" << played.currentQuarter << "  " << played.homeTeamScore << "-" << played.visitorTeamScore
                          << "  down " << played.driveNumber + 1 << ", " << played.driveDistance << " to go, "
                          << played.distanceToGoal << " from goal\n";
        });
        if (observer.printing)
            std::cout << "Final: " << home->City << " " << game.homeTeamScore << ", " << visitor->City << " "
                      << game.visitorTeamScore << "\n\n";
        Tally(game, t);
        // The teams are shared with the league list, so what they learn here is in force when the
        // schedule next picks them.
        home->UpdateTeamStrategy(game.HomeStrategiesResults);
        visitor->UpdateTeamStrategy(game.VisitorStrategiesResults);
        progress.Done(g + 1);
    });
    // Each game is two team-games: 500 games with 22000 points give 22000 / 1000 = 22.0 per team
    // and 44.0 for both.
    const double teamGames = 2.0 * o.count;
    auto pct = [](double part, double whole) { return 100.0 * Platform::Ratio(part, whole); };
    auto per = [&](double value) { return value / teamGames; };
    std::printf("Football: %s, seed %llu, %d generated teams\n", Counted(o.count, "game[s]").c_str(), static_cast<unsigned long long>(o.seed),
                LEAGUE_TEAMS);
    std::printf("Per team per game:\n");
    std::printf("  points            %6.1f   (both teams %.1f)\n", per(t.points), t.points / o.count);
    std::printf("  passing yards     %6.1f\n", per(t.passYards));
    std::printf("  completions       %6.1f / %5.1f attempts  (%.1f%%)\n", per(t.completions), per(t.passAttempts),
                pct(t.completions, t.passAttempts));
    std::printf("  rushing yards     %6.1f   on %.1f carries  (%.2f a carry)\n", per(t.rushYards), per(t.rushes),
                Platform::Ratio(t.rushYards, t.rushes));
    std::printf("  touchdowns        %6.2f\n", per(t.touchdowns));
    std::printf("  interceptions     %6.2f\n", per(t.interceptions));
    std::printf("  fumbles lost      %6.2f\n", per(t.fumbles));
    std::printf("  sacks             %6.2f\n", per(t.sacks));
    std::printf("  field goals       %6.2f / %4.2f attempted  (%.1f%%)\n", per(t.fieldGoals), per(t.fieldGoalAttempts),
                pct(t.fieldGoals, t.fieldGoalAttempts));
    std::printf("  punts             %6.2f\n", per(t.punts));
    std::printf("  third downs       %6.1f%% converted  (%.1f a game)\n", pct(t.thirdDownConversions, t.thirdDowns),
                per(t.thirdDowns));
    std::printf("Snaps per game: %.1f\n", t.snaps / o.count);
    std::printf("Overtime games: %d (%.1f%%)\n", t.overtimeGames, pct(t.overtimeGames, o.count));
    std::printf("Checksum: %s\n", t.checksum.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

// The command's lambda holds its own shared pointer to the options, which keeps the bound fields
// alive after this function returns and until the command runs.
void RegisterFootball(Commands& commands) {
    auto options = std::make_shared<GamesOptions>();
    commands
        .Add("football", "games", "Plays a generated league's games and sums them up per team and game",
             [options] { return RunFootballGames(*options); })
        .Count(options->count)
        .Seed(options->seed)
        .Flag("--commentary", options->commentary, "Prints the first game's play-by-play");
}

} // namespace VexoSim
