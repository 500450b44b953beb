/*
 * Checks the daily life of one guild member: the chance to be online, holidays, the mood after an
 * activity, and job performance. Each test builds a member with chosen morale and love for the
 * game, makes one or two calls and compares the exact values after them. MemberTest sets both job
 * performance probabilities to 100, so those changes happen without a lucky roll; where chance
 * itself is tested, the roll is scripted on either side of the threshold.
 */
#include "SeasonTestSupport.h"

using namespace Guild;
using namespace GuildSeasonTest;
using VexoEngine20::NpcJob;

namespace {

class MemberTest : public ::testing::Test {
protected:
    std::shared_ptr<GameMasterData> data = GuildTest::MakeMiniData();
    ScopedGuildConfiguration scope{GuildTest::MakeConfiguration(data)};
    Platform::ScopedRandomSeed seed{9};

    void SetUp() override {
        auto mornel = std::make_shared<VexoEngine20::MornelMetadata>();
        mornel->ProbabilityToLoseJobPerformanceWhenPlaying = 100;
        mornel->ProbabilityToGainJobPerformanceWhenWorking = 100;
        VexoEngine20::MornelEngine::GetInstance().Init(mornel);
    }
    // The engine is shared by the whole process, so the probabilities set above are withdrawn
    // before other tests run.
    void TearDown() override { VexoEngine20::MornelEngine::GetInstance().Init(nullptr); }

