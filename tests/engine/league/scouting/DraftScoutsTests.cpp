// The draft staff: scouts' skills for the draft, their season end, the jobs and the store.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using Accuracy = ScoutingReport::ScoutingReportAccuracy;

namespace {

std::shared_ptr<DraftScout> Scout(std::string name, int32_t leader = 50, int32_t pitching = 50, int32_t batting = 50) {
    auto s = std::make_shared<DraftScout>(Platform::LoadTag{});
    // The id is built before the name is moved out on the next line, because after the move the
    // string has no dependable content.
    s->Id = name + "-id";
    s->Name = std::move(name);
    // All three skills are set after construction, so the expected values below do not depend on
    // what the constructor leaves in them.
    s->LeaderSkill = leader, s->PitchingSkill = pitching, s->BattingSkill = batting;
    return s;
}

TEST(DraftScoutTest, SkillsForTheDraftCarryTheFamilyNameBonusAndTheAccuracyMalus) {
    struct Case {
        const char* name;
        int32_t bonus;
    };
    // One bonus goes to both skills, and the two base values differ (40 and 60) so that mixed-up
    // getters would show. Varnok gives 50 and 70, while the lower-case spelling gives nothing: the
    // name match is case-sensitive.
    for (const auto& k : std::vector<Case>{{"Borrin", -5}, {"Tavrel", 5}, {"Quilla", 5}, {"Varnok", 10}, {"Smith", 0},
                                           {"varnok", 0}}) {
        const auto s = Scout(k.name, 0, 40, 60);
        EXPECT_EQ(s->GetPitchingSkillForDraft(), 40 + k.bonus) << k.name;
        EXPECT_EQ(s->GetBattingSkillForDraft(), 60 + k.bonus) << k.name;
    }
    const auto s = Scout("Smith");
    for (const auto& [accuracy, malus] : std::vector<std::pair<Accuracy, int32_t>>{
             {Accuracy::LOW, 7}, {Accuracy::MEDIUM, 0}, {Accuracy::HIGH, -7}, {static_cast<Accuracy>(5), 0}}) {
        // The malus is signed: LOW gives 7, HIGH gives -7, and a value outside the enum falls back
        // to 0, the same as MEDIUM.
        s->SetAccuracyLevel(accuracy);
        EXPECT_EQ(s->GetAccuracyMalusForScoutingProbability(), malus);
    }
    s->Level = 3;
    EXPECT_EQ(s->GetTotalBattingSkill(), 60);
    // a = (150 / 10) x 20 = 300; (300 / 100 + 1) x 300.
    EXPECT_EQ(s->GetRecruitingPrice(), 1200);
}

TEST(DraftScoutTest, ANewScoutDrawsHisSkillsThenLosesSomeOfEach) {
    // The seed makes the drawn skills repeatable. The checks still test just the 0 to 100 range,
    // so a change in the order of draws does not break them.
    Platform::ScopedRandomSeed seed(162);
    DraftScout s("Hale", 4, 40, "Tacoma");
    EXPECT_EQ(s.Age, 40);
    EXPECT_EQ(s.UniversityId, 4);
    EXPECT_EQ(s.CurrentContinentId, -1);
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(s.ScoutingAccuracy, Accuracy::MEDIUM);
    for (int32_t skill : {s.LeaderSkill, s.PitchingSkill, s.BattingSkill}) {
        EXPECT_GE(skill, 0);
        EXPECT_LE(skill, 100);
    }
    // Steps of 500 both ways overshoot any drawn skill, so they prove the clamps at 100 and at 0
    // without knowing the starting values.
    s.ImproveLeadership(500);
    s.ImproveBatting(-500);
    EXPECT_EQ(s.LeaderSkill, 100);
    EXPECT_EQ(s.BattingSkill, 0);
}

TEST(DraftScoutTest, SeasonEndAgesAndMayRetireFromSixtyTwo) {
    struct Case {
        int32_t age;
        // Up to 61 a single roll picks the skill that gains a point: 32 the leader skill, 40
        // pitching, 66 batting. From 62 the first roll decides on retirement and the second picks
        // the skill that loses two points: 49 pitching, 50 batting. The loss falls on a retiring
        // scout too.
        std::deque<int32_t> rolls;
        bool retires;
        int32_t leader, pitching, batting;
    };
    const std::vector<Case> cases = {
        {60, {32}, false, 51, 50, 50}, // turns 61: only a gain
        {60, {66}, false, 50, 50, 51},
        {60, {40}, false, 50, 51, 50},
        {61, {1, 49}, true, 50, 48, 50}, // turns 62: a 1 is below 2
        {61, {2, 50}, false, 50, 50, 48},
        {69, {17, 80}, true, 50, 50, 48}, // turns 70: 17 in 100
        {69, {18, 80}, false, 50, 50, 48},
    };
    for (const auto& k : cases) {
        const auto s = Scout("Hale");
        s->Age = k.age;
        // Scripted after the scout is built, so the season end alone can use up these rolls.
        Platform::RandomSource::ScriptInts(k.rolls);
        s->OnSeasonEnds();
        SCOPED_TRACE(k.age);
        EXPECT_EQ(s->Age, k.age + 1);
        EXPECT_EQ(s->WantsToRetire, k.retires);
        EXPECT_EQ((std::vector<int32_t>{s->LeaderSkill, s->PitchingSkill, s->BattingSkill}),
                  (std::vector<int32_t>{k.leader, k.pitching, k.batting}));
        // An empty script proves the number of draws as well as their effect: one below 62, two
        // from there on.
        EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u);
    }
}

