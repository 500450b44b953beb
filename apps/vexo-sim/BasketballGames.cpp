/*
 * Plays a given number of games between generated teams and prints averages per team and game,
 * with a checksum to compare runs by. The registered action seeds the random source, builds the
 * league, plays the schedule and adds each finished game to one set of totals, from which the
 * report is printed at the end. Seeding has to come first, because the league and the games are
 * made after it. With commentary on, the first game is played action by action through the persona
 * engine, and the others run straight to their end.
 */
#include "BasketballGames.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

#include "SimLeague.h"
#include "SimReport.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

// Sums over both sides of each game, not averages; doubles keep the fractions when the report
// divides them.
struct Totals {
    double points = 0, fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0;
    double rebounds = 0, assists = 0, steals = 0, blocks = 0, turnovers = 0;
    int overtimeGames = 0;
    Checksum checksum;
};

constexpr int LEAGUE_TEAMS = 30;

std::vector<std::shared_ptr<BasketballTeam>> MakeLeague() {
    const auto& names = PlayerFamilyNames();
    return BuildLeague<BasketballTeam>(InventedTeams(LEAGUE_TEAMS, "Five", "blue"),
                                       [&](BasketballTeam& team, int) { team.GenerateTeam(names, {}); });
}

// Expects a finished game. The checksum takes the two scores and then each player's points, so a
// change that moves only rebounds or assists leaves it as it was.
void Tally(const BasketballGame& game, Totals& t) {
    t.points += game.HomeTeamScore + game.VisitorTeamScore;
    if (game.overtimePeriods > 0) ++t.overtimeGames;
    t.checksum.Mix(static_cast<uint64_t>(game.HomeTeamScore));
    t.checksum.Mix(static_cast<uint64_t>(game.VisitorTeamScore));
    for (const auto* map : {&game.homeTeamStats, &game.visitorTeamStats})
        for (const auto& [id, s] : *map) {
            t.fga += s->GetFieldGoalsAttempts();
            t.fgm += s->GetFieldGoals();
            t.tpa += s->threePointsFGAttempts;
            t.tpm += s->threePointsFGMade;
            t.fta += s->freeThrowsAttempts;
            t.ftm += s->freeThrowsMade;
            t.rebounds += s->ReboundsMade();
            t.assists += s->assists;
            t.steals += s->steals;
            t.blocks += s->blocks;
            t.turnovers += s->turnovers;
            t.checksum.Mix(static_cast<uint64_t>(s->PointsMade()));
        }
}

// The first game's commentary, one plain-text line per remark, then its final score.
void PlayWithCommentary(BasketballGame& game, IOnCourtPersonaEngine& engine) {
    PlayToEnd(game, [&engine](BasketballGame& g) {
        g.playNextAction(&engine);
        const std::string line = engine.GetTextToDisplay();
        // An action may bring no remark; it is then neither printed nor reported to the engine as
        // displayed.
        if (line.empty()) return;
        std::cout << "Q" << g.CurrentQuarter << " " << g.HomeTeamScore << "-" << g.VisitorTeamScore << "  "
                  << PlainText(line) << "\n";
        engine.OnTextDisplayed();
    });
    std::cout << "Final: " << game.HomeTeamScore << "-" << game.VisitorTeamScore << "\n\n";
}

int RunBasketballGames(const GamesOptions& o) {
    Platform::RandomSource::Seed(o.seed);
    const auto league = LeagueOrReport("basketball", MakeLeague);
    if (league.empty()) return EXIT_BAD_DATA;
    Progress progress(o.count);
    Totals t;
    // Stays null without --commentary, which is what sends the first game down the plain path
    // below.
    IOnCourtPersonaEngine* engine = nullptr;
    if (o.commentary) {
        // The authored lines, or the built-in ones (with a logged reason) when the file is bad.
        auto& store = BasketballDataContainer::Instance();
        store.LoadFieldPersonaEngine();
        engine = store.getOnFieldPersonaEngine();
    }
    PlaySchedule(league, o.count, [&](const auto& home, const auto& visitor, int g) {
        BasketballGame game(home, visitor, false, false);
        if (engine && g == 0) PlayWithCommentary(game, *engine);
        else PlayToEnd(game);
        Tally(game, t);
        progress.Done(g + 1);
    });
    // Each game has two teams, so the sums are divided by team-games: 18040 points in 82 games are
    // 18040 / 164 = 110.0 per team.
    const double teams = 2.0 * o.count;
    auto pct = [](double made, double att) { return 100.0 * Platform::Ratio(made, att); };
    std::printf("Basketball: %s, %d teams, seed %llu\n", Counted(o.count, "game[s]").c_str(), LEAGUE_TEAMS, static_cast<unsigned long long>(o.seed));
    std::printf("Per team per game:\n");
    std::printf("  points     %6.1f\n", t.points / teams);
    std::printf("  FG         %6.1f / %5.1f  (%.1f%%)\n", t.fgm / teams, t.fga / teams, pct(t.fgm, t.fga));
    std::printf("  3P         %6.1f / %5.1f  (%.1f%%)\n", t.tpm / teams, t.tpa / teams, pct(t.tpm, t.tpa));
    std::printf("  FT         %6.1f / %5.1f  (%.1f%%)\n", t.ftm / teams, t.fta / teams, pct(t.ftm, t.fta));
    std::printf("  rebounds   %6.1f\n", t.rebounds / teams);
    std::printf("  assists    %6.1f\n", t.assists / teams);
    std::printf("  steals     %6.1f\n", t.steals / teams);
    std::printf("  blocks     %6.1f\n", t.blocks / teams);
    std::printf("  turnovers  %6.1f\n", t.turnovers / teams);
    // Overtime is counted once per game, so its share is taken of the games and not of the
    // team-games: 6 in 100 games print 6.0%.
    std::printf("Overtime games: %d (%.1f%%)\n", t.overtimeGames, pct(t.overtimeGames, o.count));
    std::printf("Checksum: %s\n", t.checksum.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

// The action holds its own shared pointer, so the options outlive this function; the fields bound
// to the command line belong to that same object, and the action reads them when it runs.
void RegisterBasketball(Commands& commands) {
    auto options = std::make_shared<GamesOptions>();
    commands
        .Add("basketball", "games", "Plays a generated league's games and sums them up per team and game",
             [options] { return RunBasketballGames(*options); })
        .Count(options->count)
        .Seed(options->seed)
        .Flag("--commentary", options->commentary, "Prints the first game's commentary");
}

} // namespace VexoSim
