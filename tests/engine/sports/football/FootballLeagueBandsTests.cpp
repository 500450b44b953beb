// Many seeded games between generated teams whose learners learn as a season's would: the league's
// figures must look like football. A broken rule (no passes caught, no kicks made, a clock that
// never runs) moves them out of their bands.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "FootballFixtures.h"
#include "engine/sports/football/game/FootballGame.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

// Running sums over both teams of the played games, held as doubles so that the ratios taken from
// them later keep their fractions.
struct Figures {
    double games = 0, points = 0, passAttempts = 0, completions = 0, passYards = 0, rushes = 0, rushYards = 0;
    double sacks = 0, interceptions = 0, fieldGoals = 0, fieldGoalAttempts = 0, punts = 0, snaps = 0, overtime = 0;
    double touchdowns = 0;
};

TEST(FootballLeague, ManySeededGamesStayWithinFootballBands) {
    // The fixed seed stands before the first generated team, so rosters and games draw from one
    // repeatable sequence and the bands judge the same figures on each run.
    Platform::ScopedRandomSeed seed(2024);
    const auto book = FootballGameStrategies::Load();
    std::vector<std::shared_ptr<FootballTeam>> teams;
    for (int i = 0; i < 8; ++i) teams.push_back(FootballTest::Generated("T" + std::to_string(i)));
    Figures f;
    for (int g = 0; g < 240; ++g) {
        auto& home = teams[static_cast<size_t>(g % 8)];
        // The shift grows by one every eight games: game 0 pairs teams 0 and 1, game 8 pairs 0 and
        // 2. When g / 8 is 7, 15 or 23 the shift is a multiple of eight and a team meets itself;
        // those 24 are skipped, which leaves 216 games.
        auto& visitor = teams[static_cast<size_t>((g / 8 + g + 1) % 8)];
        if (home == visitor) continue;
        FootballGame game(home, visitor);
        while (!game.isFinished) game.PlayNextSnap(nullptr, *book);
        ASSERT_NE(game.homeTeamScore, game.visitorTeamScore) << "a finished game is never tied";
        // Each side takes its strategy results back before its next game, so the order of the
        // games matters to the figures.
        home->UpdateTeamStrategy(game.HomeStrategiesResults);
        visitor->UpdateTeamStrategy(game.VisitorStrategiesResults);
        f.games += 1;
        f.points += game.homeTeamScore + game.visitorTeamScore;
        f.snaps += game.snapsPlayed;
        if (game.isOvertime) f.overtime += 1;
        for (const auto* stats : {&game.homeTeamStats, &game.visitorTeamStats}) {
            // A statistic without an entry comes back as null and counts as zero.
            auto at = [&](int key) { const int32_t* v = stats->find(key); return v ? *v : 0; };
            f.passAttempts += at(FootballGame::GAME_STAT_PASSING_PLAYS);
            f.passYards += at(FootballGame::GAME_STAT_PASSING_YARDS);
            f.rushes += at(FootballGame::GAME_STAT_RUSHING_PLAYS);
            f.rushYards += at(FootballGame::GAME_STAT_RUSHING_YARDS);
        }
        for (const auto* map : {&game.MapHomePlayerAndStats, &game.MapVisitorPlayerAndStats})
            for (const auto& [id, s] : *map) {
                f.completions += s->PassingMade;
                f.sacks += s->Sacks;
                f.interceptions += s->Interceptions;
            }
    }
    // Read once after the last game, because these are the players' season totals; adding them
    // inside the game loop would count early kicks again and again.
    for (const auto& t : teams)
        for (const auto& p : t->ListPlayers) {
            f.fieldGoals += p->seasonFgMade;
            f.fieldGoalAttempts += p->seasonFgAttempts;
            f.punts += p->seasonPuntsMade;
            f.touchdowns += p->seasonPassingTouchdown + p->seasonRushedTouchdown;
        }
    // Only games really played are counted: 216 games make 432 team games.
    const double teamGames = 2 * f.games;
    const double pointsPerTeam = f.points / teamGames;
    // With no passes at all this is 0 / 0, a NaN, which fails both comparisons below, so a dead
    // passing game can't slip through.
    const double completion = f.completions / f.passAttempts;
    const double yardsPerCarry = f.rushYards / f.rushes;
    // Printed ahead of the checks, so the measured figures are at hand when a band fails.
    std::printf("points/team %.1f, completion %.3f, pass yds/team %.1f, rush yds/team %.1f, ypc %.2f, sacks/team %.2f, "
                "int/team %.2f, fg %.0f/%.0f, punts/team %.2f, snaps/game %.1f, overtime %.3f, td/team %.2f\n",
                pointsPerTeam, completion, f.passYards / teamGames, f.rushYards / teamGames, yardsPerCarry,
                f.sacks / teamGames, f.interceptions / teamGames, f.fieldGoals, f.fieldGoalAttempts, f.punts / teamGames,
                f.snaps / f.games, f.overtime / f.games, f.touchdowns / teamGames);
    struct Band {
        const char* what;
        // Both ends belong to the band; rates and shares are fractions, not percentages.
        double value, low, high;
    } bands[] = {{"points a team", pointsPerTeam, 8, 25},
                 {"completion rate", completion, 0.40, 0.70},
                 {"passing yards a team", f.passYards / teamGames, 80, 300},
                 {"rushing yards a team", f.rushYards / teamGames, 50, 200},
                 {"yards a carry", yardsPerCarry, 2.5, 6.5},
                 {"sacks a team", f.sacks / teamGames, 0.3, 4},
                 {"interceptions a team", f.interceptions / teamGames, 0.1, 2},
                 {"field goal rate", f.fieldGoals / f.fieldGoalAttempts, 0.6, 0.95},
                 {"field goals tried a team", f.fieldGoalAttempts / teamGames, 0.5, 3},
                 {"punts a team", f.punts / teamGames, 2, 9},
                 {"touchdowns a team", f.touchdowns / teamGames, 0.8, 3},
                 {"snaps a game", f.snaps / f.games, 90, 170},
                 {"overtime share", f.overtime / f.games, 0.01, 0.2}};
    // Expectations rather than assertions, so one run reports each figure outside its band.
    for (const auto& b : bands) {
        EXPECT_GE(b.value, b.low) << b.what;
        EXPECT_LE(b.value, b.high) << b.what;
    }
}

} // namespace
