// The museum's expeditions: a whole trip across a save and a reload, the start's draws, the
// choices, the crew and the records' formats.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/expeditions/ExpeditionEngine.h"
#include "engine/league/TestLeague.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using D = Expedition::ExpeditionDifficulty;
using R = ExpeditionArtefact::ArtefactRarity;

namespace {

// The id doubles as the surname, which lets a test recognise an archeologist by either.
std::shared_ptr<ExpeditionArcheologist> Archeologist(const std::string& id, int32_t h, int32_t w, int32_t c, bool hero = false) {
    auto a = std::make_shared<ExpeditionArcheologist>(Platform::LoadTag{});
    a->Id = id;
    a->FirstName = "Ada";
    a->Name = id;
    a->HistorySkill = h;
    a->WitSkill = w;
    a->CharismaSkill = c;
    a->IsHeroArcheologist = hero;
    return a;
}

// A small asset with numbers that can be worked out by hand. Tests that script the random draws
// rely on its counts and on the order of its lists, so a change here shifts their expected values.
std::shared_ptr<ExpeditionsData> Asset() {
    auto d = std::make_shared<ExpeditionsData>();
    d->AvailableExpeditions = 3;
    d->AvailableArcheologists = 3;
    d->ListBios = {"FNAME NAME digs."};
    d->ProbabilityToHaveEasyOrHardDifficulty = 25;
    d->ListExpeditionNames = {"The {0} Dig"};
    d->ExpeditionEgyptListCities = {"Sand Gate"};
    d->EasyDifficultyStoriesCount = 1;
    d->RegularDifficultyStoriesCount = 2;
    d->HardDifficultyStoriesCount = 2;
    d->HardDifficultySuccessModifier = -10;
    d->EasyDifficultySuccessModifier = 10;
    d->ExpeditionHighBudgetMoraleBonus = 20;
    d->ExpeditionMediumBudgetMoraleBonus = 10;
    // Each story has one charisma choice, whose failure costs morale and whose success brings no
    // reward.
    for (const char* id : {"s1", "s2", "s3"}) {
        auto s = std::make_shared<ExpeditionStory>(Platform::LoadTag{});
        s->Id = id;
        auto choice = std::make_shared<ExpeditionChoice>();
        choice->TestType = ExpeditionChoice::ChoiceTestType::Charisma;
        auto loss = std::make_shared<ExpeditionReward>();
        loss->Type = ExpeditionReward::RewardType::HP_LOSS;
        // The fraction shows that the loss is truncated: 15 points, not 16.
        loss->RewardNumberValue = 15.9f;
        choice->ListFailureRewards = {loss};
        s->ListChoices = {choice};
        d->ListStories.push_back(s);
    }
    int n = 0;
    // Ids follow this order: a0 and a1 are common, a2 uncommon, a3 rare, a4 epic and a5 Orvalent.
    // Having a single rare one matters to the test of owned artefacts.
    for (R rarity : {R::Common, R::Common, R::Uncommon, R::Rare, R::Epic, R::Orvalent}) {
        auto a = std::make_shared<ExpeditionArtefact>(Platform::LoadTag{});
        a->Id = "a" + std::to_string(n++);
        a->Rarity = rarity;
        d->ListArtefacts.push_back(a);
    }
    // The weights add up to 100, so rolls split at their running sums: below 40 common, below 70
    // uncommon, below 85 rare, below 95 epic, and Orvalent from there.
    d->ProbabilityDropCommon = 40;
    d->ProbabilityDropUncommon = 30;
    d->ProbabilityDropRare = 15;
    d->ProbabilityDropEpic = 10;
    d->ProbabilityDropOrvalent = 5;
    // The first hero leads the crew from the start; the second asks for museum level 3.
    d->ListPredefinedArcheologists = {Archeologist("leader", 50, 50, 50, true), Archeologist("famous", 90, 90, 90, true)};
    d->ListPredefinedArcheologists[1]->RequiredMuseumLevel = 3;
    // Each subtitle names its own index, so a test sees which one was picked.
    d->ListSubtitles = {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"};
    return d;
}

class ExpeditionFixture : public ::testing::Test {
protected:
    ScopedSaveRoot root{"vexo-expeditions"};
    Platform::ScopedRandomSeed seed{107};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    ExpeditionEngine& engine = ExpeditionEngine::GetInstance();
    // Kept by the fixture so that Reload can give the engine the same asset again.
    std::shared_ptr<ExpeditionsData> asset = Asset();

    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Baseball;
        engine.SetExpeditionsData(asset);
    }
    void TearDown() override { Platform::ResetAllForTests(); }

    // As a new process would find the save.
    void Reload() {
        // Drops what the engine holds in memory while the store stays. Expeditions fetched before
        // this call are no longer the engine's own, so tests must fetch the current one again. The
        // asset goes in last, after the reset.
        engine.RestartGame();
        engine.ResetForTests();
        engine.SetExpeditionsData(asset);
    }
};

TEST_F(ExpeditionFixture, AnExpeditionSentAdvancedReloadedAndBackBringsItsArtefact) {
    EXPECT_EQ(engine.GetExpeditionCrew().MainArcheologistId, "leader");
    EXPECT_EQ(engine.GetMuseumAttractiveness(), 0);
    auto expedition = std::make_shared<Expedition>(Expedition::StoryType::Generic, D::Easy, ExpeditionTheme::US);
    // Countdown 20, one story (index 0 of 3), rarity roll 0 (common), reward index 0.
    Platform::RandomSource::ScriptInts({20, 0, 0, 0});
    engine.StartExpedition(expedition, Expedition::BudgetLevel::Low);
    EXPECT_EQ(expedition->CurrentMorale, 50 + 1) << "Easy start plus the leader's 150 ÷ 99";
    ASSERT_EQ(expedition->ListStoriesId.size(), 1u);
    EXPECT_EQ(expedition->ArtefactRewardId, "a0");

    // 20 - 12 leaves the 8 days expected after the reload.
    for (int i = 0; i < 12; ++i) engine.OnGameEnd();
    Reload(); // a save and a reload halfway
    auto loaded = engine.GetCurrentExpedition();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->DaysUntilNextStep, 8);
    // Two more days than the 8 that remain, so the countdown has to stop at 0.
    for (int i = 0; i < 10; ++i) engine.OnGameEnd(); // never below 0
    EXPECT_TRUE(loaded->HasChoiceToMake());
    EXPECT_FALSE(engine.FinishExpedition()) << "a choice is due: nothing changes";
    ASSERT_NE(engine.GetCurrentExpedition(), nullptr);

