/*
 * Checks the lookups and the validation of tutorial steps, and which help entries are on show. One
 * step list serves two uses: as the tutorial it is walked by step id, following the number in the
 * player's profile, and as trigger messages it is searched by trigger text. Each use has its own
 * validation, with its own demands on ids, conditions and triggers. The help tests move the
 * season's day to open a feature.
 */
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "engine/core/ValidationReport.h"
#include "guild/tutorial/HelpMessages.h"
#include "guild/tutorial/TutorialSteps.h"

using namespace Guild;
using Condition = TutorialStep::ConditionType;

namespace {

std::shared_ptr<TutorialStep> Step(int id, Condition condition, std::string trigger = "") {
    auto s = std::make_shared<TutorialStep>();
    s->Id = id;
    s->Text = "step " + std::to_string(id);
    s->Condition = condition;
    s->Trigger = std::move(trigger);
    return s;
}

TEST(TutorialStepsTest, CurrentStepAndTriggerLookups) {
    TutorialSteps steps;
    steps.ListSteps = {Step(1, Condition::Dialog), Step(2, Condition::Screen, "castle"), Step(3, Condition::Trigger, "castle"),
                       Step(4, Condition::Trigger, "castle")};
    KnightPlayerProfile profile;
    // A new profile stands at step 0, which matches no id in this list, so the answer is null and
    // not the first entry.
    EXPECT_EQ(steps.GetCurrentStep(profile), nullptr); // not started, and no step 0
    profile.StartTutorial();
    EXPECT_EQ(steps.GetCurrentStep(profile), steps.ListSteps[0]);
    profile.CurrentTutorialStep = 9;
    EXPECT_EQ(steps.GetCurrentStep(profile), nullptr); // run out: the conclusion shows

    // Other conditions are ignored even with the same trigger text; the first match wins.
    EXPECT_EQ(steps.GetStepByTrigger("castle"), steps.ListSteps[2]);
    // Trigger texts are compared with regard to case.
    EXPECT_EQ(steps.GetStepByTrigger("Castle"), nullptr);
    EXPECT_EQ(steps.GetStepByTrigger("unknown"), nullptr);

    // The step with id 0 is added at the end on purpose: it is found at index 4, which shows that
    // the lookup goes by id and not by position.
    steps.ListSteps.push_back(Step(0, Condition::Dialog));
    profile.CurrentTutorialStep = 0;
    EXPECT_EQ(steps.GetCurrentStep(profile), steps.ListSteps[4]);
    // A new step is tinted white.
    EXPECT_EQ(TutorialStep().IconColor->R, 1.0f);
}

TEST(TutorialStepsTest, ValidationOfBothLists) {
    TutorialSteps scripted;
    // Ids must run from 1 in list order: the entry at index 1 should carry 2 but has 3. No step
    // marks the end of the tutorial either, which is reported as well.
    scripted.ListSteps = {Step(1, Condition::Dialog), Step(3, Condition::Trigger)};
    VexoEngine20::ValidationReport report;
    scripted.ValidateAsTutorial("tutorial.json", report);
    const std::string text = report.Text();
    EXPECT_NE(text.find("ListSteps[1].Id: must be 2"), std::string::npos) << text;
    EXPECT_NE(text.find("ListSteps[1].Condition"), std::string::npos) << text;
    EXPECT_NE(text.find("IsEndOfTutorial"), std::string::npos) << text;

    TutorialSteps triggers;
    // A repeated trigger is reported at its second appearance, index 1. The Dialog step at index 2
    // is reported for its condition, and the report also names a trigger that the list does not
    // hold.
    triggers.ListSteps = {Step(1, Condition::Trigger, "intro_tuesday"), Step(2, Condition::Trigger, "intro_tuesday"),
                          Step(3, Condition::Dialog, "x")};
    VexoEngine20::ValidationReport triggerReport;
    triggers.ValidateAsTriggerMessages("triggers.json", triggerReport);
    const std::string t = triggerReport.Text();
    EXPECT_NE(t.find("ListSteps[1].Trigger: duplicate"), std::string::npos) << t;
    EXPECT_NE(t.find("ListSteps[2].Condition"), std::string::npos) << t;
    EXPECT_NE(t.find("intro_first_dungeon"), std::string::npos) << t;
}

class HelpTest : public MetaTest::MetaGameTest {};

TEST_F(HelpTest, LockedEntriesAppearWithTheirFeature) {
    HelpMessages help;
    // Builds one entry; locked says whether the entry waits for its feature at all.
    auto entry = [](std::string ref, bool locked, FeatureType feature) {
        auto m = std::make_shared<HelpMessage>();
        m->ReferenceId = std::move(ref);
        m->IsFeaturedLocked = locked;
        m->AssociatedFeature = feature;
        return m;
    };
    help.ListMessages = {entry("open", false, FeatureType::BattlePass), entry("pass", true, FeatureType::BattlePass),
                         entry("quests", true, FeatureType::Generic)};
    season->CurrentDay = 1; // BattlePass is released on day 3
    // On day 1 "open" is listed although BattlePass is closed, because it is not marked as locked,
    // and "quests" is listed because its Generic feature is already available. "pass" is the one
    // held back.
    EXPECT_EQ(help.GetListAvailableMessages().size(), 2u);
    season->CurrentDay = 3;
    EXPECT_EQ(help.GetListAvailableMessages().size(), 3u);
    // The lookup by id does not go through the list of available messages.
    EXPECT_EQ(help.GetMessageByReferenceId("pass"), help.ListMessages[1]);
    EXPECT_EQ(help.GetMessageByReferenceId("none"), nullptr);
}

} // namespace
