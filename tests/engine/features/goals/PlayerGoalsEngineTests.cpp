// The favourite player's goals: drawing by sport and kind of player, progress, level-ups and
// resets with their prices, and the career record on the store.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/league/TestLeague.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using GameType = DataContainer::GameType;

namespace {

// A template that is only for the players of one class: how a sport tells its kinds apart.
class KeeperGoalMetadata : public PlayerGoalMetadata {
    VEXO_RECORD(KeeperGoalMetadata)
public:
    // False does not mean open to everyone: such a template is for players who are not keepers.
    bool ForKeepers = true;
    bool IsForPlayer(const SportsPlayer& player) const override {
        // The pointer cast gives null for a player who is not a TestKeeper, so the two flags match
        // for a keeper with a keeper template and for a batter with a batter template. The mixed
        // pairs are refused.
        return ForKeepers == (dynamic_cast<const TestKeeper*>(&player) != nullptr);
    }
};

std::shared_ptr<KeeperGoalMetadata> Template(std::string id, int32_t min, int32_t max, bool forKeepers = true,
                                              bool multiplied = true) {
    auto m = std::make_shared<KeeperGoalMetadata>();
    m->Id = std::move(id);
    m->MinRange = min;
    m->MaxRange = max;
    m->ForKeepers = forKeepers;
    m->CanRangeBeMultipliedByLevel = multiplied;
    return m;
}

// The prices are indexed by the level the player has now: with {20, 30, 40}, leaving level 0 costs
// 20 and leaving level 2 costs 40. A list shorter than maxLevel leaves the later levels without a
// price.
std::shared_ptr<PlayerGoalGenericMetadatas> Generic(int32_t maxLevel, std::vector<int32_t> prices, int32_t resetPrice = 7) {
    auto g = std::make_shared<PlayerGoalGenericMetadatas>();
    g->MaxLevel = maxLevel;
    g->TrainingPointsRequiredForLevelUp = std::move(prices);
    g->ResetGoalPrice = resetPrice;
    return g;
}

class PlayerGoalsFixture : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the save root exists before the
    // saver does and outlives it.
    ScopedSaveRoot root{"vexo-goals"};
    Platform::ScopedRandomSeed seed{117};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    PlayerGoalsEngine& engine = PlayerGoalsEngine::GetInstance();
    TestPlayer batter;
    TestKeeper keeper;
    TestTeam team;

    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = GameType::Baseball;
        batter.Id = "batter";
        keeper.Id = "keeper";
        // Each kind of player has exactly one template here. A scripted index of 0 therefore picks
        // HR for the batter or K for the keeper, and a keeper's target starts from 10, since its
        // range holds one value.
        engine.InitMetadata(Generic(3, {20, 30, 40}), GameType::Baseball,
                            std::vector<std::shared_ptr<KeeperGoalMetadata>>{Template("HR", 3, 5, false),
                                                                             Template("K", 10, 10, true)});
    }
    void TearDown() override { Platform::ResetAllForTests(); }

    // The next draws: the template's index among the candidates, then the target.
    static void Script(std::deque<int32_t> ints) { Platform::RandomSource::ScriptInts(std::move(ints)); }
    // Reads the store directly instead of asking the engine, so it shows what has really been
    // saved. It gives null when nothing has been stored yet.
    std::shared_ptr<PlayerGoalData> Stored() { return saver->Load<std::shared_ptr<PlayerGoalData>>(PlayerGoalsEngine::PREFS_PLAYER_GOALS, true); }
};

