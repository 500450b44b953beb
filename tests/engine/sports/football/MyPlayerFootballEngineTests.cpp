// The my-player career as a quarterback: seeded games pay their points and badges by the rules;
// the game rows that need more than their value, the approvals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FootballFixtures.h"
#include "common/MyPlayerCareerFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/MyPlayerFootballEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace FootballTest;

namespace {

// Used both to start the career and to work out the expected pay, so the two can't drift apart.
constexpr int32_t BASE = 10;
constexpr int32_t MULTIPLIER = 2;

// Starts a football career with three badges. The seeded test compares them by index, so their
// order here must match the order of its list of conditions.
class MyPlayerFootballCareer : public VexoTest::MyPlayerCareerFixture {
protected:
    MyPlayerFootballCareer() : MyPlayerCareerFixture("vexo-my-player-football") {}
    // A separate rules object for the tests that ask a rule directly; the seeded test goes through
    // the career engine instead.
    MyPlayerFootballEngine rules;

    void SetUp() override {
        StartCareer(DataContainer::GameType::Football, 3, BASE, MULTIPLIER,
                    {{"td0", UnlockCondition::PointsScoredInGame, 0},
                     {"comp10", UnlockCondition::AssistsInGame, 10},
                     {"season_comp30", UnlockCondition::CareerTotalAssists, 30}});
    }
};

TEST_F(MyPlayerFootballCareer, SeededGamesPayTheirPointsAndBadgesByTheRules) {
    // Shows that the career engine chose the football rules from the game type, without which the
    // later sums would test another sport.
    ASSERT_NE(dynamic_cast<MyPlayerFootballEngine*>(engine.GetSportRules()), nullptr);
    auto home = Generated("H");
    auto visitor = Generated("V");
    std::shared_ptr<FootballPlayer> me;
    for (const auto& p : home->ListPlayers)
        if (!me && p->playerPosition == FootballPlayer::POSITION_QUATERBACK) me = p;
    ASSERT_NE(me, nullptr);
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    engine.CreateFranchisePlayer(*me, false, false);
    const auto record = engine.GetPlayer();
    const auto& book = FootballDataContainer::Instance().GetGameStrategies();
    int completions = 0;
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE("game " + std::to_string(g + 1));
        FootballGame game(home, visitor);
        PlayToEnd(game, [&](FootballGame& played) { played.PlayNextSnap(nullptr, book); });
        // Two checks are needed: the player may have no entry, and an entry may hold a null
        // pointer. In both cases an empty line stands in, so the game still counts as played.
        const auto* found = game.MapHomePlayerAndStats.find(me->Id);
        const auto line = found && *found ? *found : std::make_shared<FootballGameStats>();
        std::vector<bool> had;
        // The badges and points held so far must be read before the game is booked, because the
        // engine changes the same record.
        for (const auto& b : category->ListBadges) had.push_back(record->IsBadgeUnlocked(b->Id));
        const int32_t before = record->FranchisePoints;
        engine.OnGameEnd<FootballGameStats>(me, line);
        // Each game pays twice the base plus the multiplier times the game score: a score of 15
        // would give 20 + 30 = 50.
        EXPECT_EQ(record->FranchisePoints - before, BASE * 2 + MULTIPLIER * line->GetGamescore());
        // The two game badges need more than their value, so 10 completions are not enough and 11
        // are. The season badge is reached at exactly 30 and reads the player's season count after
        // the game was booked.
        const std::vector<bool> holds{line->Touchdowns > 0, line->PassingMade > 10, me->seasonPassingMade >= 30};
        // A badge once earned stays, so it is expected if it was held before or if its condition
        // holds now.
        for (size_t i = 0; i < holds.size(); ++i)
            EXPECT_EQ(record->IsBadgeUnlocked(category->ListBadges[i]->Id), had[i] || holds[i]) << category->ListBadges[i]->Id;
        EXPECT_EQ(record->LastGameStats1, line->PassingMade);
        EXPECT_EQ(record->LastGameStats3, line->TotalYards());
        EXPECT_EQ(record->LastGameStats4, line->Touchdowns);
        // Collected so that the test can't pass on three empty stat lines.
        completions += line->PassingMade;
    }
    EXPECT_GT(completions, 0) << "the seed should let him complete passes";
}

TEST_F(MyPlayerFootballCareer, GameRowsNeedMoreThanTheirValue) {
    auto me = std::make_shared<FootballPlayer>();
    const auto record = std::make_shared<MyFranchisePlayer>(me->Id);
    auto line = std::make_shared<FootballGameStats>();
    // The rows probe both sides of the limit: 3 touchdowns beat 2 but not 3, 20 completions don't
    // beat 20, and 40 rushing yards beat 39. The two award rows stay false even with a value of 0.
    struct Row {
        UnlockCondition condition;
        int value;
        bool holds;
    };
    line->Touchdowns = 3;
    line->PassingMade = 20;
    line->TotalRushingYards = 40;
    for (const Row& r : {Row{UnlockCondition::PointsScoredInGame, 2, true}, Row{UnlockCondition::PointsScoredInGame, 3, false},
                         Row{UnlockCondition::AssistsInGame, 20, false}, Row{UnlockCondition::RushYardsGame, 39, true},
                         Row{UnlockCondition::PlayerOfYear, 0, false}, Row{UnlockCondition::ScoringTitle, 0, false}})
        EXPECT_EQ(rules.CheckIfConditionIsUnlocked(record, me, r.condition, r.value, line), r.holds) << static_cast<int>(r.condition);
    // A game row without a stat line is simply not met, even though its value is 0.
    EXPECT_FALSE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::PointsScoredInGame, 0, nullptr));
    // Season passing counts outside a game too.
    me->seasonPassingTouchdown = 5;
    // The season row holds at 5 of 5, so unlike the game rows it accepts an equal value, and it
    // reads the player and not the stat line.
    EXPECT_TRUE(rules.CheckIfConditionIsUnlocked(record, me, UnlockCondition::CareerTotalPoints, 5, nullptr));
}

TEST_F(MyPlayerFootballCareer, ApprovalsAndCareerScore) {
    auto me = std::make_shared<FootballPlayer>();
    // Without games there is no average to take, so both approvals are 0, which lies below the 1
    // that a poor season gets.
    me->SeasonGames = 0;
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 0);
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 0);
    me->SeasonGames = 4;
    me->seasonPassingAttempts = 100;
    me->seasonPassingMade = 68;
    me->seasonPassingTouchdown = 9; // 9 / 4 = 2 a game: Remap(2, 0, 4, 1, 100) = 50.5
    // The coach's score follows the completion rate: 68 of 100 reaches the top of 100, and 30 of
    // 100 further down falls to the lowest value of 1.
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 100);
    // The teammates' score follows touchdowns per game, and the 50.5 is cut to 50.
    EXPECT_EQ(rules.GetApprovalTeammatesScore(me), 50);
    me->seasonPassingMade = 30;
    EXPECT_EQ(rules.GetApprovalCoachScore(me), 1);
    me->InitialGames = 40;
    me->AddTitle(FootballPlayer::TITLE_PLAYER_MVP);
    const auto record = std::make_shared<MyFranchisePlayer>(me->Id);
    // The award brings 200 and each game 1: the 40 initial games and the 4 of this season make 44.
    EXPECT_EQ(rules.GetCareerScore(nullptr, me, record), 200 + 44);
}

} // namespace
