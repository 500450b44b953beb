// The rollover keeps what the season's games wrote: a season's counts join the career as its games
// do, so the rates the game draws from (counts per played game) hold from season to season.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <memory>
#include <vector>

#include "FootballFixtures.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using P = FootballPlayer;

namespace {

TEST(FootballPlayer, RolloverAddsEachSeasonCountToItsCareerCount) {
    struct Case {
        int32_t P::*season;
        int32_t P::*career;
    } cases[] = {
        {&P::seasonPassingAttempts, &P::careerPassingAttempts},
        {&P::seasonPassingMade, &P::careerPassingMade},
        {&P::seasonPassingTotalYards, &P::careerPassingTotalYards},
        {&P::seasonPassingTouchdown, &P::careerPassingTouchdown},
        {&P::seasonReceivedTouchdown, &P::careerReceivedTouchdown},
        {&P::seasonRushedTouchdown, &P::careerRushedTouchdown},
        {&P::seasonPassingSacks, &P::careerPassingSacks},
        {&P::seasonReceivingTargets, &P::careerReceivingTargets},
        {&P::seasonReceivingReceptions, &P::careerReceivingReceptions},
        {&P::seasonReceivingYards, &P::careerReceivingYards},
        {&P::seasonDefenseSacks, &P::careerDefenseSacks},
        {&P::seasonDefenseTkl, &P::careerDefenseTkl},
        {&P::seasonRushingAttempts, &P::careerRushingAttempts},
        {&P::seasonRushingYards, &P::careerRushingYards},
        {&P::seasonFgAttempts, &P::careerFgAttempts},
        {&P::seasonFgMade, &P::careerFgMade},
        {&P::seasonFgYards, &P::careerFgYards},
        {&P::seasonPuntsMade, &P::careerPuntsMade},
        {&P::seasonPuntsYards, &P::careerPuntsYards},
    };
    for (bool preseason : {false, true}) {
        P p{Platform::LoadTag{}};
        p.Age = 25; // no ageing draw
        int value = 0;
        for (const auto& c : cases) {
            p.*c.season = ++value;
            p.*c.career = 1000 + value;
        }
        p.InitialGames = 30;
        p.SeasonGames = 12;
        p.UpdatePlayerAfterSeason(preseason);
        value = 0;
        for (const auto& c : cases) {
            ++value;
            EXPECT_EQ(p.*c.career, 1000 + value + value) << "counter " << value << (preseason ? " (preseason)" : "");
            EXPECT_EQ(p.*c.season, 0) << "counter " << value;
        }
        EXPECT_EQ(p.InitialGames, 42);
        EXPECT_EQ(p.SeasonGames, 0);
    }
    // An interception moves both season counters; the career keeps the player's side of it: thrown
    // for a passer, made for anybody else.
    for (bool passer : {true, false}) {
        P p{Platform::LoadTag{}};
        p.careerPassingAttempts = passer ? 200 : 0;
        p.careerPassingInterceptions = passer ? 6 : 0;
        p.careerDefenseInterceptions = passer ? 0 : 40;
        p.onPassInterception();
        p.onPassInterception();
        p.UpdatePlayerAfterSeason(true);
        EXPECT_EQ(p.careerPassingInterceptions, passer ? 8 : 0);
        EXPECT_EQ(p.careerDefenseInterceptions, passer ? 0 : 42);
        EXPECT_EQ(p.seasonPassingInterceptions + p.seasonDefenseInterceptions, 0);
        EXPECT_EQ(p.getPassingInterceptions(), passer ? 8 : 42);
    }
    // A sum past the counter's range stays at its top instead of wrapping negative.
    P big{Platform::LoadTag{}};
    big.careerPassingTotalYards = INT32_MAX - 5;
    big.seasonPassingTotalYards = 100;
    big.UpdatePlayerAfterSeason(true);
    EXPECT_EQ(big.careerPassingTotalYards, INT32_MAX);
}

struct SeasonFigures {
    double teamGames = 0, sacks = 0, interceptions = 0;
    // Every player's career interceptions, thrown and made, after the season's rollover.
    double careerInterceptions = 0;
};

double CareerInterceptions(const std::vector<std::shared_ptr<FootballTeam>>& teams) {
    double sum = 0;
    for (const auto& t : teams)
        for (const auto& p : t->ListPlayers) sum += p->careerPassingInterceptions + p->careerDefenseInterceptions;
    return sum;
}

// Seasons of a double round-robin between the same generated teams, each closed by the rollover;
// nobody retires or joins, so only the rollover moves the players' rates between seasons. The
// first entry holds the generated careers only.
std::vector<SeasonFigures> PlaySeasons(int seasons) {
    constexpr int TEAMS = 12;
    const auto book = FootballGameStrategies::Load();
    std::vector<std::shared_ptr<FootballTeam>> teams;
    for (int i = 0; i < TEAMS; ++i) teams.push_back(FootballTest::Generated("T" + std::to_string(i)));
    std::vector<SeasonFigures> figures(1);
    figures[0].careerInterceptions = CareerInterceptions(teams);
    for (int s = 0; s < seasons; ++s) {
        SeasonFigures f;
        for (int h = 0; h < TEAMS; ++h)
            for (int v = 0; v < TEAMS; ++v) {
                if (h == v) continue;
                FootballGame game(teams[static_cast<size_t>(h)], teams[static_cast<size_t>(v)]);
                while (!game.isFinished) game.PlayNextSnap(nullptr, *book);
                f.teamGames += 2;
                for (const auto* map : {&game.MapHomePlayerAndStats, &game.MapVisitorPlayerAndStats})
                    for (const auto& [id, stats] : *map) {
                        f.sacks += stats->Sacks;
                        f.interceptions += stats->Interceptions;
                    }
            }
        for (const auto& t : teams) t->upgradeTeamAfterSeason(false, false);
        f.careerInterceptions = CareerInterceptions(teams);
        figures.push_back(f);
    }
    return figures;
}

// Dropping a season's counts at the rollover thins every rate by the games added, season after
// season. With the counts kept, the sack rate settles once the first seasons have moved it from
// the generated profile to what the games produce, and each interception stays in two careers:
// the thrower's and the catcher's.
TEST(FootballLeague, RolloversKeepTheSeasonsCountsAndTheSackRateSettles) {
    for (uint64_t seed : {4711u, 99u}) {
        Platform::ScopedRandomSeed scoped(seed);
        const auto figures = PlaySeasons(10);
        for (size_t s = 1; s < figures.size(); ++s) {
            std::printf("seed %llu season %zu: sacks/team-game %.2f, interceptions/team-game %.2f\n",
                        static_cast<unsigned long long>(seed), s, figures[s].sacks / figures[s].teamGames,
                        figures[s].interceptions / figures[s].teamGames);
            EXPECT_EQ(figures[s].careerInterceptions - figures[s - 1].careerInterceptions, 2 * figures[s].interceptions)
                << "season " << s << ", seed " << seed;
        }
        // Sacks per team-game over seasons [from, to].
        const auto rate = [&](size_t from, size_t to) {
            double n = 0, games = 0;
            for (size_t s = from; s <= to; ++s) {
                n += figures[s].sacks;
                games += figures[s].teamGames;
            }
            return n / games;
        };
        const double middle = rate(4, 6);
        ASSERT_GT(middle, 0);
        EXPECT_NEAR(rate(8, 10) / middle, 1.0, 0.2) << "sacks, seed " << seed;
    }
}

} // namespace