TEST_F(PlayerGoalsFixture, ATargetIsDrawnInTheRangeAndScaledByTheLevel) {
    struct Case {
        // The factor is the level plus one: a roll of 4 at level 2 gives 4 x 3 = 12, and at level
        // 0 it stays 4.
        int32_t level, roll;
        bool multiplied;
        int32_t target;
    };
    // Range 3..5 at level 2 gives 9, 12 or 15; without the multiplication the roll itself.
    for (const auto& k : std::vector<Case>{{2, 3, true, 9}, {2, 4, true, 12}, {2, 5, true, 15}, {0, 4, true, 4},
                                           {2, 5, false, 5}}) {
        // Handing over the templates again replaces those of the fixture, so each case draws from
        // a single template with its own setting for the multiplication.
        engine.InitMetadata(Generic(3, {20, 30, 40}), GameType::Baseball,
                            std::vector<std::shared_ptr<KeeperGoalMetadata>>{Template("HR", 3, 5, false, k.multiplied)});
        PlayerGoalData data;
        // The record is local to the case, so neither the level nor the goal leaks into the next
        // one or into the engine's own record.
        data.MapPlayerIdAndlevel.set("batter", k.level);
        Script({0, k.roll});
        engine.GenerateGoalForPlayer(data, batter);
        const auto goal = *data.MapPlayerIdAndGoal.find("batter");
        EXPECT_EQ(goal->MetadataId, "HR");
        EXPECT_EQ(goal->Target, k.target) << k.level << " " << k.roll;
        EXPECT_EQ(goal->CurrentProgress, 0);
    }
}

TEST_F(PlayerGoalsFixture, EachKindOfPlayerDrawsOnlyItsOwnTemplates) {
    PlayerGoalData data;
    // One draw could pick the right template by luck. Twenty rounds make it practically certain
    // that a draw ignoring the kind of player would show.
    for (int i = 0; i < 20; ++i) {
        engine.GenerateGoalForPlayer(data, batter);
        engine.GenerateGoalForPlayer(data, keeper);
        EXPECT_EQ((*data.MapPlayerIdAndGoal.find("batter"))->MetadataId, "HR");
        EXPECT_EQ((*data.MapPlayerIdAndGoal.find("keeper"))->MetadataId, "K");
    }
}

TEST_F(PlayerGoalsFixture, SportsWithoutGoalsOrTemplatesDrawNothing) {
    // The template is made for keepers, yet the batter gets a goal from it below: in basketball
    // the kind of player is not asked. The range of 8 to 8 leaves no choice of target.
    engine.InitMetadata(Generic(3, {1, 1, 1}), GameType::Basketball,
                        std::vector<std::shared_ptr<PlayerGoalMetadata>>{Template("PTS", 8, 8)});
    struct Case {
        GameType type;
        bool drawn;
    };
    for (const auto& k : std::vector<Case>{{GameType::Basketball, true}, // every template, whatever its kind
                                           {GameType::Soccer, false},    // no templates handed over
                                           {GameType::Football, false},
                                           {GameType::Hockey, false},
                                           {GameType::Guild, false}}) {
        DataContainer::Instance().Type = k.type;
        PlayerGoalData data;
        // Comparing the counts shows that a sport without goals takes no random number either, so
        // asking for a goal there does not shift later draws.
        const uint64_t draws = Platform::RandomSource::DrawCount();
        engine.GenerateGoalForPlayer(data, batter);
        EXPECT_EQ(data.MapPlayerIdAndGoal.contains("batter"), k.drawn) << static_cast<int>(k.type);
        if (!k.drawn) {
            EXPECT_EQ(Platform::RandomSource::DrawCount(), draws);
        }
    }
    // Designation outside the goal sports still records the favourite and his level.
    engine.DesignateAsFavoritePlayer(batter);
    // The loop has left the game type at Guild, a sport without goals, so the favourite and his
    // level 0 are recorded while his goal stays null.
    EXPECT_EQ(engine.GetFavoritePlayerId(), "batter");
    EXPECT_EQ(engine.GetPlayerCurrentLevel(batter), 0);
    EXPECT_EQ(engine.GetPlayerGoal(batter), nullptr);
    EXPECT_EQ(Stored()->FavoritePlayerId, "batter");
}

TEST_F(PlayerGoalsFixture, NothingIsDrawnBeforeTheSettingsAreHandedOver) {
    // Takes away the settings that SetUp handed over, which puts the engine back to where it was
    // before InitMetadata.
    engine.ResetForTests();
    // The error is caught by hand because its text is compared as well as its type.
    try {
        engine.DesignateAsFavoritePlayer(batter);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You need to init the PlayerGoalsEngine before using init");
    }
    EXPECT_EQ(Stored(), nullptr); // the operation ended before its save
}

