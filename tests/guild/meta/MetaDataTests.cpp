/*
 * Loads the shipped guild assets through the real configuration and checks them from two sides.
 * The first test reads the assets as a season would and checks sizes, coverage and references
 * between them. The second clones a loaded asset, breaks one rule at a time and expects the
 * validation report to name the offending member. Both rely on one configuration that the fixture
 * loads before the first test and drops after the last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../GuildTestSupport.h"
#include "engine/core/ValidationReport.h"
#include "guild/battlepass/BattlePassGeneratorData.h"
#include "guild/bounties/BountyTemplates.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/triumphs/Triumphes.h"
#include "guild/tutorial/HelpMessages.h"
#include "guild/tutorial/TutorialSteps.h"
#include "guild/world/GuildWorld.h"
#include "platform/serialization/RecordOps.h"

using namespace Guild;

namespace {

// The configuration is shared by the whole suite, so tests must not alter it: it is held as const,
// and the breaking tests work on clones. Data() dereferences it unchecked and is usable only
// between suite set-up and tear-down.
class ShippedMetaDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { configuration = GuildConfiguration::Load(); }
    static void TearDownTestSuite() { configuration.reset(); }
    static const GameMasterData& Data() { return configuration->GetGameMasterData(); }
    static inline std::shared_ptr<const GuildConfiguration> configuration;
};

TEST_F(ShippedMetaDataTest, EveryAssetLoadsAndHoldsWhatASeasonNeeds) {
    auto pass = BattlePassGeneratorData::Load(Data());
    EXPECT_GE(pass->FreeBattlePass.size(), 30u);
    EXPECT_LE(pass->FreeBattlePass.size(), 50u);

    auto bounties = BountyTemplates::Load(Data());
    // A set folds repeated types together, so its size reaches BOUNTY_TYPE_COUNT only when the
    // templates cover that many different types.
    std::set<BountyTemplate::BountyType> types;
    for (const auto& t : bounties->ListTemplates) types.insert(t->Type);
    EXPECT_EQ(types.size(), static_cast<size_t>(BountyTemplate::BOUNTY_TYPE_COUNT));

    // Some triumphs are within reach of a first season.
    auto triumphs = Triumphes::Load(Data());
    // The comparison binds tighter than +=, so each triumph adds 1 or 0. A triumph with a value of
    // 3 in a Generic category counts; one with 4, or one behind another feature, does not.
    int early = 0;
    for (const auto& c : triumphs->ListCategories)
        for (const auto& t : c->ListTriumphes) early += c->RequiredFeature == FeatureType::Generic && t->ConditionIntValue <= 3;
    EXPECT_GE(early, 3);

    auto tutorial = TutorialSteps::LoadTutorial(Data());
    EXPECT_FALSE(tutorial->ConclusionText.empty());
    auto triggers = TutorialSteps::LoadTriggerMessages(Data());
    // A fatal check, because the loop below dereferences this pointer.
    ASSERT_TRUE(Data().InGameEventMetadatas);
    for (const auto& feature : Data().InGameEventMetadatas->ListReleasedFeatures) {
        if (!feature->TutorialTrigger.empty()) {
            EXPECT_TRUE(triggers->GetStepByTrigger(feature->TutorialTrigger)) << feature->TutorialTrigger;
        }
    }

    EXPECT_NO_THROW(HelpMessages::Load(Data()));
}

// Each case breaks one thing in a valid asset; the report names the member.
template <class T>
void ExpectProblem(const T& valid, const GameMasterData& data, const std::function<void(T&)>& breakIt,
                   const std::string& member) {
    // Each call breaks its own deep copy, so one case's damage cannot leak into the next through
    // shared nested objects.
    auto broken = Platform::DeepClone(valid);
    breakIt(*broken);
    VexoEngine20::ValidationReport report;
    broken->Validate(data, "asset.json", report);
    // A substring search: other problems may appear in the report too, as long as this member is
    // named right after the asset name.
    EXPECT_NE(report.Text().find("asset.json: " + member), std::string::npos) << member << "\n" << report.Text();
}

TEST_F(ShippedMetaDataTest, BrokenAssetsAreReportedByMember) {
    auto pass = Platform::DeepClone(*BattlePassGeneratorData::Load(Data()));
    using Pass = BattlePassGeneratorData;
    ExpectProblem<Pass>(*pass, Data(), [](Pass& p) { p.XpPerLevel = 0; }, "XpPerLevel");
    ExpectProblem<Pass>(*pass, Data(), [](Pass& p) { p.PremiumBattlePass.pop_back(); }, "PremiumBattlePass");
    // The smallest inverted range: with a maximum of 20 the minimum becomes 21. The report must
    // carry the index of the step as well as the field.
    ExpectProblem<Pass>(*pass, Data(), [](Pass& p) { p.FreeBattlePass[0]->MinValue = p.FreeBattlePass[0]->MaxValue + 1; },
                        "FreeBattlePass[0].MinValue");
    ExpectProblem<Pass>(*pass, Data(), [](Pass& p) {
        auto& g = *p.FreeBattlePass[1];
        g.Type = BattlePassStep::RewardType::Item;
        g.ItemRarity = ItemRarity::Orvalent; // none of them is sold
        g.ListItemAllowedMainTags = {ItemTags::Sword};
    }, "FreeBattlePass[1].ListItemAllowedMainTags");

    auto bounties = Platform::DeepClone(*BountyTemplates::Load(Data()));
    using Bounties = BountyTemplates;
    ExpectProblem<Bounties>(*bounties, Data(), [](Bounties& b) { b.ListTemplates[0]->MinRangeValueInt = 0; },
                            "ListTemplates[0].MinRangeValueInt");
    // Of two equal ids the later one is reported, hence index 1 and not 0. The asset needs at
    // least two templates for this case.
    ExpectProblem<Bounties>(*bounties, Data(), [](Bounties& b) { b.ListTemplates[1]->TemplateId = b.ListTemplates[0]->TemplateId; },
                            "ListTemplates[1].TemplateId");
    ExpectProblem<Bounties>(*bounties, Data(), [](Bounties& b) { b.ProbabilityToHaveRegionSpecificQuest = 101; },
                            "ProbabilityToHaveRegionSpecificQuest");

    auto triumphs = Platform::DeepClone(*Triumphes::Load(Data()));
    using Tr = Triumphes;
    // The two triumphs sit in different categories, so this holds ids to being unique across the
    // whole asset, not just within one list.
    ExpectProblem<Tr>(*triumphs, Data(), [](Tr& t) { t.ListCategories[1]->ListTriumphes[0]->Id = t.ListCategories[0]->ListTriumphes[0]->Id; },
                      "ListCategories[1].ListTriumphes[0].Id");
    ExpectProblem<Tr>(*triumphs, Data(), [](Tr& t) {
        auto& x = *t.ListCategories[0]->ListTriumphes[0];
        x.IsRegional = true;
        x.RegionId = "NOWHERE";
    }, "ListCategories[0].ListTriumphes[0].RegionId");
    // Here the region flag itself is the problem, as it does not go with MonstersKilled; the case
    // above keeps the flag and faults the region id.
    ExpectProblem<Tr>(*triumphs, Data(), [](Tr& t) {
        auto& x = *t.ListCategories[0]->ListTriumphes[0];
        x.Condition = Triumph::TriumphCondition::MonstersKilled;
        x.IsRegional = true;
    }, "ListCategories[0].ListTriumphes[0].IsRegional");
    ExpectProblem<Tr>(*triumphs, Data(), [&](Tr& t) {
        auto& x = *t.ListCategories[0]->ListTriumphes[0];
        x.Condition = Triumph::TriumphCondition::CharacterLevel;
        // One level past the cap, so the condition could not be met by any character.
        x.ConditionIntValue = Data().MaxCharacterLevel + 1;
    }, "ListCategories[0].ListTriumphes[0].ConditionIntValue");

    auto help = Platform::DeepClone(*HelpMessages::Load(Data()));
    ExpectProblem<HelpMessages>(*help, Data(), [](HelpMessages& h) { h.ListMessages[1]->ReferenceId = h.ListMessages[0]->ReferenceId; },
                                "ListMessages[1].ReferenceId");
}

} // namespace