    // Takes morale first, while several tables below list love first; check the order when adding
    // a call.
    std::shared_ptr<GuildHuman> Member(int morale, int love) {
        auto human = MakeMember(*data->ListClassMetadatas[0]);
        human->Morale = morale;
        human->LoveForTheGame = love;
        return human;
    }
    static std::shared_ptr<NpcJob> Job(NpcJob::TimeConsumptionTemplate t) {
        auto job = std::make_shared<NpcJob>();
        job->TimeConsumption = t;
        return job;
    }
};

TEST_F(MemberTest, OnlineChanceFromMoraleLoveAndJob) {
    using T = NpcJob::TimeConsumptionTemplate;
    // Without a job, 29/50 and 80/81 both give 95, and 0/0 still gives 39. A demanding job weighs
    // on even a happy member: 90/90 with a High job drops to 69.
    const struct {
        int morale, love;
        std::optional<T> job;
        int chance;
    } cases[] = {
        {29, 50, {}, 95},      {30, 50, {}, 95},         {10, 10, T::Crazy, 25}, {20, 50, T::Medium, 64},
        {90, 90, T::High, 69}, {85, 20, T::Low, 89},     {80, 81, {}, 95},       {0, 0, {}, 39},
    };
    for (const auto& c : cases) {
        auto human = Member(c.morale, c.love);
        // Null stands for a member without a job. The calls below get a raw pointer, so `job` has
        // to outlive them.
        auto job = c.job ? Job(*c.job) : nullptr;
        EXPECT_EQ(human->GetOnlineChance(job.get()), c.chance) << c.morale << "/" << c.love;
        // Online exactly when the roll is below the chance.
        for (int roll : {c.chance - 1, c.chance}) {
            Platform::RandomSource::ScriptInts({roll});
            human->GenerateDailyStatus(job.get());
            EXPECT_EQ(human->IsOnline, roll < c.chance);
        }
    }
}

TEST_F(MemberTest, TheLastHolidayEndsWithAMoodLift) {
    auto human = Member(50, 90);
    // Two days left: the first call uses one up and leaves the mood alone, the second ends the
    // holidays and lifts morale by 25 and love from 90 to 100.
    human->remainingHolidays = 2;
    human->GenerateDailyStatus(nullptr);
    EXPECT_FALSE(human->IsOnline);
    EXPECT_EQ(human->LoveForTheGame, 90);
    human->GenerateDailyStatus(nullptr);
    EXPECT_FALSE(human->IsOnline) << "the day the holidays end is still offline";
    EXPECT_FALSE(human->IsInHolidays());
    EXPECT_EQ(human->LoveForTheGame, 100);
    EXPECT_EQ(human->Morale, 75);
    EXPECT_EQ(human->daysSinceHolidays, 0) << "holiday days are not counted";
}

TEST_F(MemberTest, AfterTheActivity) {
    // A good session adds 1 to love and morale and a bad one takes 1 from both. Playing with
    // friends adds 1 more for the Social motivation, so a bad session evens out at 50; Mastery
    // gets no such extra. Love already at 100 stays there. Without playing, morale holds, and love
    // slips just when it is under 60: 59 becomes 58 while 60 stays.
    const struct {
        bool played, positive, withFriends;
        GamerMotivation motivation;
        int love, expectedLove, expectedMorale;
    } cases[] = {
        {true, true, false, GamerMotivation::Action, 50, 51, 51},
        {true, false, false, GamerMotivation::Action, 50, 49, 49},
        {true, true, true, GamerMotivation::Social, 50, 52, 52},
        {true, false, true, GamerMotivation::Social, 50, 50, 50},
        {true, true, true, GamerMotivation::Mastery, 100, 100, 51},
        {false, false, false, GamerMotivation::Action, 60, 60, 50},
        {false, false, false, GamerMotivation::Action, 59, 58, 50},
    };
    for (const auto& c : cases) {
        auto human = Member(50, c.love);
        human->Motivation = c.motivation;
        human->JobPerformance = 10;
        human->OnDailyActivityPlayed(c.played, c.positive, false, c.withFriends);
        // Holds for the rows with `played` false as well, so the flag does not tell whether the
        // member really played.
        EXPECT_TRUE(human->HasPlayed);
        EXPECT_EQ(human->LoveForTheGame, c.expectedLove);
        EXPECT_EQ(human->Morale, c.expectedMorale);
        EXPECT_EQ(human->JobPerformance, c.played ? 10 : 9) << "a day without playing costs job performance";
    }
}

TEST_F(MemberTest, JobPerformanceAndPromotion) {
    // Reaching 100 promotes and restarts at 0, dropping any excess: 99 + 40 gives level 4 with 0,
    // not 39. Promotion lifts morale from 40 to 100. Level 10 is the top, so 98 + 2 stays at 100
    // with no lift. A loss stops at 0: 5 - 9 gives 0.
    const struct {
        int level, performance, bonus;
        int expectedLevel, expectedPerformance, expectedMorale;
    } cases[] = {
        {9, 98, 2, 10, 0, 100}, {10, 98, 2, 10, 100, 40}, {3, 5, -9, 3, 0, 40}, {3, 99, 40, 4, 0, 100},
    };
    for (const auto& c : cases) {
        auto human = Member(40, 50);
        human->JobLevel = c.level;
        human->JobPerformance = c.performance;
        human->AddJobPerformance(nullptr, c.bonus, 100, nullptr);
        EXPECT_EQ(human->JobLevel, c.expectedLevel);
        EXPECT_EQ(human->JobPerformance, c.expectedPerformance);
        EXPECT_EQ(human->Morale, c.expectedMorale);
    }
    // Below 100 the change waits for a roll under the chance.
    auto human = Member(40, 50);
    // With a chance of 30, a roll of 30 fails and 29 passes, so the first call leaves performance
    // at 0 and the second adds the 5.
    Platform::RandomSource::ScriptInts({30, 29});
    human->AddJobPerformance(nullptr, 5, 30, nullptr);
    EXPECT_EQ(human->JobPerformance, 0);
    human->AddJobPerformance(nullptr, 5, 30, nullptr);
    EXPECT_EQ(human->JobPerformance, 5);
}

TEST_F(MemberTest, WorkingAJobByItsTimeConsumption) {
    using T = NpcJob::TimeConsumptionTemplate;
    using A = VexoEngine20::Npc::PersonalityArchetype;
    // Performance grows by 4, 3, 2 or 1 from Crazy down to Low. The two Crazy rows differ in
    // archetype alone: the Hero keeps love and gains 1 morale, the Sage loses 1 love and 2 morale.
    const struct {
        T time;
        A archetype;
        int love, morale, performance;
    } cases[] = {
        {T::Crazy, A::Hero, 50, 51, 4}, {T::Crazy, A::Sage, 49, 48, 4}, {T::High, A::Sage, 50, 49, 3},
        {T::Medium, A::Sage, 50, 50, 2}, {T::Low, A::Sage, 51, 49, 1},
    };
    for (const auto& c : cases) {
        auto human = Member(50, 50);
        human->Personality = c.archetype;
        human->WorksJob(*Job(c.time), nullptr);
        EXPECT_EQ(human->LoveForTheGame, c.love);
        EXPECT_EQ(human->Morale, c.morale);
        EXPECT_EQ(human->JobPerformance, c.performance);
    }
}

TEST_F(MemberTest, LowMoodSendsOnHolidays) {
    // Either value below 20 is enough to leave, and exactly 20 is not. IsAlwaysOnline overrides
    // even 0/0.
    const struct {
        int love, morale;
        bool alwaysOnline;
        bool leaves;
    } cases[] = {{19, 90, false, true}, {90, 19, false, true}, {20, 20, false, false}, {0, 0, true, false}};
    for (const auto& c : cases) {
        auto human = Member(c.morale, c.love);
        human->IsAlwaysOnline = c.alwaysOnline;
        // A nonzero start, so that the 0 checked at the end proves the counter was reset.
        human->daysSinceHolidays = 12;
        GuildTeam team;
        human->ChecksIfNpcNeedsHolidays(team, nullptr);
        EXPECT_EQ(human->IsInHolidays(), c.leaves);
        if (!c.leaves) continue;
        // The length is drawn without a script, so the test checks its bounds, 5 to 10 days, and
        // not one value.
        EXPECT_GE(human->remainingHolidays, 5);
        EXPECT_LE(human->remainingHolidays, 10);
        EXPECT_FALSE(human->IsOnline);
        EXPECT_EQ(human->daysSinceHolidays, 0);
    }
}

TEST_F(MemberTest, ChangingFocusCostsMoodEvenForTheSameFocus) {
    auto human = Member(50, 50);
    human->ChangeGameFocus(GameFocus::Quests);
    // Each call costs 1 morale and 1 love, so the repeated focus takes both from 49 to 48.
    human->ChangeGameFocus(GameFocus::Quests);
    EXPECT_EQ(human->CurrentFocus, GameFocus::Quests);
    EXPECT_EQ(human->Morale, 48);
    EXPECT_EQ(human->LoveForTheGame, 48);
}

} // namespace
