/*
 * Checks authored quest data and reports entries that would leave a quest unplayable, unpayable or
 * badly worded. Validate examines the generator's templates and plots and then the two campaigns,
 * whose quest ids share one set. ValidateMonsters is a separate pass that needs the monster
 * catalogue as well. Findings go through an AssetCheck bound to the source of the data, with a
 * member path built up from list to element to field. A null entry is passed over after its
 * finding, so the remaining entries are still checked.
 */
#include "guild/quests/QuestDataValidator.h"

#include <algorithm>
#include <unordered_set>

#include "guild/config/GameMasterData.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestEngine.h"
#include "guild/quests/QuestGeneratorMetadatas.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/system/Resources.h"

namespace Guild {

using VexoEngine20::AssetCheck;
using VexoEngine20::AssetSource;

namespace {

// Extends a member path by an element's index; nested calls give the path of an element inside an
// inner list.
std::string At(std::string_view list, size_t i) { return AssetCheck::At(list, i); }

// Each count is the bound given to InRange for one enum, so a value added to such an enum also
// needs its count raised here, or data using it would be reported.
constexpr int32_t STEP_TYPE_COUNT = 6;
constexpr int32_t CHECK_TYPE_COUNT = 3;
constexpr int32_t REWARD_TYPE_COUNT = 6;
constexpr int32_t TEMPLATE_TYPE_COUNT = 2;

bool Contains(const std::string& text, std::string_view token) { return text.find(token) != std::string::npos; }

void CheckRewards(const std::vector<std::shared_ptr<GuildReward>>& rewards, const GameMasterData& data,
                  const std::string& member, AssetCheck& c) {
    // The raw pointer is passed even when null, because CheckReward reports a null reward under
    // its own index.
    for (size_t i = 0; i < rewards.size(); ++i) QuestDataValidator::CheckReward(rewards[i].get(), data, At(member, i), c);
}

// A generated quest always holds a fight when one of its steps can only be a combat.
bool HasCertainCombat(const QuestTemplate& t) {
    for (const auto& possible : t.ListSteps) {
        // A step without alternatives has to be skipped here: the loop below would not run,
        // allCombat would stay true and the empty step would pass as a certain fight.
        if (!possible || possible->ListPossibleTypes.empty()) continue;
        // One alternative of another kind is enough to lose certainty: Combat and Combat count,
        // Combat and Rest do not, and a null alternative counts as no combat.
        bool allCombat = true;
        for (const auto& alternative : possible->ListPossibleTypes)
            allCombat = allCombat && alternative && alternative->StepType == QuestStepType::Combat;
        if (allCombat) return true;
    }
    return false;
}

void CheckTemplate(const QuestTemplate& t, const GameMasterData& data, const std::string& member, AssetCheck& c) {
    c.InRange(t.Type, TEMPLATE_TYPE_COUNT, member + ".Type");
    // Name samples are examined just for templates that override the name; for the others the
    // plots must provide names, which CheckPlot verifies.
    if (t.HasOverrideName) VexoEngine20::ProceduralTextSample::Check(t.ListNameSamples.get(), member + ".ListNameSamples", c);
    // The combat requirement is tested only on a list that has steps, so an empty list is reported
    // once and not twice.
    if (c.NonEmpty(t.ListSteps, member + ".ListSteps"))
        c.Require(HasCertainCombat(t), member + ".ListSteps",
                  "no step is certain to be a combat: a generated quest could hold no fight or no step at all");
    for (size_t i = 0; i < t.ListSteps.size(); ++i) {
        const std::string stepMember = At(member + ".ListSteps", i);
        const auto& possible = t.ListSteps[i];
        if (!c.NotNull(possible, stepMember)) continue;
        c.NonEmpty(possible->ListPossibleTypes, stepMember + ".ListPossibleTypes");
        for (size_t j = 0; j < possible->ListPossibleTypes.size(); ++j) {
            const std::string altMember = At(stepMember + ".ListPossibleTypes", j);
            const auto& alternative = possible->ListPossibleTypes[j];
            if (!c.NotNull(alternative, altMember)) continue;
            c.InRange(alternative->StepType, STEP_TYPE_COUNT, altMember + ".StepType");
            // The remaining checks concern enemies and their level window, so other kinds of step
            // leave the loop body here.
            if (alternative->StepType != QuestStepType::Combat) continue;
            c.Require(alternative->NumberOfEnemies >= 1, altMember + ".NumberOfEnemies", "a combat needs an enemy");
            // Both factors are tested together and reported under the minimum's name, so a
            // negative maximum also shows up there.
            c.Require(alternative->MinPowerLevelFactor >= 0 && alternative->MaxPowerLevelFactor >= 0,
                      altMember + ".MinPowerLevelFactor", "the level window factors must not be negative");
        }
    }
    c.NonEmpty(t.ListVictoryTexts, member + ".ListVictoryTexts");
    c.NonEmpty(t.ListDefeatTexts, member + ".ListDefeatTexts");
    // Only the minimums are compared with zero; the order checks that follow cover the maximums,
    // since a maximum of -5 is already below a minimum of 0.
    c.Require(t.MinXpPerLevel >= 0 && t.MinGoldPerLevel >= 0, member + ".MinXpPerLevel", "rewards must not be negative");
    c.Ordered(t.MinXpPerLevel, t.MaxXpPerLevel, member + ".MinXpPerLevel");
    c.Ordered(t.MinGoldPerLevel, t.MaxGoldPerLevel, member + ".MinGoldPerLevel");
    // An empty list of drop tables passes, while a null table in it is reported by CheckDropTable.
    for (size_t i = 0; i < t.ListDropTables.size(); ++i)
        QuestDataValidator::CheckDropTable(t.ListDropTables[i].get(), data, At(member + ".ListDropTables", i), c);
}

void CheckAdventures(const std::vector<std::shared_ptr<QuestAdventure>>& list, const std::string& member, AssetCheck& c) {
    for (size_t i = 0; i < list.size(); ++i)
        if (c.NotNull(list[i], At(member, i)))
            c.NonEmpty(list[i]->AdventureText, At(member, i) + ".AdventureText");
}

void CheckPlot(const QuestPlot& p, bool needsNames, const std::string& member, AssetCheck& c) {
    c.NonEmpty(p.Introduction, member + ".Introduction");
    c.NonEmpty(p.Conclusion, member + ".Conclusion");
    // needsNames is true as soon as one template has no name of its own, because that template may
    // be paired with this plot.
    if (needsNames) c.NonEmpty(p.ListQuestNames, member + ".ListQuestNames");
    c.Ordered(p.MinLevel, p.MaxLevel, member + ".MinLevel");
    c.NotNegative(p.NpcsNeededCount, member + ".NpcsNeededCount");
    // A plot open to generic adventures may leave its own list empty; one that is closed to them
    // would have no adventure to tell.
    if (!p.CanHaveGenericAdventures) c.NonEmpty(p.ListPlotPossibleAdventures, member + ".ListPlotPossibleAdventures");
    CheckAdventures(p.ListPlotPossibleAdventures, member + ".ListPlotPossibleAdventures", c);
    // Each text draws its own village: a conclusion naming one would end in another place than
    // the introduction began.
    c.Require(!Contains(p.Conclusion, VexoEngine20::BaseProceduralTextEngine::VILLAGE_TOKEN), member + ".Conclusion",
              "names a VILLAGE, drawn apart from the introduction's; name the place in the introduction only");
    if (p.NpcsNeededCount > 0) return;
    // Without people the person tokens would stay in the text as they are.
    std::vector<std::string> texts{p.Introduction, p.Conclusion};
    // Null adventures were already reported by CheckAdventures and are just left out of the text
    // search.
    for (const auto& a : p.ListPlotPossibleAdventures)
        if (a) texts.push_back(a->AdventureText);
    for (const auto& text : texts)
        if (Contains(text, QuestEngine::NPC_FIRST_NAME_TOKEN) || Contains(text, QuestEngine::NPC_NAME_TOKEN)) {
            c.Fail(member + ".NpcsNeededCount", "the plot's texts name a person but it has none");
            // One finding per plot is enough, even if both the introduction and the conclusion
            // contain a person token.
            break;
        }
}

// Templates are examined before plots because they decide whether plots need quest names. Once
// both lists are done, the plots are tested together for each level from 1 to MaxCharacterLevel: a
// maximum of 3 tests levels 1, 2 and 3, and a maximum of 0 still tests level 1. Null and disabled
// plots do not count as a fit.
void CheckGenerator(const QuestGeneratorMetadatas& g, const GameMasterData& data, AssetCheck& c) {
    bool solo = false, dungeon = false, anyDefaultName = false;
    std::unordered_set<std::string> ids;
    if (c.NonEmpty(g.ListTemplates, "ListTemplates"))
        for (size_t i = 0; i < g.ListTemplates.size(); ++i) {
            const auto& t = g.ListTemplates[i];
            const std::string member = At("ListTemplates", i);
            if (!c.NotNull(t, member)) continue;
            c.Id(t->Id, ids, member + ".Id");
            // The three flags gather facts over the whole list, so one SoloQuest and one Dungeon
            // template anywhere in it satisfy the two requirements after the loop.
            solo = solo || t->Type == QuestTemplate::TemplateType::SoloQuest;
            dungeon = dungeon || t->Type == QuestTemplate::TemplateType::Dungeon;
            anyDefaultName = anyDefaultName || !t->HasOverrideName;
            CheckTemplate(*t, data, member, c);
        }
    c.Require(solo, "ListTemplates", "no template of type SoloQuest");
    c.Require(dungeon, "ListTemplates", "no template of type Dungeon");

    // Clearing the set lets a plot carry the same id as a template; ids have to differ only within
    // their own list.
    ids.clear();
    c.NonEmpty(g.ListPlots, "ListPlots");
    for (size_t i = 0; i < g.ListPlots.size(); ++i) {
        const auto& p = g.ListPlots[i];
        const std::string member = At("ListPlots", i);
        if (!c.NotNull(p, member)) continue;
        c.Id(p->Id, ids, member + ".Id");
        CheckPlot(*p, anyDefaultName, member, c);
    }
    // Every level a guild can reach finds a plot.
    for (int32_t level = 1; level <= std::max(data.MaxCharacterLevel, 1); ++level)
        c.Require(std::any_of(g.ListPlots.begin(), g.ListPlots.end(),
                              [&](const auto& p) { return p && p->IsEnabled && p->FitsLevel(level); }),
                  "ListPlots", "no enabled plot fits the power level " + std::to_string(level));

    c.NonEmpty(g.ListGenericAdventures, "ListGenericAdventures");
    CheckAdventures(g.ListGenericAdventures, "ListGenericAdventures", c);
    c.NonEmpty(g.ListFightIntroductions, "ListFightIntroductions");
    // The monster's name is put in through this token, so an introduction without it would
    // announce a fight without saying against what.
    for (size_t i = 0; i < g.ListFightIntroductions.size(); ++i)
        c.Require(Contains(g.ListFightIntroductions[i], QuestGeneratorMetadatas::MONSTER_NAME_TOKEN),
                  At("ListFightIntroductions", i), "must name the monster (MONSTER_NAME)");
}

void CheckStep(const QuestStep& s, const GameMasterData& data, const std::string& member, AssetCheck& c) {
    c.InRange(s.Type, STEP_TYPE_COUNT, member + ".Type");
    // Rewards are checked ahead of the switch because a step of any type can carry them.
    CheckRewards(s.ListRewards, data, member + ".ListRewards", c);
    switch (s.Type) {
    case QuestStepType::Combat:
        c.NonEmpty(s.ListMonstersIds, member + ".ListMonstersIds");
        break;
    case QuestStepType::Rest:
        c.Ordered(s.MinHeal, s.MaxHeal, member + ".MinHeal");
        break;
    case QuestStepType::Trap: {
        // Leaving the switch here keeps the lines below from reading through a null trap.
        if (!c.Require(s.Trap != nullptr, member + ".Trap", "a trap step needs its trap")) break;
        c.NonEmpty(s.Trap->ListChoices, member + ".Trap.ListChoices");
        for (size_t i = 0; i < s.Trap->ListChoices.size(); ++i) {
            const auto& choice = s.Trap->ListChoices[i];
            const std::string choiceMember = At(member + ".Trap.ListChoices", i);
            if (!c.NotNull(choice, choiceMember)) continue;
            c.NonEmpty(choice->Label, choiceMember + ".Label");
            c.InRange(choice->CheckType, CHECK_TYPE_COUNT, choiceMember + ".CheckType");
            // Success and failure each have their own reward list, and a failure may hold damages,
            // so both go through the same reward checks.
            CheckRewards(choice->ListSuccessRewards, data, choiceMember + ".ListSuccessRewards", c);
            CheckRewards(choice->ListFailureRewards, data, choiceMember + ".ListFailureRewards", c);
        }
        break;
    }
    default:
        break;
    }
}

// The caller owns questIds and passes the same set for both campaigns, so a quest id used in the
// dungeons is also taken for the main campaign. The dungeon ids are collected in a local set and
// need to differ only within one campaign.
void CheckCampaign(const QuestDungeons& campaign, QuestType questType, const GameMasterData& data,
                   std::unordered_set<std::string>& questIds, AssetCheck& c) {
    c.NonEmpty(campaign.Id, "Id");
    c.NonEmpty(campaign.ListDungeons, "ListDungeons");
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < campaign.ListDungeons.size(); ++i) {
        const auto& d = campaign.ListDungeons[i];
        const std::string member = At("ListDungeons", i);
        if (!c.NotNull(d, member)) continue;
        c.Id(d->Id, ids, member + ".Id");
        c.NotNegative(d->RecommendedPowerLevel, member + ".RecommendedPowerLevel");
        // A dungeon without a quest is reported and skipped before the reference below is bound to
        // it.
        if (!c.NotNull(d->Quest, member + ".Quest")) continue;
        const Quest& q = *d->Quest;
        // Runs find their campaign entry by the quest's id.
        c.Id(q.Id, questIds, member + ".Quest.Id");
        // The same function serves both campaigns, so the expected type comes from the caller and
        // the message names the matching value.
        c.Require(q.Type == questType, member + ".Quest.Type",
                  questType == QuestType::Dungeon ? "must be Dungeon (3)" : "must be Campaign (2)");
        c.NonEmpty(q.ListSteps, member + ".Quest.ListSteps");
        for (size_t j = 0; j < q.ListSteps.size(); ++j)
            if (c.NotNull(q.ListSteps[j], At(member + ".Quest.ListSteps", j)))
                CheckStep(*q.ListSteps[j], data, At(member + ".Quest.ListSteps", j), c);
        CheckRewards(q.ListRewards, data, member + ".Quest.ListRewards", c);
    }
}

} // namespace

