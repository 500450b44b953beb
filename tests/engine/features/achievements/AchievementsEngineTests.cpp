// Achievements: the modes that unlock nothing, unlocking once, the category's experience, and
// the monuments that unlock their achievement.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/achievements/AchievementsEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/TestLeague.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Category = Achievement::AchievementCategory;

namespace {

// Ids follow the position, ach0, ach1 and so on, so an index given to UnlockAchievement and an id
// in an assertion name the same entry.
std::shared_ptr<Achievements> List(const std::vector<std::pair<Category, float>>& entries) {
    auto list = std::make_shared<Achievements>();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto a = std::make_shared<Achievement>(Platform::LoadTag{});
        a->Id = "ach" + std::to_string(i);
        a->Category = entries[i].first;
        a->Xp = entries[i].second;
        list->ListAchievements.push_back(a);
    }
    return list;
}

class AchievementsFixture : public ::testing::Test {
protected:
    // Declared before the saver, so the temporary save folder exists before the saver is made and
    // is removed after this fixture has let go of it.
    ScopedSaveRoot root{"vexo-achievements"};
    Platform::ScopedRandomSeed seed{120};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    // Bound before SetUp resets the singletons, so the fixture relies on the engine keeping its
    // address through a reset.
    AchievementsEngine& engine = AchievementsEngine::GetInstance();
    TestSeason season;

    void SetUp() override {
        // Comes first so that the saver, the game type and the list set below are not wiped again.
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Baseball;
        season.SetConfig(std::make_shared<SeasonConfig>());
        // The three BASICS entries add up to 10.5 + 10.5 + 10 = 31. Cutting each one to a whole
        // number first would give 30, so the sum is what gets converted. The DRAFT entry keeps a
        // second category in the list.
        engine.Init(List({{Category::BASICS, 10.5f}, {Category::BASICS, 10.5f}, {Category::BASICS, 10}, {Category::DRAFT, 4}}));
    }
    void TearDown() override { Platform::ResetAllForTests(); }
    // Reads the saved ids and not the engine's own list, so a test can tell an unlock in memory
    // from one that was stored.
    std::vector<std::string> Stored() {
        return saver->Load<std::vector<std::string>>(AchievementsEngine::PREFS_UNLOCKED_ACHIEVEMENTS, true);
    }
};

TEST_F(AchievementsFixture, TheModesThatUnlockNothing) {
    struct Case {
        const char* name;
        void (*set)(SeasonConfig&);
    };
    for (const auto& k : std::vector<Case>{{"scenario", [](SeasonConfig& c) { c.ScenarioId = "s1"; }},
                                           {"my-player", [](SeasonConfig& c) { c.IsMyFranchisePlayerMode = true; }},
                                           {"modded", [](SeasonConfig& c) { c.IsModdedConfig = true; }},
                                           {"god mode", [](SeasonConfig& c) { c.IsGodMode = true; }},
                                           {"no multiplayer", [](SeasonConfig& c) { c.CanPlayMpMode = false; }}}) {
        // A new config for each case, so just one setting at a time differs from the default.
        auto config = std::make_shared<SeasonConfig>();
        k.set(*config);
        season.SetConfig(config);
        // Index 0 does unlock under a plain config, as the next test shows, so the refusal here
        // comes from the mode.
        EXPECT_FALSE(engine.UnlockAchievement(season, 0, true)) << k.name;
        EXPECT_TRUE(Stored().empty()) << k.name << ": nothing saved";
    }
}

TEST_F(AchievementsFixture, AnAchievementUnlocksOnceAndItsCategoryPaysWhenComplete) {
    EXPECT_EQ(engine.GetPlayerXp(), 1) << "nothing stored reads as 1";
    EXPECT_TRUE(engine.UnlockAchievement(season, 0, true));
    EXPECT_FALSE(engine.UnlockAchievement(season, 0, true));
    // The refused second call must not list the achievement again.
    EXPECT_EQ(engine.ListAchievementsToUnlock, std::vector<std::string>{"ach0"});
    // With false as the last argument the unlock counts in memory but is not written, which the
    // stored list below confirms.
    EXPECT_TRUE(engine.UnlockAchievement(season, 1, false));
    EXPECT_EQ(engine.GetPlayerXp(), 1) << "two of three: nothing yet";
    EXPECT_EQ(Stored(), std::vector<std::string>{"ach0"}) << "the second was not saved";
    // Completes BASICS: the experience goes from 1 to 1 + 31 = 32 in one step, with nothing paid
    // for the single unlocks before it.
    EXPECT_TRUE(engine.UnlockAchievement(season, 2, true));
    EXPECT_EQ(engine.GetPlayerXp(), 32) << "1 + the category's 31";
    EXPECT_FALSE(engine.UnlockAchievement(season, 9, true)) << "an index outside the list unlocks nothing";
    // Init reads the unlocked ids back from the save, so ach0 stays unlocked although the new list
    // holds one entry.
    engine.Init(List({{Category::BASICS, 10.5f}}));
    EXPECT_TRUE(engine.HasUnlockedAchievement("ach0")) << "reloaded from the save";
}