    const auto story = engine.GetCurrentStory();
    ASSERT_NE(story, nullptr);
    Platform::RandomSource::ScriptInts({1, 17}); // success on 1, then the next countdown
    EXPECT_TRUE(engine.PlayStoryChoice(*story, *story->ListChoices[0]));
    // The only story is done, yet the trip is not over: the 17 days home must pass before it
    // counts as finished.
    EXPECT_EQ(loaded->NextStepIndex, 1);
    EXPECT_EQ(loaded->DaysUntilNextStep, 17) << "a countdown after the last story too";
    for (int i = 0; i < 17; ++i) engine.OnGameEnd();
    Reload();
    ASSERT_TRUE(engine.GetCurrentExpedition()->IsFinished());
    EXPECT_TRUE(engine.FinishExpedition());
    EXPECT_EQ(engine.GetCurrentExpedition(), nullptr);
    // Shows that the deletion reached the store, and not only the engine's memory.
    Reload();
    EXPECT_EQ(engine.GetCurrentExpedition(), nullptr) << "the key is deleted";
    EXPECT_EQ(engine.GetExpeditionCrew().ListArtefactIds, std::vector<std::string>{"a0"});
    EXPECT_EQ(engine.GetExpeditionCrew().ExpeditionsFinished, 1);
    // Owning an artefact adds nothing; the attractiveness goes from 0 to 1 only once this common
    // one is on display.
    engine.GetExpeditionCrew().DisplayOrHideArtefact("a0");
    EXPECT_EQ(engine.GetMuseumAttractiveness(), 1);
}

TEST_F(ExpeditionFixture, ALostExpeditionCountsAsFailedAndBringsNothing) {
    auto expedition = std::make_shared<Expedition>(Expedition::StoryType::Generic, D::Hard, ExpeditionTheme::US);
    // The draws are left to the seeded generator, since neither the story nor the artefact matters
    // to this test.
    engine.StartExpedition(expedition, Expedition::BudgetLevel::Low);
    // Less than the 15 points a failure costs, so one failed choice ends the trip.
    expedition->CurrentMorale = 10;
    const auto story = engine.GetCurrentStory();
    Platform::RandomSource::ScriptInts({100}); // failure: 15 morale lost (15.9 truncated)
    EXPECT_FALSE(engine.PlayStoryChoice(*story, *story->ListChoices[0]));
    EXPECT_TRUE(expedition->IsDead());
    EXPECT_EQ(expedition->NextStepIndex, 0) << "a lost expedition does not move on";
    // False is also the answer while a choice is due, so the failed count below is what tells a
    // lost trip apart.
    EXPECT_FALSE(engine.FinishExpedition());
    EXPECT_TRUE(engine.GetExpeditionCrew().ListArtefactIds.empty());
    EXPECT_EQ(engine.GetExpeditionCrew().ExpeditionsFailed, 1);
}