TEST_F(PlayerGoalsFixture, ProgressCountsTheSizeOfEachCountAndStopsAtTheTarget) {
    struct Case {
        int32_t progress, target, count, expected;
        bool finished;
    };
    // The count is taken by its size and the sum is held at the target: 8 + 5 stops at 10, and -2
    // adds 2. The size of INT32_MIN does not fit in an int32_t, yet the progress must still end at
    // 10 and not turn negative. A target of 0 counts as reached at once.
    for (const auto& k : std::vector<Case>{{8, 10, 5, 10, true}, {0, 10, -2, 2, false}, {3, 10, 0, 3, false},
                                           {9, 10, 1, 10, true}, {0, 0, 0, 0, true}, {5, 10, INT32_MIN, 10, true}}) {
        PlayerGoal g;
        g.Target = k.target;
        g.CurrentProgress = k.progress;
        g.IncrementProgress(k.count);
        EXPECT_EQ(g.CurrentProgress, k.expected) << k.progress << " + |" << k.count << "|";
        EXPECT_EQ(g.IsFinished(), k.finished);
    }
    // Through the engine: counted and saved; a player without a goal saves too.
    Script({0, 4});
    engine.DesignateAsFavoritePlayer(batter);
    // The negative count goes through the engine as 2 and is in the store straight away, without a
    // separate save.
    engine.IncrementGoalCounter(batter, -2);
    EXPECT_EQ((*Stored()->MapPlayerIdAndGoal.find("batter"))->CurrentProgress, 2);
    // The keeper has no goal, so there is nothing to count. The call must leave the record without
    // an entry for him instead of creating one.
    engine.IncrementGoalCounter(keeper, 3);
    EXPECT_FALSE(Stored()->MapPlayerIdAndGoal.contains("keeper"));
}

TEST_F(PlayerGoalsFixture, LevellingUpPaysDrawsTheNextGoalAndStopsAtTheTop) {
    Script({0, 4});
    engine.DesignateAsFavoritePlayer(batter);
    EXPECT_FALSE(engine.IsLevelUpAvailable(batter)); // 0 of 4
    // The three prices add up to 20 + 30 + 40 = 90, so 100 points cover every step and each price
    // is taken in full.
    team.TrainingPoints = 100;
    for (int32_t level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        // This is the engine's own goal and not a copy, so setting its progress to the target
        // finishes the goal the engine looks at. The pointer is also kept to recognise the same
        // goal at the top.
        const auto goal = engine.GetPlayerGoal(batter);
        goal->CurrentProgress = goal->Target;
        ASSERT_TRUE(engine.IsLevelUpAvailable(batter));
        EXPECT_EQ(engine.GetLevelUpPrice(batter), 20 + 10 * level);
        const int32_t pointsBefore = team.TrainingPoints;
        // Reaching level 3 draws no new goal. Numbers scripted for that step would stay unused and
        // could reach some later draw.
        if (level < 2) Script({0, 5});
        engine.LevelUpPlayer(team, batter);
        EXPECT_EQ(team.TrainingPoints, pointsBefore - (20 + 10 * level));
        EXPECT_EQ(engine.GetPlayerCurrentLevel(batter), level + 1);
        EXPECT_EQ(Stored()->MapPlayerIdAndlevel.at("batter"), level + 1);
        if (level < 2) {
            // The player is already one level higher than the loop variable, and the factor is one
            // more than his level: after the first step 5 x 2 = 10, after the second 5 x 3 = 15.
            EXPECT_EQ(engine.GetPlayerGoal(batter)->Target, 5 * (level + 2)); // a new goal, scaled
            EXPECT_FALSE(engine.GetPlayerGoal(batter)->IsFinished());
        } else {
            EXPECT_EQ(engine.GetPlayerGoal(batter), goal); // at the top the finished goal stays
        }
    }
    EXPECT_TRUE(engine.HasReachedMaxLevel(batter));
    // The last goal is still finished at this point, so it is the top level alone that rules out a
    // further step.
    EXPECT_FALSE(engine.IsLevelUpAvailable(batter));
    EXPECT_FALSE(engine.CanResetGoalPrice(batter));
}

