/*
 * Plays a run of matches between generated clubs and prints averages, result shares and a
 * checksum. RunSoccerGames seeds the random source, builds the league, and for each scheduled
 * match plays it to the end, turns it into a score and has Tally add that to one Totals. The
 * printed figures are worked out from those sums after the last match, so no match is kept. The
 * checksum depends on the order of the matches and of the values mixed in, so changing either
 * changes it for the same seed.
 */
#include "SoccerGames.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

#include "SimLeague.h"
#include "SimReport.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

constexpr int LEAGUE_TEAMS = 20;

struct Totals {
    double goals = 0, shots = 0, onTarget = 0, xg = 0, passes = 0, completed = 0, fouls = 0, yellows = 0, reds = 0, sentOff = 0;
    double homePossession = 0, actions = 0;
    int draws = 0, homeWins = 0, awayWins = 0, maxGoals = 0;
    Checksum checksum;
};

std::vector<std::shared_ptr<SoccerTeam>> MakeLeague() {
    // The index i runs from 0 to 19, so the strength passed to GenerateTeam goes from 55 for T1 to
    // 74 for T20.
    const auto& names = PlayerFamilyNames();
    // Clubs from the weaker to the stronger end of a league.
    return BuildLeague<SoccerTeam>(InventedTeams(LEAGUE_TEAMS, "Club", "red"),
                                   [&](SoccerTeam& team, int i) { team.GenerateTeam(names, 55 + i); });
}

// Adds one finished match to the run's sums and mixes its whole-number figures into the checksum.
void Tally(const SoccerGameScore& score, Totals& t) {
    const int home = score.FinalHomeTeamScore, visitor = score.FinalVisitorTeamScore;
    t.goals += home + visitor;
    t.maxGoals = std::max(t.maxGoals, home + visitor);
    if (home == visitor) ++t.draws;
    else if (home > visitor) ++t.homeWins;
    else ++t.awayWins;
    // The final score goes in first, home before visitor, so a 2-1 and a 1-2 give different sums.
    t.checksum.Mix(static_cast<uint64_t>(home));
    t.checksum.Mix(static_cast<uint64_t>(visitor));
    for (bool side : {true, false}) {
        t.shots += score.GetShotsCount(side);
        t.onTarget += score.GetShotsOnGoal(side);
        t.xg += score.GetXg(side);
        t.passes += score.GetPassesAttempted(side);
        t.completed += score.GetPassesCompleted(side);
        t.fouls += score.GetFouls(side);
        t.yellows += score.GetYellowCards(side);
        t.reds += score.GetRedCards(side);
        // A booked player's later fouls add red cards of their own: the players sent off are fewer.
        for (const auto& [id, s] : score.GetTeamStats(side)) t.sentOff += s->HasRedCard();
        // These seven counts are mixed in for each side in this fixed order; expected goals are
        // summed above but left out of the checksum.
        for (int value : {score.GetShotsCount(side), score.GetShotsOnGoal(side), score.GetPassesAttempted(side),
                          score.GetPassesCompleted(side), score.GetFouls(side), score.GetCards(side), score.GetStopsCount(side)})
            t.checksum.Mix(static_cast<uint64_t>(value));
    }
}

