/*
 * Checks the player profile: the limits on bounty points, the tutorial steps and triggers, the
 * battle pass progression and a full save and load. The first two tests stay in memory, while the
 * last writes through DataSaver into a temporary folder and compares the loaded copy with the
 * original.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"

#include <unistd.h>

using namespace Guild;
namespace fs = std::filesystem;

namespace {

TEST(ProfileTest, BountyPointsAndTutorial) {
    KnightPlayerProfile p;
    EXPECT_EQ(p.BountyPoints, 40);
    // 40 minus 50 stops at 0 and does not go negative.
    p.AddBountyPoints(-50);
    EXPECT_EQ(p.BountyPoints, 0);
    p.AddBountyPoints(15);
    // The daily generation sets the points back to 40 and does not add to them, or the 15 already
    // held would give 55.
    p.OnDailyChallengesGenerated(1.7e12);
    EXPECT_EQ(p.BountyPoints, 40);
    EXPECT_EQ(p.LastDailyChallengesGen, 1.7e12);

    EXPECT_FALSE(p.IsTutorialInProgress());
    p.StartTutorial();
    EXPECT_TRUE(p.IsTutorialInProgress());
    p.CompleteTutorialStep();
    // One completed step leads to 2, so the tutorial counts its steps from 1.
    EXPECT_EQ(p.CurrentTutorialStep, 2);
    p.FinishTutorial();
    EXPECT_FALSE(p.IsTutorialInProgress());

    // Consuming with nothing queued must be harmless.
    p.ConsumeTutorialTrigger();
    EXPECT_FALSE(p.HasTutorialTriggerToConsume());
    EXPECT_FALSE(p.GetTriggerToConsume());
    p.TriggerTutorial("castle");
    // Repeated triggers are kept, oldest first. Both castle entries have to be consumed before
    // bounties comes up; if duplicates were merged, the second call would already remove bounties.
    p.TriggerTutorial("castle");
    p.TriggerTutorial("bounties");
    EXPECT_EQ(p.GetTriggerToConsume(), "castle");
    p.ConsumeTutorialTrigger();
    p.ConsumeTutorialTrigger();
    EXPECT_EQ(p.GetTriggerToConsume(), "bounties");
}

TEST(ProfileTest, BattlePassProgressionIsCreatedOnceWhenMissing) {
    // The explicit null leaves the profile without a progression, so the getter has to create one.
    // It must return that same object afterwards, or the 30 points would be lost.
    auto p = Platform::Json::Read<KnightPlayerProfile>(R"({"battlePassProgression": null})", "old profile");
    auto& first = p.GetBattlePassProgression();
    first.AddXp(30);
    EXPECT_EQ(&p.GetBattlePassProgression(), &first);
    EXPECT_EQ(p.GetBattlePassProgression().Xp, 30);
    // The reference taken above is not used past this point, since the reset may replace the
    // object behind it.
    p.ResetBattlePassProgression();
    EXPECT_EQ(p.GetBattlePassProgression().Xp, 0);
}

TEST(ProfileTest, RoundTripUnderThePlayerKey) {
    // The process id keeps test runs that overlap out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("guild-profile-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The folder is redirected before the saver is initialised, so that nothing is written to the
    // usual place.
    VexoEngine20::SaveManager::SetHostDataFolder(root);
    VexoEngine20::DataSaver saver;
    saver.Init();

    auto p = std::make_shared<KnightPlayerProfile>();
    p->CoachTeamId = "GUILD01";
    p->CoachHumanId = "5b0c6f7e-0000-4000-8000-00000000beef";
    p->AddBountyPoints(-12);
    // A double holds whole numbers of this size exactly, so the strict comparison after loading is
    // fair.
    p->LastDailyChallengesGen = 1735000000123.0;
    p->StartTutorial();
    p->CompleteTutorialStep();
    p->TriggerTutorial("first_dungeon");
    p->GetBattlePassProgression().AddXp(75);
    p->GetBattlePassProgression().OnRewardClaimed(3, true);

    saver.Save(VexoEngine20::DataContainer::PREFS_PLAYER, p, true);
    auto back =
        saver.Load<std::shared_ptr<KnightPlayerProfile>>(VexoEngine20::DataContainer::PREFS_PLAYER, true);
    ASSERT_TRUE(back);
    std::string where;
    // On a difference, where receives its position, which the failure message then prints.
    EXPECT_TRUE(Platform::DeepEquals(*p, *back, &where)) << where;

    VexoEngine20::SaveManager::SetHostDataFolder(std::nullopt);
    fs::remove_all(root);
}

} // namespace
