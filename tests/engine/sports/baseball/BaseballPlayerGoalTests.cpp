// Baseball goal templates: batters draw the batters' goals and pitchers the pitchers'.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/ValidationReport.h"
#include "engine/features/goals/PlayerGoalMetadata.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

// Builds a goal template with its progress range fixed at 2 to 4, so tests vary only the id, type
// and side. The template comes back through a shared_ptr, so a test can still change one after
// listing it.
std::shared_ptr<BaseballPlayerGoalMetadata> Goal(std::string id, BaseballPlayerGoalMetadata::GoalType type, bool forBatters) {
    auto m = std::make_shared<BaseballPlayerGoalMetadata>();
    m->Id = std::move(id);
    m->Type = type;
    m->IsForBatters = forBatters;
    m->MinRange = 2;
    m->MaxRange = 4;
    return m;
}

TEST(BaseballPlayerGoalTest, BattersAndPitchersDrawTheirOwnGoals) {
    // The save root and the reset come before the saver is created, so the test starts from its
    // own folder and a fresh process state.
    ScopedSaveRoot root("vexo-bb-goals");
    Platform::ResetAllForTests();
    // A fixed seed makes the goal draws repeat from run to run.
    Platform::ScopedRandomSeed seed(121);
    auto saver = std::make_shared<DataSaver>();
    saver->Init();
    DataContainer::Instance().DataSaver = saver;
    DataContainer::Instance().Type = DataContainer::GameType::Baseball;
    using Type = BaseballPlayerGoalMetadata::GoalType;
    BaseballGoalMetadatas goals;
    // Each side gets two templates, so the engine has a real choice within the right pool and an
    // equally large wrong pool to avoid.
    goals.ListGoalMetadatas = {Goal("HR", Type::HR, true), Goal("K", Type::K, false), Goal("STEALS", Type::STEALS, true),
                               Goal("WINS", Type::WINS, false)};
    auto generic = std::make_shared<PlayerGoalGenericMetadatas>();
    generic->MaxLevel = 2;
    generic->TrainingPointsRequiredForLevelUp = {10, 20};
    PlayerGoalsEngine& engine = PlayerGoalsEngine::GetInstance();
    engine.InitMetadata(generic, DataContainer::GameType::Baseball, goals.ListGoalMetadatas);

    BaseballBatter batter{Platform::LoadTag{}};
    batter.Id = "batter";
    BaseballPitcher pitcher{Platform::LoadTag{}};
    pitcher.Id = "pitcher";
    // One round could come out right by luck, since two of the four templates suit each player.
    // Designating both players twenty times makes a draw that ignores the side very unlikely to
    // pass.
    for (int i = 0; i < 20; ++i) {
        engine.DesignateAsFavoritePlayer(batter);
        engine.DesignateAsFavoritePlayer(pitcher);
        const auto batterGoal = engine.GetPlayerGoalMetadata<BaseballPlayerGoalMetadata>(*engine.GetPlayerGoal(batter));
        const auto pitcherGoal = engine.GetPlayerGoalMetadata<BaseballPlayerGoalMetadata>(*engine.GetPlayerGoal(pitcher));
        // This is fatal because the next two lines dereference both pointers.
        ASSERT_TRUE(batterGoal && pitcherGoal);
        EXPECT_TRUE(batterGoal->IsForBatters);
        EXPECT_FALSE(pitcherGoal->IsForBatters);
    }
    // The engine still holds the templates of both sides, so choosing by side must not drop the
    // others.
    EXPECT_EQ(engine.GetGoalMetadatas<BaseballPlayerGoalMetadata>().size(), 4u);
    // The saver, game type and templates went into process-wide instances, so they are reset here
    // as well to keep them from later tests.
    Platform::ResetAllForTests();
}

TEST(BaseballPlayerGoalTest, TheAuthoredGoalsLoadAndBadTemplatesAreNamed) {
    const auto generic = PlayerGoalGenericMetadatas::Load();
    EXPECT_GE(generic->MaxLevel, 1);
    const auto goals = BaseballGoalMetadatas::Load();
    bool forBatters = false, forPitchers = false;
    // The conditional yields a reference to one of the two flags and sets it, so a single pass
    // shows whether each side has at least one goal.
    for (const auto& g : goals->ListGoalMetadatas) (g->IsForBatters ? forBatters : forPitchers) = true;
    EXPECT_TRUE(forBatters && forPitchers);

    using Type = BaseballPlayerGoalMetadata::GoalType;
    BaseballGoalMetadatas bad;
    // Entry 1 repeats the id of entry 0 and carries a type forced in by a cast, entry 2 is null,
    // and neither real template is for pitchers.
    bad.ListGoalMetadatas = {Goal("a", Type::HR, true), Goal("a", static_cast<Type>(7), true), nullptr};
    // Goal set MaxRange to 4, so a minimum of 5 turns the range upside down.
    bad.ListGoalMetadatas[1]->MinRange = 5;
    ValidationReport report;
    bad.Validate(report, "goals");
    // All five problems must appear in one report, so validation has to go on after a bad entry, a
    // null one included. Matching fragments leaves the rest of the wording free.
    for (const char* problem : {"[1].Id: duplicate goal id", "[1].Type", "[1].MinRange", "[2]", "no goal for pitchers"})
        EXPECT_NE(report.Text().find(problem), std::string::npos) << problem << "\n" << report.Text();

    PlayerGoalGenericMetadatas prices;
    prices.MaxLevel = 3;
    // Two prices for three levels is a fault of the list, and -1 is a fault of entry 1. Each must
    // get its own message.
    prices.TrainingPointsRequiredForLevelUp = {100, -1};
    ValidationReport priceReport;
    prices.Validate(priceReport, "generic");
    EXPECT_NE(priceReport.Text().find("TrainingPointsRequiredForLevelUp: needs a price"), std::string::npos) << priceReport.Text();
    EXPECT_NE(priceReport.Text().find("TrainingPointsRequiredForLevelUp[1]"), std::string::npos) << priceReport.Text();
}

} // namespace
