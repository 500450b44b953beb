// The farm team: its game's odds by the big-league result and the farm roster, what a farm game
// does to the farm players, moves between the rosters, payrolls and the season end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/sports/basketball/roster/BasketballMinorTeam.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;

namespace {

// The id doubles as the name. Tests set only the fields they need on top of what the load
// constructor leaves.
std::shared_ptr<BasketballPlayer> Player(const std::string& id) {
    auto p = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->Name = id;
    return p;
}

std::shared_ptr<BasketballTeam> Team(const std::string& id) {
    auto t = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    t->Id = id;
    return t;
}

// Each test gets a new farm team and the same random seed, so draws that are not scripted repeat
// from run to run.
struct BasketballMinorTeamTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{8115};
    BasketballMinorTeam farm{Platform::LoadTag{}};
    void FarmOf(int players) {
        // Cleared first, so a test can call this repeatedly with different sizes and get exactly
        // that many players, with ids from f0 upwards.
        farm.ListPlayers.clear();
        for (int i = 0; i < players; ++i) farm.ListPlayers.push_back(Player("f" + std::to_string(i)));
    }
};

TEST_F(BasketballMinorTeamTest, WinChanceByTheBigLeagueResultAndTheFarmRoster) {
    struct Case {
        int players;
        bool bigLeagueWon;
        float chance;
    };
    // An empty farm has 0.55 after a big-league win and 0.4 after a loss. The roster's share is
    // added on top: 0.5 for eight of these players, 0.625 for ten, so 0.4 + 0.625 = 1.025. The
    // chance is not capped at 1.
    for (const Case c : {Case{0, true, 0.55f}, Case{0, false, 0.4f}, Case{8, true, 1.05f}, Case{8, false, 0.9f},
                         Case{10, false, 1.025f}}) {
        FarmOf(c.players);
        EXPECT_FLOAT_EQ(farm.GetWinChance(c.bigLeagueWon), c.chance) << c.players << " " << c.bigLeagueWon;
    }
}

TEST_F(BasketballMinorTeamTest, AFarmGameBooksTheResultAndRestsEveryFarmPlayer) {
    // With no players the chance is the bare 0.55 or 0.4, which the draws below are placed around.
    FarmOf(0);
    auto bigTeam = Team("T");
    struct Case {
        double draw;
        bool bigLeagueWon;
        bool farmWins;
    };
    // The chance is single precision, a hair above its decimal: 0.55 itself still wins.
    for (const Case c : {Case{0.55, true, true}, Case{0.551, true, false}, Case{0.4, false, true}, Case{0.401, false, false}}) {
        // The same farm plays all four games and its record keeps growing, so each case compares
        // with the counts taken just before it.
        const int wins = farm.Wins, losses = farm.Losses;
        // Fixes the next random double, so the case decides the game and not the seed.
        RandomSource::ScriptDoubles({c.draw});
        EXPECT_EQ(farm.HandleMinorTeam(*bigTeam, c.bigLeagueWon, nullptr), c.farmWins) << c.draw;
        EXPECT_EQ(farm.Wins, wins + (c.farmWins ? 1 : 0));
        EXPECT_EQ(farm.Losses, losses + (c.farmWins ? 0 : 1));
    }

    auto tired = Player("tired");
    tired->Energy = 40;
    tired->InjuryDays = 2;
    auto fresh = Player("fresh");
    fresh->Energy = 90;
    farm.ListPlayers = {tired, fresh};
    // Energy rises by 25 and stops at 100: 40 becomes 65, while 90 would reach 115 and ends at
    // 100. Injury days fall by one but not below zero. The game's result is not checked here.
    farm.HandleMinorTeam(*bigTeam, false, nullptr);
    EXPECT_EQ(tired->Energy, 65);
    EXPECT_EQ(tired->InjuryDays, 1);
    EXPECT_EQ(fresh->Energy, 100);
    EXPECT_EQ(fresh->InjuryDays, 0);
}

