/*
 * Checks the quest content that ships with the game, first as data and then in play. The validator
 * must find nothing in the real content, and must name the fault when one is put into a copy of
 * it. Finally each campaign quest and dungeon is run to its end by a guild raised to the
 * recommended level. Both the validator tests and the play test work on copies, since the engine's
 * own data is shared.
 */
#include <functional>

#include "QuestTestSupport.h"
#include "guild/quests/QuestDataValidator.h"
#include "guild/quests/QuestRunner.h"
#include "guild/world/GuildWorld.h"

using namespace Guild;
using namespace QuestTest;

namespace {

class ShippedQuestTest : public GuildSeasonTest::EngineTest {};

// Gathers the findings of both validation passes in one report, so an empty string means that
// neither pass had anything to say. The monsters need a pass of their own because their metadata
// is not part of GameMasterData.
std::string Problems(const GameMasterData& data, const GuildMonsterMetadatas& monsters) {
    VexoEngine20::ValidationReport report;
    const auto sources = QuestDataValidator::DefaultSources();
    QuestDataValidator::Validate(data, sources, report);
    QuestDataValidator::ValidateMonsters(data, monsters, sources, report);
    return report.Text();
}

} // namespace

TEST_F(ShippedQuestTest, ContentIsCompleteAndSound) {
    auto& engine = Start();
    const auto& data = engine.GameMasterData();
    EXPECT_EQ(Problems(data, *engine.MonsterMetadatas), "");

    const auto& generator = *data.QuestGeneratorMetadatas;
    const auto solo = std::count_if(generator.ListTemplates.begin(), generator.ListTemplates.end(),
                                    [](const auto& t) { return t->Type == QuestTemplate::TemplateType::SoloQuest; });
    // The range counts solo templates alone; templates of other types may be added without
    // touching it.
    EXPECT_GE(solo, 3);
    EXPECT_LE(solo, 5);
    EXPECT_GE(generator.ListGenericAdventures.size(), 10u);
    EXPECT_GE(generator.ListFightIntroductions.size(), 5u);

    // Asserted, not expected, because the lines below dereference both pointers.
    ASSERT_TRUE(data.MainCampaign && data.QuestDungeons);
    EXPECT_GE(data.MainCampaign->ListDungeons.size(), 31u);
    ASSERT_GE(data.QuestDungeons->ListDungeons.size(), 5u);
    // Progress is stored in the guild's map under the campaign's id, so a shared id would mix the
    // two records.
    EXPECT_NE(data.MainCampaign->Id, data.QuestDungeons->Id);
    // Starting from 0 also demands that the first dungeon's level is above zero. Equal neighbours
    // fail, as the comparison is strict.
    int previous = 0;
    for (const auto& d : data.QuestDungeons->ListDungeons) {
        EXPECT_GT(d->RecommendedPowerLevel, previous) << d->Name; // rising power
        previous = d->RecommendedPowerLevel;
    }
}