TEST_F(AchievementsFixture, AStoredExperienceBelowOneReadsAsOne) {
    saver->Save(AchievementsEngine::PREFS_XP, std::optional<int32_t>(-5), true);
    EXPECT_EQ(engine.GetPlayerXp(), 1);
    // The 30 are added to the 1 that was read, giving 31; added to the stored -5 they would give
    // 25.
    engine.AddPlayerXp(30);
    EXPECT_EQ(engine.GetPlayerXp(), 31);
}

TEST_F(AchievementsFixture, TheTwentyFifthMonumentUnlocksItsAchievementAndAUsedSouvenirBuildsNone) {
    // Makes 54 entries so that index 53, the one the monuments unlock, exists as the last.
    std::vector<std::pair<Category, float>> entries(54, {Category::BASICS, 1});
    entries[53] = {Category::BALLPARK_ADVANCED, 5};
    engine.Init(List(entries));
    auto data = std::make_shared<StadiumData>();
    auto texts = std::make_shared<SouvenirTextMetadata>();
    texts->Type = StadiumSouvenir::SouvenirMonumentType::Plaque;
    // NAME is replaced by the team name given to BuildSouvenir and SECTION by the section's name,
    // as the finished description further down shows.
    texts->Descriptions = {"A plaque for NAME in the SECTION."};
    data->ListSouvenirTextMetadatas = {texts};
    auto& stadiums = StadiumEngine::GetInstance();
    stadiums.InitStadiumData(data);
    const auto build = [&](const Souvenir& souvenir) {
        return stadiums.BuildSouvenir(&season, nullptr, souvenir, StadiumSouvenir::SouvenirSection::CenterField,
                                      StadiumSouvenir::SouvenirMonumentType::Plaque, "team", "The Nine", nullptr);
    };
    // Asserted one by one, because a build that failed here would shift the count and the 25th
    // monument would not be reached.
    for (int i = 0; i < 24; ++i) ASSERT_NE(build(Souvenir()), nullptr);
    EXPECT_FALSE(engine.HasUnlockedAchievement("ach53")) << "24 monuments";
    Souvenir cup;
    cup.Type = Souvenir::SouvenirType::CUP;
    const auto monument = build(cup);
    ASSERT_NE(monument, nullptr);
    EXPECT_EQ(monument->Description, "A plaque for The Nine in the CenterField.");
    EXPECT_TRUE(monument->IsBuilding());
    EXPECT_TRUE(engine.HasUnlockedAchievement("ach53"));
    // The refused build adds nothing, so the list stays at 24 + 1 = 25 souvenirs.
    EXPECT_EQ(build(cup), nullptr) << "that souvenir has its monument";
    EXPECT_EQ(stadiums.GetStadiumContainer().GetListSouvenirs().size(), 25u);
}

TEST(AchievementRecordsTest, EveryMemberSurvivesEveryFormat) {
    // A fixed seed makes the swept values the same on each run, so a reported problem can be
    // repeated.
    Platform::ScopedRandomSeed seed(121);
    for (const char* type : {"Achievement", "Achievements"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace

namespace {

TEST(AchievementDataTest, TheAuthoredListHoldsTheMonumentsAchievement) {
    const auto authored = Achievements::Load();
    // A fatal check, since the next line would otherwise index past the end of a list that is too
    // short.
    ASSERT_GT(authored->ListAchievements.size(), static_cast<size_t>(StadiumEngine::MONUMENTS_ACHIEVEMENT_INDEX));
    EXPECT_EQ(authored->ListAchievements[StadiumEngine::MONUMENTS_ACHIEVEMENT_INDEX]->Category,
              Achievement::AchievementCategory::BALLPARK_ADVANCED);
}

} // namespace
