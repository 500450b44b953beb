// The my-player career in basketball: seeded games pay the level's points only, record the line
// and unlock the box-score badges by the rules; the approvals' ranges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/MyPlayerCareerFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/season/MyPlayerBasketEngine.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

// The points a game pays at the career's level; the rookie test expects half of it, 5.
constexpr int32_t BASE = 10;

std::shared_ptr<BasketballTeam> Generated(const std::string& id) {
    auto t = std::make_shared<BasketballTeam>("City" + id, "Team" + id, "red");
    t->Id = id;
    t->GenerateTeam(GeneratedPlayerNames(), {});
    return t;
}

class MyPlayerBasketCareer : public VexoTest::MyPlayerCareerFixture {
protected:
    MyPlayerBasketCareer() : MyPlayerCareerFixture("vexo-my-player-basketball") {}
    MyPlayerBasketEngine rules;

    void SetUp() override {
        // The badge order matters: the seeded test compares ListBadges by index with its own list
        // of points, rebounds and season total.
        StartCareer(DataContainer::GameType::Basketball, 5, BASE, 5 /* never read in basketball */,
                    {{"pts4", UnlockCondition::PointsScoredInGame, 4},
                     {"reb3", UnlockCondition::ReboundsInGame, 3},
                     {"season10", UnlockCondition::SeasonTotalPoints, 10}});
    }
};

TEST_F(MyPlayerBasketCareer, SeededGamesPayTheLevelOnlyAndUnlockBadgesByTheRules) {
    // Confirms that the engine chose the basketball rules for this game type; otherwise the checks
    // below would test another sport's rules.
    ASSERT_NE(dynamic_cast<MyPlayerBasketEngine*>(engine.GetSportRules()), nullptr);
    auto home = Generated("H");
    auto visitor = Generated("V");
    const auto me = home->GetStarters().front();
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    engine.CreateFranchisePlayer(*me, false, false);
    const auto record = engine.GetPlayer();
    int scored = 0;
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE("game " + std::to_string(g + 1));
        BasketballGame game(home, visitor, false, false);
        PlayToEnd(game);
        const auto* found = game.homeTeamStats.find(me->Id);
        // A player without an entry in the home statistics gets an empty line, so the checks below
        // read zeros instead of a null pointer.
        const auto line = found && *found ? *found : std::make_shared<BasketGameStats>();
        // Badges stay unlocked, so their state before the game is kept and joined with what this
        // game earns. After games of 6 and 2 points the four-point badge is still expected,
        // through had.
        std::vector<bool> had;
        for (const auto& b : category->ListBadges) had.push_back(record->IsBadgeUnlocked(b->Id));
        const int32_t before = record->FranchisePoints;
        engine.OnGameEnd<BasketGameStats>(me, line);
        // A rookie in his first twenty games: the level's ten less five, and no game bonus.
        EXPECT_EQ(record->FranchisePoints - before, BASE - BASE / 2);
        // The first two conditions look at this game alone, the third at the running season total:
        // games of 4, 3 and 3 points reach 10 only with the third.
        const std::vector<bool> holds{line->PointsMade() >= 4, line->ReboundsMade() >= 3, me->GetSeasonPointsMade() >= 10};
        for (size_t i = 0; i < holds.size(); ++i)
            EXPECT_EQ(record->IsBadgeUnlocked(category->ListBadges[i]->Id), had[i] || holds[i]) << category->ListBadges[i]->Id;
        // In basketball the record's three last-game values are points, rebounds and assists, in
        // that order.
        EXPECT_EQ(record->LastGameStats1, line->PointsMade());
        EXPECT_EQ(record->LastGameStats2, line->ReboundsMade());
        EXPECT_EQ(record->LastGameStats3, line->assists);
        scored += line->PointsMade();
    }
    // A player who never scored would satisfy the loop with zeros throughout, so this makes sure
    // the point checks had something to work on.
    EXPECT_GT(scored, 0) << "the seed should let him score";
}

// Ten two-point baskets make 20 points, which meets a value of 20 and misses 21, so the limit
// itself counts. Without a game line a condition about a single game is not met.
TEST_F(MyPlayerBasketCareer, ThePointsBadgeUnlocksAtExactlyItsValue) {
    auto me = std::make_shared<BasketballPlayer>();
    const auto record = std::make_shared<MyFranchisePlayer>(me->Id);
    auto line = std::make_shared<BasketGameStats>();
    line->twoPointsFGMade = 10; // 20 points
    EXPECT_TRUE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::PointsScoredInGame, 20, line));
    EXPECT_FALSE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::PointsScoredInGame, 21, line));
    EXPECT_FALSE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::PointsScoredInGame, 20, nullptr));
    // This condition goes by the titles the player holds, so one All-Star title meets a value of 1
    // even with no game line.
    me->AddTitle(BasketballPlayer::TITLE_ALL_STAR);
    EXPECT_TRUE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::LegendsContest, 1, nullptr));
    EXPECT_EQ(rules.GetCareerScore(nullptr, me, record), 100);
}

TEST_F(MyPlayerBasketCareer, ApprovalsWithoutGamesAreZeroAndStayInRange) {
    auto me = std::make_shared<BasketballPlayer>();
    // The scores rest on averages per game, so a season without games has to give 0 rather than
    // divide by zero.
    me->SeasonGames = 0;
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 0);
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 0);
    me->SeasonGames = 10;
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 1);
    me->SeasonAssists = 30;           // 3 a game: trunc(Remap(3, 0, 6, 1, 50)) = 25
    me->SeasonDefensiveRebounds = 75; // 7.5 a game: trunc(25.5) = 25
    // Each half is truncated before the two are added: 25.5 and 25.5 become 25 and 25, giving 50,
    // where truncating the sum would give 51.
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 50);
    const auto record = std::make_shared<MyFranchisePlayer>(me->Id);
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // The season figures set above still stand on the player; the record is new and holds no
    // games.
    EXPECT_EQ(rules.GetApprovalFansScore(me, record), 30);
}

} // namespace