void QuestDataValidator::CheckDropTable(const DropTable* table, const GameMasterData& data, const std::string& member,
                                        AssetCheck& c) {
    if (!c.NotNull(table, member)) return;
    // Probabilities are read from data and may be huge, so they are summed in 64 bits; two values
    // near the int32 limit would overflow an int32 total.
    int64_t total = 0;
    for (size_t i = 0; i < table->ListPossibleDrops.size(); ++i) {
        const auto& drop = table->ListPossibleDrops[i];
        const std::string dropMember = At(member + ".ListPossibleDrops", i);
        if (!c.NotNull(drop, dropMember)) continue;
        c.InRange(drop->Rarity, ITEM_RARITY_COUNT, dropMember + ".Rarity");
        c.Percent(drop->Probability, dropMember + ".Probability");
        // A probability that failed its own check is still added, so one bad drop can bring a
        // second finding about the total.
        total += drop->Probability;
        // Without an item catalogue this check passes, because there is nothing to compare the
        // rarity with.
        c.Require(!data.InventoryMetadatas ||
                      !data.InventoryMetadatas->FindItemsWithExactRarityAndPrice(drop->Rarity, -1).empty(),
                  dropMember + ".Rarity", "no item kind of this rarity: the drop could never be paid");
    }
    // GetDrop compares a running total with one d100 roll, so with 70 and 40 the second drop would
    // get less than its 40 percent. A total under 100 is allowed and leaves a chance of no drop.
    c.Require(total <= 100, member + ".ListPossibleDrops", "probabilities add up to more than 100");
}