TEST_F(ExpeditionFixture, AClockSetBackInTheSaveIsBroughtWithinItsRanges) {
    auto expedition = std::make_shared<Expedition>(Expedition::StoryType::Generic, D::Regular, ExpeditionTheme::US);
    engine.StartExpedition(expedition, Expedition::BudgetLevel::Low);
    // One pair below both ranges and one above them. The values are written to the save as they
    // are, and the checks look at what a reload makes of them.
    for (const auto& [days, index] : std::vector<std::pair<int32_t, int32_t>>{{-40, -3}, {9000, 99}}) {
        expedition->DaysUntilNextStep = days;
        expedition->NextStepIndex = index;
        engine.SaveCurrentExpedition();
        Reload();
        const auto loaded = engine.GetCurrentExpedition();
        EXPECT_GE(loaded->DaysUntilNextStep, 0);
        EXPECT_LE(loaded->DaysUntilNextStep, Expedition::MAX_STORY_LENGTH);
        EXPECT_GE(loaded->NextStepIndex, 0);
        EXPECT_LE(loaded->NextStepIndex, static_cast<int32_t>(loaded->ListStoriesId.size()));
        // The corrected expedition must also be able to go on.
        engine.OnGameEnd();
        // The reload gave the engine a new object. Without this line the second pair would be set
        // on the old one and never be saved.
        expedition = loaded;
    }
}

TEST_F(ExpeditionFixture, TheRewardsRarityFollowsTheWeightsAndTheDifficulty) {
    struct Case {
        D difficulty;
        int32_t roll;
        R expected;
    };
    // The same roll of 100 gives Orvalent on a hard trip but is capped at epic on a regular one
    // and at rare on an easy one. The other rolls sit on the edges of the weights: 39 is the last
    // common, 40 the first uncommon and 94 the last epic.
    for (const auto& k : std::vector<Case>{{D::Hard, 100, R::Orvalent}, {D::Regular, 100, R::Epic}, {D::Easy, 100, R::Rare},
                                           {D::Hard, 40, R::Uncommon}, {D::Hard, 39, R::Common}, {D::Hard, 94, R::Epic}}) {
        Expedition e(Expedition::StoryType::Generic, k.difficulty, ExpeditionTheme::US);
        // The values must come in the order the start draws them: the countdown, one index for
        // each story, then the rarity roll. The number of stories depends on the difficulty, hence
        // the loop.
        std::deque<int32_t> script{20};
        for (int32_t i = 0; i < Expedition::GetStoriesCountForDifficulty(*asset, k.difficulty); ++i) script.push_back(0);
        script.push_back(k.roll);
        Platform::RandomSource::ScriptInts(std::move(script));
        e.StartExpedition(*asset, 50, ExpeditionCrew());
        EXPECT_EQ(asset->GetArtefactById(e.ArtefactRewardId)->Rarity, k.expected) << k.roll;
        // A value left unused would otherwise be taken as the first draw of the next case.
        Platform::RandomSource::ClearScript();
    }
    // Every rare one owned: an easy trip drawing rare brings an unowned lower one.
    ExpeditionCrew crew;
    // a3 is the asset's only rare artefact, so owning it leaves that rarity empty.
    crew.AddArtefact("a3");
    // Nothing is scripted here, so the trip is repeated to let different rolls come up.
    for (int i = 0; i < 20; ++i) {
        Expedition e(Expedition::StoryType::Generic, D::Easy, ExpeditionTheme::US);
        e.StartExpedition(*asset, 50, crew);
        EXPECT_NE(e.ArtefactRewardId, "a3");
        // The comparison relies on the enum's values rising with rarity.
        EXPECT_LE(static_cast<int32_t>(asset->GetArtefactById(e.ArtefactRewardId)->Rarity), static_cast<int32_t>(R::Rare));
    }
}

