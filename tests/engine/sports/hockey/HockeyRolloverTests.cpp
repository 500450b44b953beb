#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HockeyFixtures.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/game/HockeyGameStats.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

// The penalty seconds of a game join the player's season minutes.
TEST(HockeyPenaltyMinutes, AGamesPenaltiesJoinThePlayersMinutes) {
    struct Case {
        std::vector<int> gameSeconds;
        int minutes;
    };
    const Case cases[] = {{{}, 0}, {{120}, 2}, {{180, 300}, 8}, {{120, 120, 300}, 9}};
    for (const auto& c : cases) {
        HockeyPlayer player;
        for (int seconds : c.gameSeconds) {
            HockeyGameStats stats;
            stats.IncreasePenaltiesMinutes(seconds);
            player.FinishGame(true, true, &stats);
        }
        EXPECT_EQ(player.SeasonPenaltiesTime, c.minutes) << c.gameSeconds.size() << " games";
        const int career = player.PenaltiesTime();
        player.UpdatePlayerAfterSeason(false);
        EXPECT_EQ(player.SeasonPenaltiesTime, 0);
        EXPECT_EQ(player.PenaltiesTime(), career) << "the season's minutes roll into the career";
    }
}

// Seasons of games, each rolled over into the careers: the power plays per team-game (from the
// foul chance, penalty minutes per game) hold, rather than thin out as the games played grow.
TEST(HockeyPenaltyMinutes, PowerPlaysHoldOverSeasonsOfRollovers) {
    Platform::ScopedRandomSeed seed(48);
    // HOCKEY_ROLLOVER_CLUBS widens the league for a measurement (the league has 32).
    const char* wide = std::getenv("HOCKEY_ROLLOVER_CLUBS");
    const int clubs = wide ? std::atoi(wide) : 16;
    ASSERT_TRUE(clubs >= 2 && clubs % 2 == 0);
    std::vector<std::shared_ptr<HockeyTeam>> league;
    for (int i = 0; i < clubs; ++i) league.push_back(VexoTest::HockeyClub("C" + std::to_string(i)));
    const int seasons = 5, days = 82;
    std::vector<double> powerPlays;
    for (int season = 0; season < seasons; ++season) {
        double plays = 0;
        for (int day = 0; day < days; ++day) {
            // The circle pairing: club 0 stays, the others turn one place a day.
            const int n = clubs - 1, round = day % n;
            for (int i = 0; i < clubs / 2; ++i) {
                const int a = i == 0 ? 0 : 1 + (round + i - 1) % n;
                const int b = 1 + (round + n - i - 1) % n;
                const bool swap = (day / n + i) % 2 == 1;
                const auto& home = league[static_cast<size_t>(swap ? b : a)];
                const auto& visitor = league[static_cast<size_t>(swap ? a : b)];
                HockeyGame game(home, visitor);
                ASSERT_LT(PlayToEnd(game, 100'000), 100'000);
                plays += game.homePowerPlays + game.visitorPowerPlays;
                home->OrganizePositions(true, false);
                visitor->OrganizePositions(true, false);
            }
        }
        powerPlays.push_back(plays / (static_cast<double>(days) * clubs));
        for (const auto& team : league)
            for (const auto& p : team->ListPlayers) p->UpdatePlayerAfterSeason(false);
    }
    for (size_t s = 0; s < powerPlays.size(); ++s) std::printf("season %zu: %.3f power plays per team-game\n", s + 1, powerPlays[s]);
    // The generated careers start below the games' own rate (their penalty minutes are one roll,
    // whatever the games), so the rate creeps up towards it; it must neither fall nor run away.
    EXPECT_GE(powerPlays.back(), 0.95 * powerPlays.front());
    EXPECT_LE(powerPlays.back(), 1.25 * powerPlays.front());
}

} // namespace