void QuestDataValidator::CheckReward(const GuildReward* reward, const GameMasterData& data, const std::string& member,
                                     AssetCheck& c) {
    if (!c.NotNull(reward, member)) return;
    c.InRange(reward->Type, REWARD_TYPE_COUNT, member + ".Type");
    // Just the fields that belong to the reward's type are examined; values left in the fields of
    // another type bring no finding.
    switch (reward->Type) {
    case RewardType::Item:
        // The catalogue is tested first so that the lookup is not made through a null pointer.
        // Unlike the rarity check for drops, a missing catalogue fails here, and the item id is
        // reported as unknown.
        c.Require(data.InventoryMetadatas && data.InventoryMetadatas->GetItemById(reward->ItemMetaId),
                  member + ".ItemMetaId", "unknown id \"" + reward->ItemMetaId + "\"");
        break;
    case RewardType::ItemDrop:
        CheckDropTable(reward->DropTable.get(), data, member + ".DropTable", c);
        break;
    case RewardType::Damages:
        c.NotNegative(reward->MinDamages, member + ".MinDamages");
        // Since the minimum must not be negative, keeping the two in order rules out a negative
        // maximum too.
        c.Ordered(reward->MinDamages, reward->MaxDamages, member + ".MinDamages");
        break;
    case RewardType::Heal:
        c.Ordered(reward->MinHeal, reward->MaxHeal, member + ".MinHeal");
        break;
    default:
        break;
    }
}