TEST(DraftScoutsTest, JobsCandidatesAndTitles) {
    DraftScouts staff;
    const auto lead = Scout("Lead", 57), pitch = Scout("Pitch"), bat = Scout("Bat"), next = Scout("Next");
    staff.ListAvailableScouts = {lead, pitch, bat, next};
    EXPECT_TRUE(staff.HasMissingScout());
    // Without a leader the position skill comes back unchanged.
    EXPECT_EQ(staff.GetScoutTotalSkill(40), 40);
    // Giving a candidate a job also takes him off the list of available scouts, as the check after
    // the three hires shows.
    staff.SetScoutAtJob(lead, DraftScouts::ScoutType::LEADER);
    staff.SetScoutAtJob(pitch, DraftScouts::ScoutType::PITCHING);
    staff.SetScoutAtJob(bat, static_cast<DraftScouts::ScoutType>(9)); // any other type: batting
    EXPECT_FALSE(staff.HasMissingScout());
    EXPECT_EQ(staff.ListAvailableScouts, (std::vector<std::shared_ptr<DraftScout>>{next}));
    // The leader adds a tenth of his skill, cut to a whole number: 57 / 10 is 5, so 40 becomes 45.
    EXPECT_EQ(staff.GetScoutTotalSkill(40), 45);
    EXPECT_EQ(staff.GetScoutJob(bat.get()), DraftScouts::ScoutType::BATTING);
    EXPECT_EQ(staff.GetScoutByName("Pitch"), pitch);
    EXPECT_EQ(staff.GetScoutById("Lead-id"), lead);
    EXPECT_EQ(staff.GetScoutByName("Next"), nullptr); // a candidate holds no job
    staff.SetNewBattingScout(next); // the former batting scout leaves the staff
    EXPECT_EQ(staff.BattingScout, next);
    // Hiring Next took him off the list, and the replaced Bat was not put back on it.
    EXPECT_TRUE(staff.ListAvailableScouts.empty());
    staff.RetireDraftScout(pitch.get());
    EXPECT_EQ(staff.PitchingScout, nullptr);
    EXPECT_FALSE(staff.GetScoutJob(pitch.get()).has_value());
    // A roll below 33 picks the empty pitching job: nobody gets the title.
    Platform::RandomSource::ScriptInts({10});
    EXPECT_EQ(staff.AddScoutOfYearTitle(), nullptr);
    Platform::RandomSource::ScriptInts({66});
    // The title goes to the holder of the job the roll picks and is recorded on the scout himself,
    // so it stays with him if he changes jobs.
    EXPECT_EQ(staff.AddScoutOfYearTitle(), lead);
    EXPECT_EQ(lead->ListTitles, (std::vector<int32_t>{DraftScout::TITLE_SCOUT_YEAR}));
}

TEST(ScoutingEngineTest, TheStaffIsLoadedOnceSavedAndRemoved) {
    ScopedSaveRoot root("vexo-scouting");
    Platform::ResetAllForTests();
    auto saver = std::make_shared<DataSaver>();
    saver->Init();
    DataContainer::Instance().DataSaver = saver;
    ScoutingEngine& engine = ScoutingEngine::GetInstance();
    EXPECT_TRUE(engine.GetDraftScouts().HasMissingScout()); // nothing saved: an empty staff
    engine.GetDraftScouts().SetNewLeader(Scout("Lead"));
    engine.SaveDraftScouts();
    // Drops the cached staff, so the next read has to come from the store.
    engine.RestartGame();
    ASSERT_NE(engine.GetDraftScouts().LeaderScout, nullptr);
    EXPECT_EQ(engine.GetDraftScouts().LeaderScout->Name, "Lead");
    engine.RestartGame();
    // Order matters for callers: a save straight after a restart, before the staff has been read
    // again, erases the stored staff instead of keeping it.
    engine.SaveDraftScouts(); // none cached: the record is removed
    // Read through the saver, since the engine would answer a missing record with an empty staff
    // and hide the difference.
    EXPECT_EQ(saver->Load<std::shared_ptr<DraftScouts>>(ScoutingEngine::PREFS_SCOUTING_DRAFT, true), nullptr);
    Platform::ResetAllForTests();
}

TEST(ScoutingRecordsTest, EveryMemberSurvivesEveryFormat) {
    Platform::ScopedRandomSeed seed(160);
    for (const char* type : {"Scout", "DraftScout", "DraftScouts", "ScoutingReport"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