TEST_F(PlayerGoalsFixture, APriceAboveTheTeamsPointsEmptiesThemAndStillLevelsUp) {
    engine.DesignateAsFavoritePlayer(batter);
    team.TrainingPoints = 5;
    // The goal was drawn a moment ago and has no progress, and the price is 20 against 5 points.
    // LevelUpPlayer checks neither; IsLevelUpAvailable is the question to ask before calling it.
    engine.LevelUpPlayer(team, batter);
    EXPECT_EQ(team.TrainingPoints, 0);
    EXPECT_EQ(engine.GetPlayerCurrentLevel(batter), 1);
}

TEST_F(PlayerGoalsFixture, ALevelWithoutAListedPriceIsAClearError) {
    // The top is level 3 but only level 0 has a price, so a player at level 1 may still rise and
    // finds no price for it.
    engine.InitMetadata(Generic(3, {20}), GameType::Baseball,
                        std::vector<std::shared_ptr<PlayerGoalMetadata>>{Template("HR", 1, 1, false)});
    engine.DesignateAsFavoritePlayer(batter);
    // GetPlayerGoalData hands out the live record, so the level is changed in place and the engine
    // sees it at once.
    engine.GetPlayerGoalData().MapPlayerIdAndlevel.set("batter", 1);
    team.TrainingPoints = 50;
    EXPECT_THROW(engine.LevelUpPlayer(team, batter), std::logic_error);
    // The price is looked up before anything is changed: after the error both the points and the
    // level are as they were.
    EXPECT_EQ(team.TrainingPoints, 50);
    EXPECT_EQ(engine.GetPlayerCurrentLevel(batter), 1);
}

TEST_F(PlayerGoalsFixture, AResetPaysAndDrawsAnotherGoalBelowTheTop) {
    Script({0, 3});
    engine.DesignateAsFavoritePlayer(batter);
    team.TrainingPoints = 10;
    EXPECT_TRUE(engine.CanResetGoalPrice(batter));
    Script({0, 5});
    engine.ResetCurrentGoal(team, batter);
    // The reset costs 7, which leaves 3 of the 10 points.
    EXPECT_EQ(team.TrainingPoints, 3);
    EXPECT_EQ(engine.GetPlayerGoal(batter)->Target, 5);
    EXPECT_EQ(Stored()->MapPlayerIdAndGoal.at("batter")->Target, 5);
    // At the top it still takes the price, but the goal stays.
    engine.GetPlayerGoalData().MapPlayerIdAndlevel.set("batter", 3);
    const auto kept = engine.GetPlayerGoal(batter);
    engine.ResetCurrentGoal(team, batter);
    // The second reset finds 3 points for a price of 7 and takes what is there, down to zero.
    EXPECT_EQ(team.TrainingPoints, 0);
    EXPECT_EQ(engine.GetPlayerGoal(batter), kept);
}

TEST_F(PlayerGoalsFixture, RedesignationKeepsTheLevelAndReplacesTheGoal) {
    Script({0, 3});
    engine.DesignateAsFavoritePlayer(batter);
    // The first goal was drawn at level 0, so its target is the bare roll of 3. Raising the level
    // afterwards does not rescale it.
    engine.GetPlayerGoalData().MapPlayerIdAndlevel.set("batter", 2);
    engine.DesignateAsFavoritePlayer(keeper);
    EXPECT_EQ(engine.GetFavoritePlayerId(), "keeper");
    EXPECT_EQ(engine.GetPlayerGoal(batter)->Target, 3); // the first favourite keeps his goal
    Script({0, 4});
    engine.DesignateAsFavoritePlayer(batter);
    EXPECT_EQ(engine.GetPlayerCurrentLevel(batter), 2);
    // The roll of 4 is multiplied by level 2 plus one. A level lost on the way back from the
    // keeper would have given 4.
    EXPECT_EQ(engine.GetPlayerGoal(batter)->Target, 12); // scaled by 3
    EXPECT_EQ(Stored()->MapPlayerIdAndlevel.keys(), (std::vector<std::string>{"batter", "keeper"}));
}