QuestDataValidator::Sources QuestDataValidator::DefaultSources() {
    // The entries are matched by position, so their order has to follow the fields of Sources:
    // generator, dungeons, main campaign.
    return {{Platform::Resources::Resolve(GuildConfiguration::QUEST_GENERATOR_PATH), ""},
            {Platform::Resources::Resolve(GuildConfiguration::QUEST_DUNGEONS_PATH), ""},
            {Platform::Resources::Resolve(GuildConfiguration::MAIN_CAMPAIGN_PATH), ""}};
}

void QuestDataValidator::Validate(const GameMasterData& data, const Sources& sources,
                                  VexoEngine20::ValidationReport& report) {
    AssetCheck generator(report, sources.Generator);
    // Require doubles as the guard: missing data is reported with an empty member path, and the
    // pointer is then not dereferenced.
    if (generator.Require(data.QuestGeneratorMetadatas != nullptr, "", "missing"))
        CheckGenerator(*data.QuestGeneratorMetadatas, data, generator);

    // Declared outside both campaign checks so that it still holds the dungeon quests' ids when
    // the main campaign is checked.
    std::unordered_set<std::string> questIds;
    AssetCheck dungeons(report, sources.Dungeons);
    if (dungeons.Require(data.QuestDungeons != nullptr, "", "missing"))
        CheckCampaign(*data.QuestDungeons, QuestType::Dungeon, data, questIds, dungeons);
    // Findings about the main campaign, including an id it shares with the dungeons, are reported
    // against its own source.
    AssetCheck campaign(report, sources.MainCampaign);
    if (campaign.Require(data.MainCampaign != nullptr, "", "missing"))
        CheckCampaign(*data.MainCampaign, QuestType::Campaign, data, questIds, campaign);
    // Progress is recorded under the campaign's id.
    if (data.QuestDungeons && data.MainCampaign)
        campaign.Require(data.QuestDungeons->Id != data.MainCampaign->Id, "Id", "the two campaigns share one id");
}