TEST_F(ExpeditionFixture, MoraleChoicesAndTheCrewFollowTheirSkills) {
    auto& crew = engine.GetExpeditionCrew();
    // These are the two members only; the leader is held apart and still counts in the morale
    // below.
    crew.ListArcheologists = {Archeologist("m1", 33, 33, 33), Archeologist("m2", 80, 80, 80)};
    Expedition regular(Expedition::StoryType::Generic, D::Regular, ExpeditionTheme::US);
    // Leader 150 ÷ 99 = 1, members 99 ÷ 99 = 1 and 240 ÷ 99 = 2, a high budget of 20.
    EXPECT_EQ(engine.GetMoraleForExpedition(regular, Expedition::BudgetLevel::High), 40 + 20 + 1 + 1 + 2);
    // The best charisma of the whole crew: 80, against 50 for the leader and 33 for m1.
    EXPECT_EQ(engine.GetBestArcheologistForChoice(ExpeditionChoice::ChoiceTestType::Charisma)->Id, "m2");

    EXPECT_EQ(Archeologist("x", 60, 40, 55)->GetSubtitle(*asset), "s5");
    // Only the skill under test counts: 71 in charisma gives 21, whatever the zeros in history and
    // wit.
    EXPECT_EQ(Archeologist("x", 0, 0, 71, true)->GetBonusForChoice(ExpeditionChoice::ChoiceTestType::Charisma), 21);
    Expedition morale;
    morale.CurrentMorale = 20;
    // 20 - 30 stops at 0, and 80 + 50 below stops at 100.
    morale.AddMorale(-30);
    EXPECT_EQ(morale.CurrentMorale, 0);
    morale.CurrentMorale = 80;
    morale.AddMorale(50);
    EXPECT_EQ(morale.CurrentMorale, 100);
    // Made easy on purpose: choosing an Egyptian city turns the trip hard. With one name and one
    // city in the asset, the result needs no scripted draw.
    Expedition egypt(Expedition::StoryType::Generic, D::Easy, ExpeditionTheme::Egypt);
    egypt.SetCity(*asset, nullptr);
    EXPECT_EQ(egypt.Difficulty, D::Hard);
    EXPECT_EQ(egypt.Name, "The Sand Gate Dig");
}

TEST_F(ExpeditionFixture, HiringIsRefusedWhenTheCrewIsFullOrThePointsShort) {
    TestTeam team("City", "Nine");
    team.TrainingPoints = 100000;
    auto& candidates = engine.GetListAvailableArcheologists(false);
    // As many as the asset's AvailableArcheologists.
    ASSERT_EQ(candidates.size(), 3u);
    // Copied before any hiring, because candidates refers to the engine's own list and a hired
    // archeologist leaves it.
    const auto first = candidates[0];
    const auto second = candidates[1];
    const auto third = candidates[2];
    EXPECT_TRUE(engine.HireArcheologist(team, first));
    EXPECT_FALSE(engine.HireArcheologist(team, first)) << "no longer a candidate";
    EXPECT_TRUE(engine.HireArcheologist(team, second));
    EXPECT_FALSE(engine.HireArcheologist(team, third)) << "two members already";
    EXPECT_FALSE(engine.HireArcheologist(team, asset->ListPredefinedArcheologists[1])) << "a full list refuses a hero too";
    // Only the two hires that succeeded are paid for; the refusals cost nothing.
    EXPECT_EQ(team.TrainingPoints, 100000 - first->GetHirePrice() - second->GetHirePrice());
    // Frees a place, so the next refusal can only come from the missing points.
    engine.FireArcheologist(second->Id);
    team.TrainingPoints = 0;
    EXPECT_FALSE(engine.HireArcheologist(team, third)) << "not enough training points";
    Reload();
    // The hires were saved and the firing was not, so the reload brings the second member back.
    EXPECT_EQ(engine.GetExpeditionCrew().ListArcheologists.size(), 2u) << "the caller saves a firing";
}

TEST(ExpeditionRecordsTest, EveryMemberSurvivesEveryFormat) {
    // This test has no fixture, so it fixes the seed itself.
    Platform::ScopedRandomSeed seed(106);
    for (const char* type : {"Expedition", "ExpeditionArcheologist", "ExpeditionCrew", "ExpeditionArtefact", "ExpeditionStory",
                             "ExpeditionChoice", "ExpeditionReward", "ExpeditionsData"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace

namespace {

TEST_F(ExpeditionFixture, TheAuthoredAssetStartsExpeditionsOfEveryDifficultyAndTheme) {
    const auto authored = ExpeditionsData::Load();
    for (int i = 0; i < 40; ++i) {
        // The two remainders go through all six pairs of difficulty and theme every six rounds, so
        // 40 rounds meet each pair at least six times with different draws.
        Expedition e(Expedition::StoryType::Generic, static_cast<D>(i % 3), i % 2 ? ExpeditionTheme::Egypt : ExpeditionTheme::US);
        e.SetCity(*authored, nullptr);
        e.StartExpedition(*authored, 50, ExpeditionCrew());
        // Compared with the expedition's own difficulty and not with i % 3, since SetCity can
        // change it.
        EXPECT_EQ(static_cast<int32_t>(e.ListStoriesId.size()), Expedition::GetStoriesCountForDifficulty(*authored, e.Difficulty));
        EXPECT_NE(authored->GetArtefactById(e.ArtefactRewardId), nullptr);
    }
}

} // namespace