TEST_F(PlayerGoalsFixture, QueriesOnAPlayerNeverDesignated) {
    EXPECT_EQ(engine.GetPlayerCurrentLevel(batter), 0);
    EXPECT_FALSE(engine.HasReachedMaxLevel(batter));
    EXPECT_FALSE(engine.IsLevelUpAvailable(batter));
    EXPECT_EQ(engine.GetPlayerGoal(batter), nullptr);
    // A player without an entry is treated as being at level 0, so the first listed price applies.
    EXPECT_EQ(engine.GetLevelUpPrice(batter), 20);
    EXPECT_EQ(engine.GetResetGoalPrice(), 7);
    // With a top level of 0 even a player without an entry has reached it, and the empty price
    // list is not touched by the question.
    engine.InitMetadata(Generic(0, {}), GameType::Baseball, PlayerGoalsEngine::GoalTemplates{});
    EXPECT_TRUE(engine.HasReachedMaxLevel(batter));
}

TEST_F(PlayerGoalsFixture, TheFavouriteMustBeAmongThePlayers) {
    auto other = std::make_shared<TestPlayer>();
    other->Id = "other";
    // A copy with the same id at another address, so the favourite is found only if players are
    // compared by id and not by pointer.
    auto self = std::make_shared<TestPlayer>(batter);
    EXPECT_FALSE(engine.HasFavoritePlayer({self, other}));
    engine.DesignateAsFavoritePlayer(batter);
    // The null entry stands before the match and must be stepped over, not followed.
    EXPECT_TRUE(engine.HasFavoritePlayer({other, nullptr, self}));
    EXPECT_FALSE(engine.HasFavoritePlayer({other}));
    EXPECT_FALSE(engine.HasFavoritePlayer({}));
}

TEST_F(PlayerGoalsFixture, TemplatesOfTheCurrentSportByTypeAndById) {
    EXPECT_EQ(engine.GetGoalMetadatas<KeeperGoalMetadata>().size(), 2u);
    // Asking for the base type finds the same two templates, since each of them is also a
    // PlayerGoalMetadata.
    EXPECT_EQ(engine.GetGoalMetadatas<PlayerGoalMetadata>().size(), 2u);
    PlayerGoal goal;
    goal.MetadataId = "K";
    ASSERT_NE(engine.GetPlayerGoalMetadata<KeeperGoalMetadata>(goal), nullptr);
    EXPECT_TRUE(engine.GetPlayerGoalMetadata<KeeperGoalMetadata>(goal)->ForKeepers);
    goal.MetadataId = "missing";
    EXPECT_EQ(engine.GetPlayerGoalMetadata<PlayerGoalMetadata>(goal), nullptr);
    // Look-ups follow the current game type. The baseball templates are still held by the engine,
    // but hockey was given none.
    DataContainer::Instance().Type = GameType::Hockey;
    EXPECT_TRUE(engine.GetGoalMetadatas<PlayerGoalMetadata>().empty());
}

TEST_F(PlayerGoalsFixture, TheRecordIsLoadedOnceImportedAndDroppedOnRestart) {
    EXPECT_TRUE(engine.GetFavoritePlayerId().empty()); // nothing stored: a new empty record
    auto imported = std::make_shared<PlayerGoalData>();
    imported->FavoritePlayerId = "keeper";
    imported->MapPlayerIdAndlevel.set("keeper", 2);
    // The import replaces the empty record that the first query created, and it is stored in the
    // same call.
    engine.ImportGameSave(imported);
    EXPECT_EQ(Stored()->MapPlayerIdAndlevel.at("keeper"), 2);
    // Another copy of the career on the store is read only after a restart.
    auto other = std::make_shared<PlayerGoalData>();
    other->FavoritePlayerId = "batter";
    // Written straight to the store, past the engine, so that memory and store name different
    // favourites until the restart.
    saver->Save(PlayerGoalsEngine::PREFS_PLAYER_GOALS, other, true);
    EXPECT_EQ(engine.GetFavoritePlayerId(), "keeper");
    engine.RestartGame();
    EXPECT_EQ(engine.GetFavoritePlayerId(), "batter");
}

TEST(PlayerGoalRecordsTest, EveryMemberSurvivesEveryFormat) {
    Platform::ScopedRandomSeed seed(117);
    // Every problem is added as its own failure, so one run lists all the members that do not
    // survive, across the four types.
    for (const char* type : {"PlayerGoal", "PlayerGoalData", "PlayerGoalGenericMetadatas", "PlayerGoalMetadata"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
