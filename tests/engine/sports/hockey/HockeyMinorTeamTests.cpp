// The hockey farm team: its odds, rookie training on its wins, the farm's rest, moves between the
// rosters and the payroll.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HockeyFixtures.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;

namespace {

// The seed is declared before the club so that the roster generated from it is the same on each
// run.
struct HockeyFarm : ::testing::Test {
    Platform::ScopedRandomSeed seed{115};
    HockeyMinorTeam farm{Platform::LoadTag{}};
    std::shared_ptr<HockeyTeam> club = VexoTest::HockeyClub("T0");
    // Fills the farm with copies, so training and rest never touch the club's own players. The
    // index wraps round the roster when more players are asked for than the club has, and the new
    // ids "f0", "f1" and so on keep the training counters of such doubles apart.
    void FarmOf(int players, int level = SportsPlayer::PLAYER_LEVEL_ROOKIE) {
        farm.ListPlayers.clear();
        for (int i = 0; i < players; ++i) {
            auto p = std::make_shared<HockeyPlayer>(*club->ListPlayers[static_cast<size_t>(i) % club->ListPlayers.size()]);
            p->Id = "f" + std::to_string(i);
            p->PlayerLevel = level;
            p->TrainingBonus = 0;
            p->UniqueId.clear();
            farm.ListPlayers.push_back(p);
        }
    }
    // One farm game with the draw of its result scripted (the shuffle of an empty league draws none).
    bool Play(double draw, bool bigLeagueWon) {
        // A game is won when the draw falls below the win chance, so 0.0 wins and a draw close to
        // 1 loses unless the chance is full. The script is cleared afterwards so that it cannot
        // reach a later draw.
        RandomSource::ScriptDoubles({draw});
        const bool won = farm.HandleMinorTeam(*club, bigLeagueWon, nullptr);
        RandomSource::ClearScript();
        return won;
    }
};

// The cases fit a chance of 0.4 after a big-league win and 0.3 after a loss, less 0.01 per point
// of difficulty, plus 0.05 per player and 0.01 per point of the coach. Sixteen players after a
// loss at difficulty 10 give 0.3 - 0.1 + 0.8 = 1.0, and the last case gives 0.62.
TEST_F(HockeyFarm, TheWinChanceByResultDifficultyRosterAndCoach) {
    struct Case {
        int players, difficulty, coaching;
        bool coach, bigLeagueWon;
        float chance;
    };
    for (const Case& c : {Case{0, 10, 0, false, false, 0.2f}, Case{0, 0, 0, false, true, 0.4f}, Case{16, 10, 0, false, false, 1.0f},
                          Case{4, 5, 7, true, true, 0.4f - 0.05f + 0.2f + 0.07f}}) {
        FarmOf(c.players);
        farm.Difficulty = c.difficulty;
        farm.MinorCoach = c.coach ? std::make_shared<MinorCoach>() : nullptr;
        if (farm.MinorCoach) farm.MinorCoach->CoachingBonus = c.coaching;
        EXPECT_FLOAT_EQ(farm.GetWinChance(c.bigLeagueWon), c.chance) << c.players << " players, difficulty " << c.difficulty;
    }
    FarmOf(16);
    farm.Difficulty = 10;
    farm.MinorCoach.reset();
    EXPECT_TRUE(Play(0.999999, false)) << "sixteen players win even the hardest game";
}

TEST_F(HockeyFarm, ARookieTrainsOnTheWinThatTakesHisCounterToElevenAndTheNextNeedsTwentyOne) {
    FarmOf(1);
    farm.MinorCoach.reset();
    const auto rookie = farm.ListPlayers[0];
    // Ten wins only bring the counter to the bound; training needs it above 10. It is removed when
    // he trains, so the next count starts from nothing and has to pass 20.
    for (int win = 1; win <= 10; ++win) ASSERT_TRUE(Play(0.0, true));
    EXPECT_EQ(rookie->TrainingBonus, 0);
    EXPECT_EQ(farm.MapPlayerIdAndTraining.at(rookie->Id), 10);
    ASSERT_TRUE(Play(0.0, true));
    EXPECT_EQ(rookie->TrainingBonus, 1) << "the eleventh win trains him";
    EXPECT_FALSE(farm.MapPlayerIdAndTraining.contains(rookie->Id));
    for (int win = 1; win <= 21; ++win) ASSERT_TRUE(Play(0.0, true));
    EXPECT_EQ(rookie->TrainingBonus, 2) << "above 20 for the second";
    // A loss trains nobody and rests nobody.
    rookie->Energy = 10;
    // One player adds just 0.05 to the chance, so a draw of 0.99 loses.
    EXPECT_FALSE(Play(0.99, false));
    EXPECT_EQ(rookie->Energy, 10);
}

TEST_F(HockeyFarm, NonRookiesOnlyRecoverAndARecalledPlayersProgressFades) {
    FarmOf(2, SportsPlayer::PLAYER_LEVEL_NORMAL);
    farm.MinorCoach.reset();
    const auto veteran = farm.ListPlayers[0];
    veteran->Energy = 10;
    ASSERT_TRUE(Play(0.0, true));
    EXPECT_EQ(veteran->Energy, 10 + HockeyMinorTeam::ENERGY_PER_FARM_GAME);
    EXPECT_TRUE(farm.MapPlayerIdAndTraining.empty()) << "no counter for a non-rookie";

    // An id that no farm player has stands for a recalled player. Each win takes one off his
    // counter, 2 to 1, and the entry is erased at the next instead of staying at 0.
    farm.MapPlayerIdAndTraining["gone"] = 2;
    ASSERT_TRUE(Play(0.0, true));
    EXPECT_EQ(farm.MapPlayerIdAndTraining.at("gone"), 1);
    ASSERT_TRUE(Play(0.0, true));
    EXPECT_FALSE(farm.MapPlayerIdAndTraining.contains("gone"));
}

TEST_F(HockeyFarm, PlayersMoveOnlyFromTheirOwnRosterAndTheFarmPaysItsContracts) {
    FarmOf(0);
    const auto player = club->ListPlayers[0];
    // The pointer is copied out, so this player lives on after the temporary club he came from is
    // gone.
    const auto stranger = VexoTest::HockeyClub("T9")->ListPlayers[0];
    // A player who is not on the club's roster is ignored without an error; the recall below
    // treats one who is not on the farm the same way.
    farm.AddPlayerToMinorTeam(*club, *stranger);
    EXPECT_TRUE(farm.ListPlayers.empty());
    farm.AddPlayerToMinorTeam(*club, *player);
    ASSERT_EQ(farm.ListPlayers.size(), 1u);
    EXPECT_FALSE(club->GetHockeyPlayerById(player->Id));
    // A player may have no contract, and then he adds nothing to the payroll.
    const double contract = player->CurrentContract ? player->CurrentContract->money : 0;
    EXPECT_DOUBLE_EQ(farm.GetCurrentPayroll(), contract);
    farm.RecallPlayerFromMinorTeam(*club, *stranger);
    EXPECT_EQ(farm.ListPlayers.size(), 1u);
    farm.RecallPlayerFromMinorTeam(*club, *player);
    EXPECT_TRUE(farm.ListPlayers.empty());
    EXPECT_TRUE(club->GetHockeyPlayerById(player->Id));
}

} // namespace