int RunSoccerGames(const GamesOptions& o) {
    // Seeded before the league is built, because generating the rosters draws from the same source
    // as the matches do.
    Platform::RandomSource::Seed(o.seed);
    Progress progress(o.count);
    Totals t;
    const auto teams = LeagueOrReport("soccer", MakeLeague);
    // LeagueOrReport has already printed the reason, so only the exit code is left to give.
    if (teams.empty()) return EXIT_BAD_DATA;
    PlaySchedule(teams, o.count, [&](const auto& home, const auto& visitor, int g) {
        SoccerGame game(home, visitor);
        game.GameConfig = std::make_shared<SoccerGameConfig>();
        const bool printing = o.commentary && g == 0;
        if (printing) std::cout << home->City << " at home to " << visitor->City << "\n";
        int homeActions = 0;
        const int64_t steps = PlayToEnd(game, [&](SoccerGame& played) {
            // Read before the action is played, since the action may give the ball away: it counts
            // for the side that had the ball when it began.
            if (played.IsBallAtHomeTeam) ++homeActions;
            played.PlayNextAction();
            // The commentary of the first match is the only thing printed below; the counting
            // above has to happen for every match.
            if (!printing) return;
            if (!played.MessageToDisplay.empty())
                std::cout << "  " << played.GameProgress() << "'  " << PlainText(played.MessageToDisplay) << "\n";
            else if (!played.LastLoopGoalPlayerId.empty())
                std::cout << "  " << played.GameProgress() << "'  Goal! " << played.HomeScore << "-" << played.VisitorScore << "\n";
        });
        if (printing)
            std::cout << "Final: " << home->City << " " << game.HomeScore << ", " << visitor->City << " " << game.VisitorScore << "\n\n";
        t.actions += static_cast<double>(steps);
        // Each match adds its own share, so a long match weighs no more than a short one: shares
        // of 0.60 and 0.50 average to 55% at the end.
        t.homePossession += Platform::Ratio(homeActions, static_cast<double>(steps));
        t.checksum.Mix(static_cast<uint64_t>(steps));
        SoccerGameScore score;
        score.InitFromGame(&game);
        Tally(score, t);
        // Games are numbered from 0, so g + 1 is the number finished and reaches the count on the
        // last one.
        progress.Done(g + 1);
    });
    // Two teams play in each match, so 27 goals in 10 matches are 27 / 20 = 1.35 per team and 2.70
    // for both together.
    const double teamGames = 2.0 * o.count;
    auto pct = [](double part, double whole) { return 100.0 * Platform::Ratio(part, whole); };
    auto per = [&](double value) { return value / teamGames; };
    std::printf("Soccer: %s, seed %llu, %d generated clubs\n", Counted(o.count, "match[es]").c_str(), static_cast<unsigned long long>(o.seed),
                LEAGUE_TEAMS);
    std::printf("Per team per match:\n");
    std::printf("  goals             %6.2f   (both teams %.2f, most in one match %d)\n", per(t.goals), t.goals / o.count, t.maxGoals);
    std::printf("  shots             %6.2f   on target %.2f  (%.1f%%)\n", per(t.shots), per(t.onTarget), pct(t.onTarget, t.shots));
    std::printf("  expected goals    %6.2f\n", per(t.xg));
    std::printf("  passes completed  %6.1f / %5.1f attempted  (%.1f%%)\n", per(t.completed), per(t.passes), pct(t.completed, t.passes));
    std::printf("  fouls             %6.2f\n", per(t.fouls));
    std::printf("  yellow cards      %6.2f\n", per(t.yellows));
    std::printf("  red cards         %6.3f   (players sent off %.3f; they stay on the pitch)\n", per(t.reds), per(t.sentOff));
    std::printf("  penalties         %6.2f   (the match engine awards none: fouls give free kicks)\n", 0.0);
    // The away share is what remains of 100, so the two printed shares rest on one figure.
    const double homeShare = 100.0 * Platform::Ratio(t.homePossession, o.count);
    std::printf("Possession (share of actions): home %.1f%%, away %.1f%%\n", homeShare, 100.0 - homeShare);
    std::printf("Results: home wins %.1f%%, draws %.1f%%, away wins %.1f%%\n", pct(t.homeWins, o.count), pct(t.draws, o.count),
                pct(t.awayWins, o.count));
    std::printf("Actions per match: %.1f\n", t.actions / o.count);
    std::printf("Checksum: %s\n", t.checksum.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

void RegisterSoccer(Commands& commands) {
    // Shared with the run function below, because the parser fills the values in after this
    // function has returned.
    auto options = std::make_shared<GamesOptions>();
    commands
        .Add("soccer", "games", "Plays a generated league's matches and sums them up per team and match",
             [options] { return RunSoccerGames(*options); })
        .Count(options->count)
        .Seed(options->seed)
        .Flag("--commentary", options->commentary, "Prints the first match's commentary");
}

} // namespace VexoSim
