// The user's football farm team: its win chance and the moves between the two rosters.
#include <gtest/gtest.h>

#include <memory>

#include "FootballSeasonFixtures.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"

namespace FootballTest {
namespace {

// Checks the farm team's win chance as a plain sum, then the moves of a player down to the farm
// and back. The base is 0.4 after a big league win and 0.25 otherwise; each player adds 0.05,
// while difficulty takes off and a coach's bonus adds a hundredth a point. The third case gives
// 0.25 - 0.2 + 0.2 + 0.1 = 0.35. The moves are tried first with a player who belongs to neither
// roster.
TEST(FootballFarm, TheWinChanceAddsTheRosterAndTheCoachToTheDaysBase) {
    struct Case {
        bool bigLeagueWon;
        int players, difficulty, coachBonus;
        float chance;
    } cases[] = {
        {true, 8, 10, -1, 0.7f},   // 0.4 - 0.1 + 0.4, no coach
        {false, 0, 0, -1, 0.25f},
        {false, 4, 20, 10, 0.25f - 0.2f + 0.2f + 0.1f},
    };
    for (const auto& c : cases) {
        FootballMinorTeam farm(Platform::LoadTag{});
        // Blank players will do, since only their number counts.
        for (int i = 0; i < c.players; ++i) farm.ListPlayers.push_back(std::make_shared<FootballPlayer>(Platform::LoadTag{}));
        farm.Difficulty = c.difficulty;
        // A bonus of -1 marks a case without a coach.
        if (c.coachBonus >= 0) {
            farm.MinorCoach = std::make_shared<MinorCoach>(Platform::LoadTag{});
            farm.MinorCoach->CoachingBonus = c.coachBonus;
        }
        EXPECT_FLOAT_EQ(farm.GetWinChance(c.bigLeagueWon), c.chance) << c.players << " players, difficulty " << c.difficulty;
    }
}

TEST(FootballFarm, OnlyAPlayerOfTheRosterGoesDownAndOnlyAFarmPlayerComesBack) {
    Platform::ScopedRandomSeed seed(5);
    auto team = Generated("T");
    FootballMinorTeam farm(Platform::LoadTag{});
    const auto player = team->ListPlayers.front();
    // An open offer, there to show that going down withdraws it.
    player->ListOfferedContract = {std::make_shared<SportsContract>(1, 1, false, false, "X", 50)};
    const auto stranger = std::make_shared<FootballPlayer>(Platform::LoadTag{});
    stranger->Id = "stranger";
    const size_t roster = team->ListPlayers.size();
    farm.AddPlayerToMinorTeam(*team, stranger);
    EXPECT_TRUE(farm.ListPlayers.empty());
    farm.AddPlayerToMinorTeam(*team, player);
    ASSERT_EQ(farm.ListPlayers.size(), 1u);
    EXPECT_TRUE(player->ListOfferedContract.empty());
    EXPECT_EQ(team->ListPlayers.size(), roster - 1);
    // The stranger is not on the farm, so the recall must not add him to the team.
    farm.RecallPlayerFromMinorTeam(*team, stranger);
    EXPECT_EQ(team->ListPlayers.size(), roster - 1);
    farm.RecallPlayerFromMinorTeam(*team, player);
    EXPECT_TRUE(farm.ListPlayers.empty());
    EXPECT_NE(team->getFootballPlayerById(player->Id), nullptr);
}

} // namespace
} // namespace FootballTest