void QuestDataValidator::ValidateMonsters(const GameMasterData& data, const GuildMonsterMetadatas& monsters,
                                          const Sources& sources, VexoEngine20::ValidationReport& report) {
    auto checkCampaign = [&](const QuestDungeons* campaign, const AssetSource& source) {
        // Missing campaigns, dungeons, quests and steps are passed over silently in this pass,
        // because Validate is the one that reports them.
        if (!campaign) return;
        AssetCheck c(report, source);
        for (size_t i = 0; i < campaign->ListDungeons.size(); ++i) {
            const auto& d = campaign->ListDungeons[i];
            if (!d || !d->Quest) continue;
            for (size_t j = 0; j < d->Quest->ListSteps.size(); ++j) {
                const auto& step = d->Quest->ListSteps[j];
                if (!step) continue;
                const std::string member = At(At("ListDungeons", i) + ".Quest.ListSteps", j) + ".ListMonstersIds";
                // The step's type is not consulted: monster ids are looked up wherever they are
                // listed, even on a step that is not a combat.
                for (size_t k = 0; k < step->ListMonstersIds.size(); ++k)
                    c.Require(monsters.GetMonsterById(step->ListMonstersIds[k]) != nullptr, At(member, k),
                              "unknown monster \"" + step->ListMonstersIds[k] + "\"");
            }
        }
    };
    checkCampaign(data.QuestDungeons.get(), sources.Dungeons);
    checkCampaign(data.MainCampaign.get(), sources.MainCampaign);

    if (!data.QuestGeneratorMetadatas) return;
    // Slot 0 stands for ordinary monsters and slot 1 for bosses; a catalogue with bosses alone
    // ends as {false, true}.
    bool hasKind[2] = {false, false};
    for (const auto& m : monsters.ListMetadatas)
        if (m) hasKind[m->IsBoss ? 1 : 0] = true;
    AssetCheck c(report, sources.Generator);
    const auto& templates = data.QuestGeneratorMetadatas->ListTemplates;
    for (size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i]) continue;
        for (size_t j = 0; j < templates[i]->ListSteps.size(); ++j) {
            const auto& possible = templates[i]->ListSteps[j];
            if (!possible) continue;
            for (size_t k = 0; k < possible->ListPossibleTypes.size(); ++k) {
                const auto& alternative = possible->ListPossibleTypes[k];
                if (!alternative || alternative->StepType != QuestStepType::Combat) continue;
                // A template's combat asks for a boss or an ordinary monster but lists no ids, so
                // one catalogue entry of the wanted kind satisfies it. The level window is not
                // considered here.
                c.Require(hasKind[alternative->IsBoss ? 1 : 0],
                          At(At(At("ListTemplates", i) + ".ListSteps", j) + ".ListPossibleTypes", k) + ".IsBoss",
                          alternative->IsBoss ? "no boss kind in the monster catalogue" : "no ordinary monster kind");
            }
        }
    }
}

} // namespace Guild