TEST_F(ShippedQuestTest, ValidatorNamesWhatIsBroken) {
    auto& engine = Start();
    const auto& monsters = *engine.MonsterMetadatas;
    using Break = std::function<void(GameMasterData&)>;
    // Each case pairs one change to the data with a part of the message it must cause. Many
    // messages carry the path to the faulty entry, so the index in the text has to match the
    // element the change touches.
    const std::pair<Break, const char*> cases[] = {
        {[](GameMasterData& d) {
             auto& t = *d.QuestGeneratorMetadatas->ListTemplates.front();
             // A single step with two alternatives may draw the rest, so the quest could end up
             // without any fight.
             t.ListSteps = {PossibleStep({Alternative(QuestStepType::Rest), Alternative(QuestStepType::Combat)})};
         },
         "ListTemplates[0].ListSteps: no step is certain to be a combat"},
        {[](GameMasterData& d) { d.QuestGeneratorMetadatas->ListFightIntroductions.push_back("A monster!"); },
         "must name the monster (MONSTER_NAME)"},
        {[](GameMasterData& d) {
             auto& plot = *d.QuestGeneratorMetadatas->ListPlots.front();
             plot.NpcsNeededCount = 0;
         },
         "ListPlots[0].NpcsNeededCount: the plot's texts name a person but it has none"},
        {[](GameMasterData& d) { d.QuestGeneratorMetadatas->ListPlots.front()->Conclusion = "VILLAGE is safe again."; },
         "ListPlots[0].Conclusion: names a VILLAGE, drawn apart from the introduction's"},
        {[](GameMasterData& d) {
             // The limit is raised on all plots: one plot left at level 1 would still serve that
             // level and hide the problem.
             for (auto& p : d.QuestGeneratorMetadatas->ListPlots) p->MinLevel = 2;
         },
         "no enabled plot fits the power level 1"},
        {[](GameMasterData& d) {
             auto& drops = d.QuestGeneratorMetadatas->ListTemplates.front()->ListDropTables.front()->ListPossibleDrops;
             // Relies on the other drops of this table adding more than 5, which takes the sum
             // past 100.
             drops.front()->Probability = 95;
         },
         "probabilities add up to more than 100"},
        {[](GameMasterData& d) { d.MainCampaign->ListDungeons.front()->Quest->Type = QuestType::Dungeon; },
         "ListDungeons[0].Quest.Type: must be Campaign (2)"},
        {[](GameMasterData& d) { d.QuestDungeons->ListDungeons[1]->Quest->Id = d.QuestDungeons->ListDungeons[0]->Quest->Id; },
         "ListDungeons[1].Quest.Id: duplicate id"},
        {[](GameMasterData& d) { d.QuestDungeons->Id = d.MainCampaign->Id; }, "the two campaigns share one id"},
        {[](GameMasterData& d) { d.MainCampaign->ListDungeons.back()->Quest->ListSteps[1]->ListMonstersIds[0] = "NOSUCH1"; },
         "unknown monster \"NOSUCH1\""},
        {[](GameMasterData& d) {
             auto trap = std::make_shared<QuestStep>();
             trap->Type = QuestStepType::Trap;
             d.MainCampaign->ListDungeons.front()->Quest->ListSteps.push_back(trap);
         },
         "a trap step needs its trap"},
        {[](GameMasterData& d) {
             auto item = Reward(RewardType::Item);
             item->ItemMetaId = "NOITEM1";
             d.QuestDungeons->ListDungeons.front()->Quest->ListRewards.push_back(item);
         },
         "ItemMetaId: unknown id \"NOITEM1\""},
    };
    for (const auto& [breakIt, expected] : cases) {
        SCOPED_TRACE(expected);
        // A fresh copy for each case, so that one break cannot cause or mask the message of the
        // next.
        auto data = GuildSeasonTest::ShippedDataCopy();
        breakIt(*data);
        // Searches for the message and does not compare the whole report, because one change may
        // lead to further findings.
        EXPECT_NE(Problems(*data, monsters).find(expected), std::string::npos) << Problems(*data, monsters);
    }
}

TEST_F(ShippedQuestTest, EveryCampaignQuestAndDungeonPlaysToAnEnd) {
    auto& engine = NewGame();
    const auto& data = engine.GameMasterData();
    auto player = PlayerGuild();
    for (const auto* campaign : {data.MainCampaign.get(), data.QuestDungeons.get()}) {
        for (const auto& entry : campaign->ListDungeons) {
            SCOPED_TRACE(entry->Name);
            // Each entry starts from the same guild as a new game gives, so experience, loot and
            // campaign progress from one run do not reach the next.
            auto team = Platform::DeepClone(*player);
            for (const auto& human : team->ListPlayers)
                human->Character->JumpToLevel(data, *engine.GetCharacterClass(*human->Character), entry->RecommendedPowerLevel);
            // The run gets its own quest too, which keeps the configured one as it was.
            auto quest = Platform::DeepClone(*entry->Quest);
            QuestRunner runner(team, quest);
            runner.PlayToEnd();
            // A loss is a valid end; what must not happen is a run that stops in any other state.
            ASSERT_TRUE(runner.State() == QuestRunState::Won || runner.State() == QuestRunState::Lost);
            EXPECT_EQ(runner.Text().find("RANDOM_CHARACTER"), std::string::npos);
            // The copied guild starts without a record for the campaign, so an entry in the map
            // must come from this run, and a lost run must leave none.
            EXPECT_EQ(team->MapProgressionCampaignIdAndLastQuest.contains(campaign->Id), runner.State() == QuestRunState::Won);
        }
    }
}
