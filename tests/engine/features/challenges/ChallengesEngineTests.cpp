/*
 * Takes challenges through their whole life: made from a model, moved on by reported progress,
 * claimed for training points, renewed when their period is over, and saved. The tests put
 * challenges into engine.ListChallenges, call the engine, and then look at that list, at the
 * generation stamps in the profile and at the saver's count of writes. Time comes from a clock set
 * by hand and draws can be scripted, so limits are met to the millisecond. Calls that return a
 * future are waited for with get() before the save is read, because the write may still be running
 * on a worker.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChallengesTestSupport.h"
#include "common/LogCapture.h"
#include "common/RecordSweep.h"

using namespace ChallengesTest;
using GameType = VexoEngine20::DataContainer::GameType;

namespace {

// Waits for zero seconds, so it looks at the state without blocking. A future whose work is still
// running counts as not ready.
bool IsReady(const std::shared_future<void>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

// --- Making one challenge ---

struct TargetCase {
    float min, max;
    double roll; // the generator's next [0, 1) draw
    float expected;
};

// The expected figures follow min + roll x (max - min) with the fraction cut. For 3 to 5 a roll of
// 0.9999 gives 4.9998 and so 4, which means that the upper end is not reached. An empty range such
// as 10 to 10 gives its one value.
TEST_F(ChallengesFixture, TargetsAreDrawnInTheHalfOpenRangeAndTruncated) {
    const TargetCase cases[] = {
        {10, 10, 0.5, 10}, {10, 11, 0.0, 10}, {10, 11, 0.9999, 10}, {3, 5, 0.0, 3}, {3, 5, 0.9999, 4}, {3, 5, 0.5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " roll " + std::to_string(c.roll));
        engine.ListChallenges.clear();
        // Queued before the challenge is made, because the generator hands it out as the next
        // draw.
        Platform::RandomSource::ScriptDoubles({c.roll});
        auto model = Model(ChallengeType::SCORE_POINTS, c.min, c.max);
        // A target of 0 means that none is given, so one is drawn from the model's range.
        engine.GenerateChallengeFromModel(model.get(), true, 0);
        ASSERT_EQ(engine.ListChallenges.size(), 1u);
        EXPECT_EQ(engine.ListChallenges[0]->ValueToAchieve, c.expected);
    }
    // A target given is taken as it is, with nothing drawn.
    engine.ListChallenges.clear();
    // Comparing the count of draws shows that a given target leaves the random sequence untouched,
    // so later results do not shift.
    const auto draws = Platform::RandomSource::DrawCount();
    engine.GenerateChallengeFromModel(Model(ChallengeType::SCORE_POINTS, 1, 2).get(), true, 7);
    EXPECT_EQ(engine.ListChallenges.at(0)->ValueToAchieve, 7);
    EXPECT_EQ(Platform::RandomSource::DrawCount(), draws);
    // No model, no challenge.
    engine.GenerateChallengeFromModel(nullptr, true, 3);
    // Still the one challenge from the call before: a null model is passed over without an
    // exception.
    EXPECT_EQ(engine.ListChallenges.size(), 1u);
}

// The blanks on both sides are part of what is matched. In "Do X X X times" the first match uses
// up the blank before the second X, so that one stays, and the next match is the third X. At
// either end of the text, or beside a bracket or comma, one blank is missing and nothing is
// replaced.
TEST_F(ChallengesFixture, OnlyAnXBetweenBlanksBecomesTheTarget) {
    const std::pair<std::string, std::string> cases[] = {
        {"Score X points", "Score 4 points"},
        {"X points to score", "X points to score"},
        {"Points to score: X", "Points to score: X"},
        {"Score (X) points", "Score (X) points"},
        {"Hit X, then run", "Hit X, then run"},
        {"Win X games and X titles", "Win 4 games and 4 titles"},
        {"Do X X X times", "Do 4 X 4 times"}, // left to right, never overlapping
        {"Fix the TAX bill", "Fix the TAX bill"},
    };
    for (const auto& [description, expected] : cases) {
        engine.ListChallenges.clear();
        auto model = Model(ChallengeType::SCORE_POINTS, 1, 2);
        // Replaced before the challenge is made, since the target is written into the text at that
        // moment.
        model->Description = description;
        engine.GenerateChallengeFromModel(model.get(), true, 4);
        EXPECT_EQ(engine.ListChallenges.at(0)->Description, expected) << description;
    }
}

struct KindCase {
    const char* name;
    ChallengeType type;
    bool isDaily;
    // The reward is factor times x with the fraction cut: 2.5 x 3 = 7.5 pays 7. The starter type
    // ignores this and pays 50 where 3 x 7 would be 21.
    float factor, x;
    int32_t reward;
    // With isDaily these form one choice: in each case exactly one of daily, weekly and starter
    // holds.
    bool weekly, starter;
    // Milliseconds from the making of the challenge to its end. A starter one lasts a week, as a
    // weekly one does.
    int64_t lasts;
};

TEST_F(ChallengesFixture, RewardsFlagsAndEndTimesFollowTheKind) {
    const KindCase cases[] = {
        {"starter pays its fixed reward", ChallengeType::STARTER, false, 3, 7, 50, false, true, WEEK},
        {"a daily one pays factor times target", ChallengeType::SCORE_POINTS, true, 3, 7, 21, false, false, DAY},
        {"fractions are cut", ChallengeType::REBOUNDS, false, 2.5f, 3, 7, true, false, WEEK},
        {"a starter model of another type counts as weekly", ChallengeType::ASSISTS, false, 2, 4, 8, true, false, WEEK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ListChallenges.clear();
        auto model = Model(c.type, 1, 2, c.factor);
        // Set for each kind, to show that the id is carried over even where the challenge is not a
        // starter one.
        model->StarterId = 9;
        engine.GenerateChallengeFromModel(model.get(), c.isDaily, c.x);
        // Refers to an object owned by the engine's list, so it must not be used after the next
        // clear().
        const auto& made = *engine.ListChallenges.at(0);
        EXPECT_EQ(made.RewardValue, c.reward);
        EXPECT_EQ(made.IsDaily, c.isDaily);
        EXPECT_EQ(made.IsWeekly, c.weekly);
        EXPECT_EQ(made.IsStarter, c.starter);
        EXPECT_EQ(made.EndChallengeTs, static_cast<double>(START_MS + c.lasts));
        EXPECT_EQ(made.StarterId, 9);
        EXPECT_EQ(made.State, ChallengeState::IN_PROGRESS);
        EXPECT_EQ(made.Progress, 0);
        EXPECT_EQ(made.Id.size(), 36u);
        EXPECT_EQ(made.Title, model->Title);
    }
}

// --- Progress ---

TEST_F(ChallengesFixture, ProgressStopsAtTheTargetAndOnlyOpenChallengesCount) {
    auto points = Open(ChallengeType::SCORE_POINTS, 5);
    auto other = Open(ChallengeType::REBOUNDS, 5);
    // Ended one millisecond before the present. It stays in the list, but progress no longer
    // counts for it.
    auto expired = Open(ChallengeType::SCORE_POINTS, 5, true, START_MS - 1);
    engine.AddProgressToChallengesOfType(ChallengeType::SCORE_POINTS, 3, false).get();
    EXPECT_EQ(points->Progress, 3);
    EXPECT_EQ(points->State, ChallengeState::IN_PROGRESS);
    EXPECT_EQ(points->GetProgressPercentage(), 60);

    // 3 + 4 = 7 is capped at the target of 5. Reaching the target makes the challenge WAITING,
    // that is, ready to be claimed but not yet paid.
    engine.AddPointsScore(4);
    EXPECT_EQ(points->Progress, 5);
    EXPECT_EQ(points->State, ChallengeState::WAITING);
    EXPECT_EQ(other->Progress, 0);
    EXPECT_EQ(expired->Progress, 0);
    EXPECT_TRUE(engine.HasWaitingChallenges());

    // Waiting: later reports leave it as it is.
    points->Progress = 4; // as a reader would notice any change
    // If a waiting challenge still took reports, the progress would become 1 here, and adding 9
    // would then bring it to the cap of 5. It has to stay at 4.
    engine.SetProgressToChallengesOfType(ChallengeType::SCORE_POINTS, 1, false).get();
    engine.AddPointsScore(9);
    EXPECT_EQ(points->Progress, 4);
    EXPECT_EQ(points->State, ChallengeState::WAITING);

    // Set replaces the progress, capped too, and saves when asked.
    auto titles = Open(ChallengeType::MVP_TITLE, 3);
    engine.SetProgressToChallengesOfType(ChallengeType::MVP_TITLE, 1, true).get();
    EXPECT_EQ(titles->Progress, 1);
    engine.SetProgressToChallengesOfType(ChallengeType::MVP_TITLE, 8, true).get();
    EXPECT_EQ(titles->Progress, 3);
    EXPECT_EQ(titles->State, ChallengeState::WAITING);
    // Two writes for the two calls made with true. The calls made with false and the
    // AddPointsScore calls changed progress in memory without saving.
    EXPECT_EQ(saver->writes.load(), 2);
    // The expired challenge is among the four: reporting progress does not remove it.
    EXPECT_EQ(Stored().size(), 4u);
}

// --- Renewal on the clock ---

struct RenewalCase {
    const char* name;
    // Milliseconds before the present, turned into the profile's two stamps below.
    int64_t sinceDaily, sinceWeekly; // how long ago the sets were made
    bool daily, weekly;              // which sets are made now
};

// A set is due when more than its period has passed, so exactly one day or one week is still too
// early. The two stamps are judged separately, and a renewed daily set leaves the weekly one
// alone.
TEST_F(ChallengesFixture, SetsRenewOnlyAfterTheirWholePeriod) {
    std::vector<std::shared_ptr<ChallengeModel>> pool;
    // Six models for a daily set that draws five, so the size checked below is the set's own limit
    // and not the size of the pool.
    for (int i = 0; i < 6; ++i) pool.push_back(Model(ChallengeType::SCORE_POINTS, 2, 3));
    pool.push_back(Model(ChallengeType::CHALLENGE_ACCOMPLISHED, 1, 2, 10, false, false));
    engine.ChallengeModels = Models(pool);
    const RenewalCase cases[] = {
        {"exactly one day", DAY, DAY, false, false},
        {"one day and 1 ms", DAY + 1, DAY + 1, true, false},
        {"exactly one week", DAY, WEEK, false, false},
        {"one week and 1 ms", DAY, WEEK + 1, false, true},
        {"both due", WEEK + 1, WEEK + 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ListChallenges.clear();
        // Ten weeks on, so that stamps set up to a week and a millisecond back still lie after the
        // starting time.
        const int64_t now = START_MS + 10 * WEEK;
        clock.Set(now);
        profile->LastDailyChallengesGen = static_cast<double>(now - c.sinceDaily);
        profile->LastWeeklyChallengesGen = static_cast<double>(now - c.sinceWeekly);
        const int writesBefore = saver->writes.load();
        EXPECT_EQ(engine.UpdateChallenges(false).get(), c.daily || c.weekly);
        EXPECT_EQ(engine.GetDailyChallenges().size(), c.daily ? 6u : 0u); // five drawn, one to accomplish
        EXPECT_EQ(engine.GetWeeklyChallenges().size(), c.weekly ? 4u : 0u);
        // The stamp moves to the present for a set that was made and keeps its old value
        // otherwise.
        EXPECT_EQ(profile->LastDailyChallengesGen, static_cast<double>(c.daily ? now : now - c.sinceDaily));
        EXPECT_EQ(profile->LastWeeklyChallengesGen, static_cast<double>(c.weekly ? now : now - c.sinceWeekly));
        // One write covers the update even when both sets are made; with nothing due there is
        // none.
        EXPECT_EQ(saver->writes.load(), writesBefore + (c.daily || c.weekly ? 1 : 0));
    }
    // The stored profile carries the stamps.
    auto stored = saver->Load<std::shared_ptr<VexoEngine20::PlayerProfile>>(VexoEngine20::DataContainer::PREFS_PLAYER, true);
    EXPECT_EQ(stored->LastWeeklyChallengesGen, profile->LastWeeklyChallengesGen);
}

TEST_F(ChallengesFixture, AFirstLoadMakesBothSetsAndExpiryDropsUnclaimedOnes) {
    auto models = Models({Model(ChallengeType::SCORE_POINTS, 2, 3), Model(ChallengeType::REBOUNDS, 2, 3),
                          Model(ChallengeType::PLAY_MP_GAMES, 2, 3), Model(ChallengeType::ASSISTS, 2, 3, 1, false, true),
                          Model(ChallengeType::CHALLENGE_ACCOMPLISHED, 1, 2, 10, false, false)});
    engine.InitData(models, Models({})).get();
    // Fewer daily models than a set takes: all of them, then the one to accomplish, with target 5.
    auto daily = engine.GetDailyChallenges();
    ASSERT_EQ(daily.size(), 4u);
    EXPECT_EQ(daily.back()->Type, ChallengeType::CHALLENGE_ACCOMPLISHED);
    // The target is given as 5 and not drawn from the model's range of 1 to 2.
    EXPECT_EQ(daily.back()->ValueToAchieve, 5);
    EXPECT_EQ(engine.GetWeeklyChallenges().size(), 4u);
    EXPECT_EQ(profile->LastDailyChallengesGen, static_cast<double>(START_MS));
    EXPECT_EQ(Stored().size(), 8u);

    // A daily one reached but never claimed is gone with its day, paying nothing.
    auto reached = daily.front();
    // Reaches the target without a claim, so the challenge is WAITING when its day runs out.
    reached->SetProgress(reached->ValueToAchieve);
    ASSERT_EQ(reached->State, ChallengeState::WAITING);
    // One millisecond more than a day, because a set is not renewed at exactly one day.
    clock.Set(START_MS + DAY + 1);
    EXPECT_TRUE(engine.UpdateChallenges(false).get());
    // Compares objects, not content. The test still holds the old challenge, so a new one cannot
    // sit at its address.
    for (const auto& c : engine.ListChallenges) EXPECT_NE(c, reached);
    EXPECT_EQ(engine.GetDailyChallenges().size(), 4u); // the new day's set
    EXPECT_EQ(engine.GetWeeklyChallenges().size(), 4u);

    // A reload finds what was saved.
    const auto ids = [](const auto& list) {
        std::vector<std::string> out;
        for (const auto& c : list) out.push_back(c->Id);
        return out;
    };
    const auto before = ids(engine.ListChallenges);
    // The save has to be complete before the list is cleared and loaded again.
    VexoEngine20::SaveWorker::WaitIdle();
    engine.ListChallenges.clear();
    // The stamps are fresh, so nothing is due: an empty list alone does not bring on new sets.
    EXPECT_FALSE(engine.UpdateChallenges(false).get());
    engine.InitData(models, Models({})).get();
    // The same ids in the same order show that the list was read from the save. New sets would
    // carry new ids.
    EXPECT_EQ(ids(engine.ListChallenges), before);
}

TEST_F(ChallengesFixture, SetsLeaveOutWhatTheSaveCannotCount) {
    engine.ChallengeModels = Models({Model(ChallengeType::PLAY_MP_GAMES, 1, 2), Model(ChallengeType::SUMMER_GAMES, 1, 2),
                                     Model(ChallengeType::SCORE_POINTS, 1, 2),
                                     Model(ChallengeType::CHALLENGE_ACCOMPLISHED, 1, 2, 1, true, true)});
    // With true, the multiplayer and SUMMER_GAMES models are left out of the pool.
    engine.GenerateDailyChallenges(true);
    engine.GenerateWeeklyChallenges(true);
    std::vector<ChallengeType> types;
    for (const auto& c : engine.ListChallenges) types.push_back(c->Type);
    // The daily set comes first, points and then the one to accomplish, followed by the weekly
    // set. The accomplish type is missing from the weekly set even though its model was made with
    // both flags true.
    EXPECT_EQ(types, (std::vector<ChallengeType>{ChallengeType::SCORE_POINTS, ChallengeType::CHALLENGE_ACCOMPLISHED,
                                                 ChallengeType::SCORE_POINTS}));

    // An empty pool makes nothing, and the time is stamped all the same.
    engine.ListChallenges.clear();
    engine.ChallengeModels = Models({});
    // Moves the clock on by 5 ms so that the new stamp can be told from the one set by the calls
    // above.
    clock.Advance(5);
    engine.GenerateDailyChallenges(false);
    EXPECT_TRUE(engine.ListChallenges.empty());
    EXPECT_EQ(profile->LastDailyChallengesGen, static_cast<double>(START_MS + 5));
}

TEST_F(ChallengesFixture, WithoutAProfileNothingRenews) {
    // With no profile there are no stamps to judge by, so UpdateChallenges makes no set. Storing
    // the null profile adds no write either, as the count at the end shows.
    VexoEngine20::DataContainer::Instance().SavePlayer(nullptr);
    engine.ChallengeModels = Models({Model(ChallengeType::SCORE_POINTS, 1, 2)});
    EXPECT_FALSE(engine.UpdateChallenges(false).get());
    EXPECT_TRUE(engine.ListChallenges.empty());
    EXPECT_EQ(saver->writes.load(), 0);
}

TEST_F(ChallengesFixture, MultiplayerChallengesGiveWayToOnesOfTheSameKind) {
    VexoTest::LogCapture log;
    // Leaves no choice to the draw: REBOUNDS is the one model that fits the daily place and
    // ASSISTS the one for the weekly place. PLAY_ROAD_GAMES is not taken as a replacement.
    engine.ChallengeModels = Models({Model(ChallengeType::PLAY_ROAD_GAMES, 1, 2), Model(ChallengeType::REBOUNDS, 1, 2, 1, true, false),
                                     Model(ChallengeType::ASSISTS, 1, 2, 1, false, true),
                                     Model(ChallengeType::CHALLENGE_ACCOMPLISHED, 1, 2, 1, false, true)});
    engine.ReplaceMpChallengesIfNeeded(); // none to replace: nothing saved
    EXPECT_EQ(saver->writes.load(), 0);

    auto keep = Open(ChallengeType::SCORE_POINTS, 3);
    Open(ChallengeType::PLAY_MP_GAMES, 3, true);
    Open(ChallengeType::PLAY_SAGA_MODE, 3, false);
    engine.ReplaceMpChallengesIfNeeded();
    ASSERT_EQ(engine.ListChallenges.size(), 3u);
    // The untouched challenge is still the same object at the front, so its progress is kept.
    EXPECT_EQ(engine.ListChallenges[0], keep);
    EXPECT_EQ(engine.ListChallenges[1]->Type, ChallengeType::REBOUNDS);
    EXPECT_TRUE(engine.ListChallenges[1]->IsDaily);
    EXPECT_EQ(engine.ListChallenges[2]->Type, ChallengeType::ASSISTS);
    EXPECT_TRUE(engine.ListChallenges[2]->IsWeekly);
    EXPECT_TRUE(log.Has(ChallengesEngine::REPLACING_MP_LOG));
    // Both replacements go out in a single write.
    EXPECT_EQ(saver->writes.load(), 1);
}

TEST_F(ChallengesFixture, AResetStartsOverWithBothSets) {
    engine.ChallengeModels = Models({Model(ChallengeType::SCORE_POINTS, 1, 2), Model(ChallengeType::PLAY_MP_GAMES, 1, 2)});
    // Must be gone after the reset: the four stored challenges below are two daily and two weekly
    // ones, with no room for a fifth.
    Open(ChallengeType::REBOUNDS, 3);
    engine.ResetChallenges().get();
    // Both models are taken, and as the pool has no CHALLENGE_ACCOMPLISHED model, nothing is added
    // to them.
    EXPECT_EQ(engine.GetDailyChallenges().size(), 2u); // multiplayer allowed
    EXPECT_EQ(engine.GetWeeklyChallenges().size(), 2u);
    EXPECT_EQ(Stored().size(), 4u);
    auto stored = saver->Load<std::shared_ptr<VexoEngine20::PlayerProfile>>(VexoEngine20::DataContainer::PREFS_PLAYER, true);
    EXPECT_EQ(stored->LastDailyChallengesGen, static_cast<double>(START_MS));
}

// --- The starter chain ---

TEST_F(ChallengesFixture, TheStarterChainUnlocksStepByStep) {
    // The numbers in braces are the steps that open when this one is accomplished. Step 3 has a
    // points type, which makes it count as weekly although it belongs to the chain.
    engine.StarterChallengeModels = Models({Starter(1, {2, 3, 99}), Starter(2, {}), Starter(3, {}, ChallengeType::SCORE_POINTS)});
    engine.InitFirstStarterChallenge().get();
    ASSERT_EQ(engine.GetStarterChallenges().size(), 1u);
    EXPECT_EQ(engine.ListChallenges[0]->StarterId, 1);
    EXPECT_EQ(saver->writes.load(), 1);

    // Sets the open step to WAITING and adds its follow-ups in the listed order. They open at
    // once, without waiting for the first reward to be claimed.
    engine.AccomplishStarterChallenge(1).get();
    EXPECT_EQ(engine.ListChallenges[0]->State, ChallengeState::WAITING);
    ASSERT_EQ(engine.ListChallenges.size(), 3u); // 99 names no model
    EXPECT_EQ(engine.ListChallenges[1]->StarterId, 2);
    EXPECT_EQ(engine.ListChallenges[1]->RewardValue, 50);
    EXPECT_TRUE(engine.ListChallenges[1]->IsStarter);
    EXPECT_EQ(engine.ListChallenges[2]->StarterId, 3);
    EXPECT_TRUE(engine.ListChallenges[2]->IsWeekly);
    EXPECT_FALSE(engine.ListChallenges[2]->IsStarter);
    // One more write for the whole step, however many follow-ups it opened.
    EXPECT_EQ(saver->writes.load(), 2);

    // Already waiting, or never opened: nothing changes and nothing is saved.
    engine.AccomplishStarterChallenge(1).get();
    engine.AccomplishStarterChallenge(5).get();
    EXPECT_EQ(engine.ListChallenges.size(), 3u);
    EXPECT_EQ(saver->writes.load(), 2);
    EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(ChallengesFixture, WithoutStarterModelsTheChainNeverStarts) {
    // Called once before a model list is set and once more with an empty one; neither case opens a
    // step or writes.
    engine.InitFirstStarterChallenge().get();
    engine.StarterChallengeModels = Models({});
    engine.InitFirstStarterChallenge().get();
    engine.AccomplishStarterChallenge(5).get();
    EXPECT_TRUE(engine.ListChallenges.empty());
    EXPECT_EQ(saver->writes.load(), 0);
}

// --- Claims ---

struct ClaimCase {
    const char* name;
    GameType sport;
    bool daily;
    // Becomes 1 for the baseball daily claim alone; a weekly claim, or a daily one in another
    // sport listed here, leaves it at 0.
    float accomplishedProgress; // of the open "accomplish challenges" challenge afterwards
};

TEST_F(ChallengesFixture, AClaimPaysOnceAndCountsForTheBaseballAccomplishments) {
    const ClaimCase cases[] = {
        {"baseball daily", GameType::Baseball, true, 1},
        {"baseball weekly", GameType::Baseball, false, 0},
        {"basketball daily", GameType::Basketball, true, 0},
        {"hockey daily", GameType::Hockey, true, 0},
        {"soccer daily", GameType::Soccer, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.ListChallenges.clear();
        ClaimTeam team;
        team.TrainingPoints = 100;
        auto accomplished = Open(ChallengeType::CHALLENGE_ACCOMPLISHED, 5);
        auto claimed = Open(ChallengeType::SCORE_POINTS, 3, c.daily);
        // Brings the challenge to its target so that it is WAITING and can be claimed.
        claimed->SetProgress(3);
        const int writes = saver->writes.load();
        auto done = engine.FinishChallenge(claimed, team, c.sport);
        // Hockey and soccer write before the claim returns.
        if (c.sport == GameType::Hockey || c.sport == GameType::Soccer) {
            EXPECT_TRUE(IsReady(done));
            EXPECT_EQ(saver->writes.load(), writes + 1);
        }
        done.get();
        // 100 + 40: the reward is the same in each sport, whichever way the save is written.
        EXPECT_EQ(team.TrainingPoints, 140);
        EXPECT_EQ(claimed->State, ChallengeState::COMPLETED);
        // A paid challenge leaves the list. The test's own pointer keeps it alive, which is what
        // makes the second claim below possible.
        EXPECT_EQ(engine.ListChallenges, (ChallengesEngine::ChallengeList{accomplished}));
        EXPECT_EQ(accomplished->Progress, c.accomplishedProgress);
        // The removal and any progress of the accomplish challenge are saved together in one
        // write.
        EXPECT_EQ(saver->writes.load(), writes + 1);

        // A second claim of the same challenge (a double tap) pays nothing.
        engine.FinishChallenge(claimed, team, c.sport).get();
        EXPECT_EQ(team.TrainingPoints, 140);
        EXPECT_EQ(Stored().size(), 1u);
    }
}

// --- Saving ---

TEST_F(ChallengesFixture, SavesAskedForDuringAWriteAreSkipped) {
    auto first = Open(ChallengeType::SCORE_POINTS, 3);
    // Keeps the coming write from finishing, so the saves asked for below surely meet one that is
    // still under way.
    saver->Hold();
    auto running = engine.SaveChallenges();
    // Makes sure that the worker has begun the write before the list is changed.
    saver->WaitForWrite(1);
    // The worker writes the list as it was when the save was asked for.
    first->Progress = 2;
    Open(ChallengeType::REBOUNDS, 3);
    auto second = engine.SaveChallenges();
    // Must return at once as well. If it waited for the held write, the test would hang here,
    // because Release comes later.
    engine.SaveChallengesSync();
    EXPECT_TRUE(IsReady(second)); // skipped at once
    EXPECT_FALSE(IsReady(running));
    saver->Release();
    running.get();
    EXPECT_EQ(saver->writes.load(), 1);
    auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    // The change to 2 was made after the save was asked for, so the stored progress is still 0 and
    // the second challenge is missing.
    EXPECT_EQ(stored[0]->Progress, 0);

    // After the write ends, the next save writes the changes.
    engine.SaveChallenges().get();
    // Skipped saves are not made up for later. The changes stayed in memory until this call wrote
    // them.
    EXPECT_EQ(saver->writes.load(), 2);
    stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]->Progress, 2);
}

TEST_F(ChallengesFixture, AFailedWriteEndsItsSaveAndFreesTheNext) {
    Open(ChallengeType::SCORE_POINTS, 3);
    saver->FailNext();
    // The exception of the worker's write comes out of get(). The list in memory is left as it
    // was.
    EXPECT_THROW(engine.SaveChallenges().get(), std::runtime_error);
    EXPECT_EQ(engine.ListChallenges.size(), 1u);
    engine.AddProgressToChallengesOfType(ChallengeType::SCORE_POINTS, 1, true).get();
    // The failed attempt is counted too: one that failed and one that succeeded.
    EXPECT_EQ(saver->writes.load(), 2);
    EXPECT_EQ(Stored().at(0)->Progress, 1);

    saver->FailNext();
    // Without a future, the exception comes straight from the call. The next call succeeds, so the
    // failure did not leave the engine marked as still saving.
    EXPECT_THROW(engine.SaveChallengesSync(), std::runtime_error);
    engine.SaveChallengesSync();
    EXPECT_EQ(saver->writes.load(), 4);
}

TEST_F(ChallengesFixture, AnUnreadableSavedListIsKeptAsideAndStartsEmpty) {
    std::filesystem::create_directories(root.SaveFolder());
    {
        // The inner block closes the file, so its bytes are on disk before InitData reads it.
        std::ofstream damaged(root.KeyFile(ChallengesEngine::PREFS_CHALLENGES), std::ios::binary);
        damaged << "not a save";
    }
    // Without models no new sets can be made, so an empty list afterwards is the result of the
    // load alone.
    engine.InitData(Models({}), Models({})).get();
    EXPECT_TRUE(engine.ListChallenges.empty());
    // The damaged file is kept under a new name, so a later save of the list does not overwrite
    // it.
    EXPECT_TRUE(std::filesystem::exists(root.SaveFolder() / (std::string(ChallengesEngine::PREFS_CHALLENGES) + ".binary.unreadable")));
}

TEST(ChallengeRecords, EveryMemberSurvivesEveryFormat) {
    Platform::ScopedRandomSeed seed(7);
    for (const char* type : {"Challenge", "ChallengeModel", "ChallengeModels"}) {
        // Each problem is added as a failure of its own without ending the test, so one run
        // reports them for all three record types.
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
    }
}

} // namespace