TEST_F(BasketballMinorTeamTest, MovesOnlyForPlayersWhereTheyAre) {
    auto team = Team("T");
    auto onTeam = Player("onTeam");
    // An open offer is planted so that the move to the farm can be seen to clear it.
    onTeam->ListOfferedContract.push_back(std::make_shared<SportsContract>(1, 2, false, false));
    team->ListPlayers = {onTeam};
    const auto stranger = Player("stranger");

    // The stranger is on neither roster, so both calls must leave the two lists as they were.
    farm.AddPlayerToMinorTeam(*team, *stranger);
    farm.RecallPlayerFromMinorTeam(*team, *stranger);
    EXPECT_TRUE(farm.ListPlayers.empty());
    EXPECT_EQ(team->ListPlayers.size(), 1u);

    farm.AddPlayerToMinorTeam(*team, *onTeam);
    EXPECT_TRUE(team->ListPlayers.empty());
    ASSERT_EQ(farm.ListPlayers.size(), 1u);
    EXPECT_TRUE(onTeam->ListOfferedContract.empty());
    // The recall undoes the move: the same player object is back on the team, and his last team is
    // that team's id.
    farm.RecallPlayerFromMinorTeam(*team, *onTeam);
    EXPECT_TRUE(farm.ListPlayers.empty());
    EXPECT_EQ(team->getBasketballPlayerById("onTeam"), onTeam);
    EXPECT_EQ(onTeam->LastTeamId, "T");
}

TEST_F(BasketballMinorTeamTest, PayrollsCountTheContractedFarmPlayersAndTheUsersTeamPaysThem) {
    auto signedOne = Player("signed"), unsignedOne = Player("unsigned");
    signedOne->CurrentContract = std::make_shared<SportsContract>(2, 7, false, true);
    farm.ListPlayers = {signedOne, unsignedOne};
    // Only the signed player counts, with the 7 from his contract; a player without a contract
    // adds nothing and must not break the sum.
    EXPECT_DOUBLE_EQ(farm.GetCurrentPayroll(), 7);
    EXPECT_DOUBLE_EQ(farm.GetNextYearPayroll(), signedOne->getNextYearMoneyContract());

    auto& container = DataContainer::Instance();
    // A team's payroll takes the farm from the shared container and not from the fixture, so a
    // farm holding the signed player is registered there.
    auto farmRecord = std::make_shared<BasketballMinorTeam>(Platform::LoadTag{});
    farmRecord->ListPlayers = {signedOne};
    container.SetMinorTeam(farmRecord);
    container.Player = std::make_shared<PlayerProfile>();
    // The profile's team id decides who pays for the farm: team U does, team A does not.
    container.Player->TeamId = "U";
    auto user = Team("U"), other = Team("A");
    auto starter = Player("starter");
    starter->CurrentContract = std::make_shared<SportsContract>(1, 10, false, false);
    user->ListPlayers = {starter};
    // Both teams hold the same starter on 10, so the farm alone makes the difference: 10 + 7 = 17
    // for the user's team, 10 for the other.
    other->ListPlayers = {starter};
    EXPECT_DOUBLE_EQ(user->currentPayroll(), 17);
    EXPECT_DOUBLE_EQ(other->currentPayroll(), 10);
    // The container outlives the test, so the profile and the farm are taken out again; left in
    // place, they would change payrolls in later tests.
    container.Player.reset();
    container.SetMinorTeam(nullptr);
}

TEST_F(BasketballMinorTeamTest, RemovesTheGivenPlayers) {
    FarmOf(3);
    const auto kept = farm.ListPlayers[1];
    // Takes out the players on both sides of the kept one, which would show up a removal that
    // skips entries as the list shrinks. The third player was never on the farm and is ignored.
    farm.RemoveGivenPlayers({farm.ListPlayers[0], farm.ListPlayers[2], Player("nobody")});
    ASSERT_EQ(farm.ListPlayers.size(), 1u);
    EXPECT_EQ(farm.ListPlayers[0], kept);
    EXPECT_EQ(farm.GetPlayerById(kept->Id), kept);
    // An unknown id gives an empty result, not an error.
    EXPECT_FALSE(farm.GetPlayerById("nobody"));
}

} // namespace
