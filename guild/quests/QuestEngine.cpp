/*
 * Builds quests from the generator's templates, plays them without a player and hands out what
 * they earn. Generation draws a template, then one alternative for each of its steps, and turns
 * the playable ones into dialogues and fights; gold and xp scaled to a power level and dropped
 * items follow. An automatic run fights the combat steps in order, pays for each fight that is not
 * lost, and settles the rest at the end. Quests nobody reads skip the writing of texts but make
 * the same random draws, so a draw added to one branch belongs in its twin too.
 */
#include "guild/quests/QuestEngine.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/combat/BrakkaEngine.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/members/GuildHuman.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestGeneratorMetadatas.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/world/GuildRegion.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::ListExtensions;
using VexoEngine20::Logger;
using VexoEngine20::RandomExtension;
using VexoEngine20::VerbatimValues;

namespace {

// Adds up in 64 bits and saturates once at the end, so many large rewards cannot wrap around.
// Meant for Gold and Xp only: for another type it would add up the xp field.
int32_t SumOf(const std::vector<std::shared_ptr<GuildReward>>& rewards, RewardType type) {
    int64_t sum = 0;
    for (const auto& r : rewards)
        if (r && r->Type == type) sum += type == RewardType::Gold ? r->GoldReward : r->XpReward;
    return Platform::SaturateToInt32(sum);
}

std::shared_ptr<GuildReward> MakeReward(RewardType type, int32_t amount) {
    auto reward = std::make_shared<GuildReward>();
    reward->Type = type;
    if (type == RewardType::Gold) reward->GoldReward = amount;
    else reward->XpReward = amount;
    return reward;
}

// SampleText and the callers' fallbacks return or bind references to this, so it has to outlive
// each call; a temporary would dangle.
const std::string EMPTY_TEXT;

// The text Sample would draw, without copying it out of the list.
const std::string& SampleText(const std::vector<std::string>& list) {
    // An empty list makes no random draw, and the answer is a reference into the caller's list,
    // valid only while that list is unchanged.
    if (list.empty()) return EMPTY_TEXT;
    return list[static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int>(list.size()) - 1))];
}

VexoEngine20::BaseProceduralTextEngine* TextEngine() {
    return VexoEngine20::DataContainer::Instance().ProceduralTextEngine.get();
}

// Without a text engine the text comes back as it is, tags included, and no draws are made.
std::string Expand(std::string_view text, VerbatimValues& values) {
    auto* engine = TextEngine();
    return engine ? engine->ReplaceAllProceduralText(text, values) : std::string(text);
}

// What the plot puts into a text between its two expansions: its person's names (protected) and
// the person's pronouns.
constexpr std::array<std::string_view, 6> PLOT_TOKENS = {
    QuestEngine::NPC_FIRST_NAME_TOKEN,
    QuestEngine::NPC_NAME_TOKEN,
    VexoEngine20::BaseProceduralTextEngine::GENDER_ARTICLE_UPPER_TOKEN,
    VexoEngine20::BaseProceduralTextEngine::GENDER_ARTICLE_TOKEN,
    VexoEngine20::BaseProceduralTextEngine::GENDER_OWNING_TOKEN,
    VexoEngine20::BaseProceduralTextEngine::GENDER_QUALIFIER_TOKEN,
};

// For a text nobody reads: the draws of `expansions` expansions of it, made without writing it.
// False when its draws depend on what it says: then it has to be written.
bool SkipExpansions(std::string_view text, int expansions, std::span<const std::string_view> laterTokens) {
    // No engine means Expand would draw nothing either, so there is nothing to skip and the text
    // counts as done.
    auto* engine = TextEngine();
    if (!engine) return true;
    const auto* draws = engine->FindFixedDraws(text, laterTokens);
    if (!draws) return false;
    // After the first expansion no tag is left.
    engine->SkipAllProceduralText(*draws);
    // Each further expansion of the written text is matched by one pass without tags: with
    // expansions = 2 the loop runs once.
    for (int i = 1; i < expansions; ++i) engine->SkipAllProceduralText({});
    return true;
}

// An item kind of exactly this rarity, any price; none when the catalogue has none.
std::shared_ptr<const InventoryItemMetadata> DrawItemOfRarity(const GameMasterData& data, ItemRarity rarity) {
    if (!data.InventoryMetadatas) return nullptr;
    return ListExtensions::Sample(data.InventoryMetadatas->FindItemsWithExactRarityAndPrice(rarity, -1));
}

// A list that only lives for the call: the person stays owned by his guild.
std::shared_ptr<GuildHuman> Borrow(GuildHuman& human) { return std::shared_ptr<GuildHuman>(std::shared_ptr<void>(), &human); }

} // namespace

QuestEngine& QuestEngine::GetInstance() {
    static QuestEngine engine;
    return engine;
}

const GameMasterData& QuestEngine::Data() { return GuildEngine::Instance().GameMasterData(); }

const QuestGeneratorMetadatas* QuestEngine::Generator() { return Data().QuestGeneratorMetadatas.get(); }

// Unlike the generator, which may be null and is checked by its users, the monster catalogue is
// required: this throws, so callers use the result unchecked.
const GuildMonsterMetadatas* QuestEngine::Monsters() {
    const auto& monsters = GuildEngine::Instance().MonsterMetadatas;
    if (!monsters) throw std::logic_error("QuestEngine: the guild engine has no monster catalogue");
    return monsters.get();
}

// People without a character are left out, so positions here need not match those in humans, and
// the first avatar may belong to someone other than the first person.
QuestEngine::AvatarList QuestEngine::GetAvatars(const HumanList& humans) {
    AvatarList avatars;
    avatars.reserve(humans.size());
    for (const auto& human : humans)
        if (human && human->Character) avatars.push_back(human->Character);
    return avatars;
}

// --- Generation ---

std::shared_ptr<Quest> QuestEngine::NewQuestFromTemplate(const QuestTemplate& questTemplate, QuestTexts texts) {
    auto quest = std::make_shared<Quest>();
    // Skips the draws in the order the written branch makes them: name, victory text, defeat text.
    // Changing the order or dropping one would make read and unread quests diverge from the same
    // random state.
    if (texts == QuestTexts::Unread) {
        if (questTemplate.HasOverrideName && questTemplate.ListNameSamples) questTemplate.ListNameSamples->SkipText();
        ListExtensions::SkipSample(questTemplate.ListVictoryTexts);
        ListExtensions::SkipSample(questTemplate.ListDefeatTexts);
        return quest;
    }
    quest->Name = questTemplate.GenerateName();
    quest->VictoryText = ListExtensions::Sample(questTemplate.ListVictoryTexts);
    quest->LossText = ListExtensions::Sample(questTemplate.ListDefeatTexts);
    return quest;
}

// Returns null when no template is found or no step comes out. The plot is chosen for the team,
// while fights and rewards follow overridePowerLevel when it is above 0, so a quest for one member
// can be easier or harder than the team's level suggests.
std::shared_ptr<Quest> QuestEngine::GenerateSecondaryQuest(const GuildSeason& season, GuildTeam& team, bool withFriend,
                                                           const GuildRegion* region, int32_t overridePowerLevel,
                                                           QuestTexts texts) {
    const QuestGeneratorMetadatas* generator = Generator();
    const int32_t level = team.GetPowerLevel();
    auto questTemplate = generator ? generator->GetSecondaryQuestTemplate() : nullptr;
    if (!questTemplate) {
        Logger::LogWarning("No quest template to generate a secondary quest");
        return nullptr;
    }
    // The people of a plot are drawn for each quest; the configured plot stays as authored.
    const auto configured = generator->GetPlotForTeam(team);
    // Lives until the end of the function because the step generators get a pointer to it. A quest
    // without a plot is still made; it just loses its plot introduction and conclusion.
    std::optional<QuestPlotCast> plot;
    if (configured) {
        plot.emplace(*configured);
    } else {
        Logger::LogWarning(Platform::Format("No quest plot fits the power level {0}", level));
    }

    // Opened before the first text is made and kept until return, so all the texts below are
    // expanded with this team as context. The pointer to the team owns nothing and must not be
    // kept beyond this call.
    std::optional<VexoEngine20::ScopedProducerContext> context;
    if (auto* engine = TextEngine())
        context.emplace(*engine, std::shared_ptr<VexoEngine20::SportsTeam>(std::shared_ptr<void>(), &team));

    auto quest = NewQuestFromTemplate(*questTemplate, texts);
    quest->Type = withFriend ? QuestType::Coop : QuestType::Secondary;
    quest->RegionId = region ? region->Id : std::string();
    // A template that overrides the name keeps its own. Otherwise the plot's name replaces it,
    // unless the drawn name is empty.
    if (!questTemplate->HasOverrideName && plot) {
        if (texts == QuestTexts::Unread) {
            ListExtensions::SkipSample(plot->Plot.ListQuestNames);
        } else {
            std::string name = ListExtensions::Sample(plot->Plot.ListQuestNames);
            if (!name.empty()) quest->Name = std::move(name);
        }
    }

    // With a team at level 30 and an override of 12, monsters and rewards are made for 12; an
    // override of 0 or less gives 30.
    FillQuestStepsFromTemplate(*questTemplate, *quest, overridePowerLevel > 0 ? overridePowerLevel : level, plot ? &*plot : nullptr,
                               region, texts);
    if (quest->ListSteps.empty()) {
        // Only rests and traps were drawn, which a generated quest leaves out: nothing to play.
        Logger::LogWarning(Platform::Format("Quest template \"{0}\" gave a quest without steps", questTemplate->Id));
        return nullptr;
    }
    // Doubles only the quest's own xp reward; the xp of its fights sits in the steps and stays as
    // it is. The product is taken in 64 bits, so a reward near the int32 limit saturates instead
    // of overflowing.
    if (season.IsNewWeekDay())
        for (const auto& reward : quest->ListRewards)
            if (reward && reward->Type == RewardType::Xp) reward->XpReward = Platform::SaturateToInt32(int64_t{reward->XpReward} * 2);
    return quest;
}

// Runs without plot or region, so plot steps of the template are left out and its dialogues draw
// from the generic adventures alone. The xp is not doubled here, whatever the day.
std::shared_ptr<Quest> QuestEngine::GenerateDungeon(GuildTeam& team) {
    const QuestGeneratorMetadatas* generator = Generator();
    auto questTemplate = generator ? generator->GetDungeonQuestTemplate() : nullptr;
    if (!questTemplate) {
        Logger::LogWarning("No dungeon template to generate a dungeon");
        return nullptr;
    }
    auto quest = NewQuestFromTemplate(*questTemplate, QuestTexts::Written);
    quest->Type = QuestType::Dungeon;
    FillQuestStepsFromTemplate(*questTemplate, *quest, team.GetPowerLevel(), nullptr, nullptr);
    if (quest->ListSteps.empty()) {
        Logger::LogWarning(Platform::Format("Dungeon template \"{0}\" gave a dungeon without steps", questTemplate->Id));
        return nullptr;
    }
    return quest;
}

// Appends to the quest in a fixed order: steps, gold, xp, then items. That order is also the order
// of the random draws, so moving a block changes what later blocks draw.
void QuestEngine::FillQuestStepsFromTemplate(const QuestTemplate& questTemplate, Quest& quest, int32_t powerLevel,
                                             const QuestPlotCast* plot, const GuildRegion* region, QuestTexts texts) {
    // The 2 stands for the gold and xp rewards below. This is an upper bound, since skipped steps
    // and tables without a drop add nothing.
    quest.ListSteps.reserve(quest.ListSteps.size() + questTemplate.ListSteps.size());
    quest.ListRewards.reserve(quest.ListRewards.size() + 2 + questTemplate.ListDropTables.size());
    for (const auto& possible : questTemplate.ListSteps) {
        if (!possible) continue;
        auto alternative = ListExtensions::Sample(possible->ListPossibleTypes);
        if (!alternative) continue;
        switch (alternative->StepType) {
        case QuestStepType::Dialogue:
            GenerateDialogStep(quest, plot, region, texts);
            break;
        case QuestStepType::Combat:
            GenerateCombatStep(quest, *alternative, powerLevel, region, texts);
            break;
        case QuestStepType::PlotIntroduction:
            // The plot steps are the only ones that need a cast, so without one they are dropped
            // rather than written with open name tokens.
            if (plot) GeneratePlotIntroductionStep(quest, *plot, texts);
            break;
        case QuestStepType::PlotConclusion:
            if (plot) GeneratePlotConclusionStep(quest, *plot, texts);
            break;
        case QuestStepType::Rest:
        case QuestStepType::Trap:
            break;
        }
    }

    // Half the level, rounded down, but at least 1, so the lowest levels still earn something:
    // level 1 gives 1, level 7 gives 3, level 20 gives 10. A gold draw of 40 at level 7 pays 120.
    // Being 64 bits wide, it keeps the products below from overflowing before they are saturated.
    const int64_t multiplier = std::max(powerLevel / 2, 1);
    const int32_t gold = RandomExtension::NextInt(questTemplate.MinGoldPerLevel, questTemplate.MaxGoldPerLevel);
    quest.ListRewards.push_back(MakeReward(RewardType::Gold, Platform::SaturateToInt32(gold * multiplier)));
    const int32_t xp = RandomExtension::NextInt(questTemplate.MinXpPerLevel, questTemplate.MaxXpPerLevel);
    quest.ListRewards.push_back(MakeReward(RewardType::Xp, Platform::SaturateToInt32(xp * multiplier)));

    const GameMasterData& data = Data();
    for (const auto& table : questTemplate.ListDropTables) {
        if (!table) continue;
        auto drop = table->GetDrop();
        if (!drop) continue;
        // A rarity for which the catalogue has no item gives no reward at all, not one of a
        // neighbouring rarity.
        if (auto item = DrawItemOfRarity(data, drop->Rarity)) {
            auto reward = std::make_shared<GuildReward>();
            reward->Type = RewardType::Item;
            reward->ItemMetaId = item->Id;
            quest.ListRewards.push_back(std::move(reward));
        }
    }
}

std::shared_ptr<QuestStep> QuestEngine::GenerateDialogStep(Quest& quest, const QuestPlotCast* plot, const GuildRegion* region,
                                                           QuestTexts texts) {
    // Being a named constant of the list's own type, it lets the choice below bind a reference to
    // either list. A temporary there would copy all the adventures for each dialogue, and the list
    // pointer would point into that copy.
    static const std::vector<std::shared_ptr<QuestAdventure>> none;
    const QuestGeneratorMetadatas* generator = Generator();
    const auto& generic = generator ? generator->ListGenericAdventures : none;
    // Without a plot (a generated dungeon) the generic and regional adventures remain.
    const auto* list = &generic;
    // A plot that refuses generic adventures always uses its own list, even when it is empty.
    // Otherwise a coin decides for the region if there is one, then a second coin for the plot's
    // list if it has entries. With both at hand and even coins that is 1/2 regional, 1/4 plot and
    // 1/4 generic. Coins are tossed only when their condition is reached, so the number of draws
    // depends on plot and region.
    if (plot && !plot->Plot.CanHaveGenericAdventures) list = &plot->Plot.ListPlotPossibleAdventures;
    else if (region && RandomExtension::GetRandomBool()) list = &region->ListAdventures;
    else if (plot && !plot->Plot.ListPlotPossibleAdventures.empty() && RandomExtension::GetRandomBool())
        list = &plot->Plot.ListPlotPossibleAdventures;
    // An empty list gives no adventure; the step is then still added, with an empty text.
    auto adventure = ListExtensions::Sample(*list);
    const std::string& adventureText = adventure ? adventure->GetAdventureText() : EMPTY_TEXT;

    auto step = std::make_shared<QuestStep>();
    step->Type = QuestStepType::Dialogue;
    // The adventure is expanded, then once more with the plot's person in it.
    if (texts != QuestTexts::Unread || !SkipExpansions(adventureText, plot ? 2 : 1, PLOT_TOKENS)) {
        // Also reached by unread quests whose text has draws that depend on its wording; there the
        // text is written just to make the right draws.
        VerbatimValues values;
        // Expanded before the plot's tokens are filled, because tags in the adventure may bring in
        // such tokens themselves. ReplacePlotText then expands a second time, which is why the
        // skip above counts 2 with a plot.
        std::string text = Expand(adventureText, values);
        if (plot) text = ReplacePlotText(*plot, text, values);
        // Comes last, since the protected names are held in values and must stay out of reach of
        // the passes until all of them are done.
        step->DialogText = values.Resolve(text);
    }
    quest.ListSteps.push_back(step);
    return step;
}

// The fight's xp is the sum over its monsters of the entry in XpClasses at their power level:
// three monsters with entries 10, 10 and 25 give a step reward of 45 xp. A level outside the table
// adds nothing, and a draw that finds no monster is skipped.
std::shared_ptr<QuestStep> QuestEngine::GenerateCombatStep(Quest& quest, const QuestTemplateStepType& stepType,
                                                           int32_t powerLevel, const GuildRegion* region,
                                                           QuestTexts texts) {
    auto step = std::make_shared<QuestStep>();
    step->Type = QuestStepType::Combat;
    const GameMasterData& data = Data();
    const auto& xpClasses = data.XpClasses;
    int64_t xp = 0;
    std::shared_ptr<const GuildMonsterMetadata> last;
    for (int32_t i = 0; i < stepType.NumberOfEnemies; ++i) {
        auto monster = AddMonsterToQuest(stepType, powerLevel, region, stepType.IsBoss, *step);
        if (!monster) continue;
        if (monster->PowerLevel >= 0 && static_cast<size_t>(monster->PowerLevel) < xpClasses.size())
            xp += xpClasses[static_cast<size_t>(monster->PowerLevel)];
        // Moves the pointer away, so it has to follow the xp lookup. After the loop it holds the
        // last monster drawn, and that is the one the introduction names.
        last = std::move(monster);
    }

    const QuestGeneratorMetadatas* generator = data.QuestGeneratorMetadatas.get();
    // Drawn for unread quests as well, as the choice of text is itself a random draw and decides
    // which draws its expansion makes.
    const std::string& introduction = generator ? SampleText(generator->ListFightIntroductions) : EMPTY_TEXT;
    // The monster's name goes in protected, which the passes read as one word: a letter stands in
    // for it.
    if (texts != QuestTexts::Unread ||
        !SkipExpansions(VexoEngine20::TextReplace::ReplaceAll(introduction, QuestGeneratorMetadatas::MONSTER_NAME_TOKEN, "x"),
                        1, {})) {
        const std::string name = last ? last->Name : std::string();
        VerbatimValues values;
        // Article and name go in as one protected value, so no pass can come between them or
        // change the name. Without a monster the name is empty.
        const std::string named = values.Replace(introduction, QuestGeneratorMetadatas::MONSTER_NAME_TOKEN,
                                                 VexoEngine20::BaseProceduralTextEngine::GetArticleForEpithet(name) + name);
        step->DialogText = values.Resolve(Expand(named, values));
    }
    step->ListRewards.push_back(MakeReward(RewardType::Xp, Platform::SaturateToInt32(xp)));
    quest.ListSteps.push_back(step);
    return step;
}

std::shared_ptr<QuestStep> QuestEngine::GeneratePlotIntroductionStep(Quest& quest, const QuestPlotCast& plot, QuestTexts texts) {
    return NewPlotStep(quest, plot, plot.Plot.Introduction, texts);
}

std::shared_ptr<QuestStep> QuestEngine::GeneratePlotConclusionStep(Quest& quest, const QuestPlotCast& plot, QuestTexts texts) {
    return NewPlotStep(quest, plot, plot.Plot.Conclusion, texts);
}

// Shared by introduction and conclusion. The authored text gets its names first and is expanded
// once, unlike an adventure, which is expanded before and after; hence the 1 passed to the skip.
std::shared_ptr<QuestStep> QuestEngine::NewPlotStep(Quest& quest, const QuestPlotCast& plot, const std::string& text,
                                                    QuestTexts texts) {
    auto step = std::make_shared<QuestStep>();
    step->Type = QuestStepType::Dialogue;
    if (texts != QuestTexts::Unread || !SkipExpansions(text, 1, PLOT_TOKENS)) {
        step->DialogText = text;
        ReplacePlotText(plot, *step);
    }
    quest.ListSteps.push_back(step);
    return step;
}

// The level range comes from the template's factors and the given power level. The kind itself
// writes its ids into the step; on a null result the step is unchanged.
std::shared_ptr<const GuildMonsterMetadata> QuestEngine::AddMonsterToQuest(const QuestTemplateStepType& stepType,
                                                                           int32_t powerLevel, const GuildRegion* region,
                                                                           bool isBoss, QuestStep& step) {
    auto monster = Monsters()->DrawMonster(powerLevel, stepType.MinPowerLevelFactor, stepType.MaxPowerLevelFactor,
                                           isBoss, region);
    if (monster) monster->AppendToMonsterIds(step.ListMonstersIds);
    return monster;
}

// Gives a finished text, while the overload below leaves the protected values in place for its
// caller to resolve.
void QuestEngine::ReplacePlotText(const QuestPlotCast& plot, QuestStep& step) {
    VerbatimValues values;
    step.DialogText = values.Resolve(ReplacePlotText(plot, step.DialogText, values));
}

std::string QuestEngine::ReplacePlotText(const QuestPlotCast& plot, std::string_view text, VerbatimValues& values) {
    std::string out(text);
    // Only the first person of the cast is named. A plot that needs nobody, or has an empty cast,
    // leaves the person's tokens as they are and is merely expanded.
    if (plot.Plot.NpcsNeededCount > 0 && !plot.ListNpcs.empty() && plot.ListNpcs.front()) {
        const auto& npc = *plot.ListNpcs.front();
        out = values.Replace(out, NPC_FIRST_NAME_TOKEN, npc.GetFirstName());
        out = values.Replace(out, NPC_NAME_TOKEN, npc.Name);
        out = VexoEngine20::BaseProceduralTextEngine::ReplaceGenderTexts(out, npc);
    }
    return Expand(out, values);
}

// --- Settling ---

void QuestEngine::DistributeXp(GuildTeam& team, int32_t xp, const AvatarList& avatars) {
    // Experience goes to a party that still stands; a wiped-out one earns nothing.
    const bool anyAlive = std::any_of(avatars.begin(), avatars.end(), [](const auto& a) { return a && !a->IsDead(); });
    // An empty list has nobody alive either, so it earns nothing too.
    if (!anyAlive) return;
    team.DistributeXpToGroup(xp, avatars);
}

void QuestEngine::AddXpToGuild(GuildTeam& team, int32_t xp) { GuildEngine::Instance().AddXpToGuild(team, xp); }

// Pays gold and xp of one step as soon as it is done, so a run lost later keeps what its earlier
// fights gave. When the gold is not for the team it goes to the first avatar, and to nobody if
// there is none. The guild's own xp grows only in FinishQuest.
void QuestEngine::OnQuestStepFinished(Quest& /*quest*/, const QuestStep& step, GuildTeam& team, const AvatarList& avatars,
                                      bool shouldAddGold) {
    const int32_t gold = SumOf(step.ListRewards, RewardType::Gold);
    const int32_t xp = SumOf(step.ListRewards, RewardType::Xp);
    DistributeXp(team, xp, avatars);
    if (shouldAddGold) team.AddGold(gold);
    else if (!avatars.empty() && avatars.front()) avatars.front()->AddGold(gold);
}

// Settles a won quest from its own reward list; step rewards were paid before and are not counted
// again. With shouldAddGoldToTeam the gold and the items go to the team, otherwise both go to the
// first avatar.
void QuestEngine::FinishQuest(Quest& quest, GuildTeam& team, const AvatarList& avatars, bool shouldAddGoldToTeam,
                              float xpMultiplier) {
    const int32_t gold = SumOf(quest.ListRewards, RewardType::Gold);
    int32_t xp = SumOf(quest.ListRewards, RewardType::Xp);
    // The scaled value counts for the members and for the guild alike, and fractions are cut off:
    // 101 xp at 0.5 gives 50. A multiplier of exactly 1 skips the step through float, which cannot
    // hold each whole number above 16777216.
    if (xpMultiplier != 1.0f) xp = Platform::TruncateToInt(static_cast<float>(xp) * xpMultiplier);
    DistributeXp(team, xp, avatars);
    const std::shared_ptr<GuildCharacter> first = avatars.empty() ? nullptr : avatars.front();
    if (shouldAddGoldToTeam) team.AddGold(gold);
    else if (first) first->AddGold(gold);

    const GameMasterData& data = Data();
    std::vector<std::string> items;
    for (const auto& reward : quest.ListRewards)
        if (reward && reward->Type == RewardType::Item) items.push_back(reward->ItemMetaId);
    // Drop tables are rolled here, at settling, not when the quest is made, so two runs of one
    // authored quest can bring different items.
    for (const auto& reward : quest.ListRewards) {
        if (!reward || reward->Type != RewardType::ItemDrop || !reward->DropTable) continue;
        if (auto drop = reward->DropTable->GetDrop())
            if (auto item = DrawItemOfRarity(data, drop->Rarity)) items.push_back(item->Id);
    }
    for (const auto& itemId : items) {
        if (shouldAddGoldToTeam) {
            team.AcquireNewItem(itemId);
        } else if (first) {
            // A character needs the item's catalogue entry, so an id the catalogue lacks is logged
            // and skipped, and the remaining items are still handed out.
            if (auto item = data.InventoryMetadatas ? data.InventoryMetadatas->GetItemById(itemId) : nullptr)
                first->AcquireItem(*item, true, false);
            else
                Logger::LogWarning(Platform::Format("Quest reward names the unknown item \"{0}\"", itemId));
        }
    }

    team.PrepareForQuest();
    // The guild gets its xp even when DistributeXp gave the members none because nobody was left
    // standing.
    AddXpToGuild(team, xp);
    ApplyQuestStatsToTeam(quest, team, true);
}

void QuestEngine::OnQuestFailed(Quest& quest, GuildTeam& team) {
    team.PrepareForQuest();
    ApplyQuestStatsToTeam(quest, team, false);
}

void QuestEngine::ApplyQuestStatsToTeam(const Quest& quest, GuildTeam& team, bool isWin) {
    // Each member's tallies are their own: walk the run's few participants, not the whole guild.
    for (const auto& [characterId, stats] : quest.MapCharacterIdAndStats) {
        if (!stats) continue;
        // Participants whose id the team does not know are passed over.
        if (auto character = team.GetGuildCharacterById(characterId))
            character->ApplyQuestStats(*stats, quest.Type, quest.RegionId, isWin);
    }
}

// --- Automatic play ---

bool QuestEngine::SimulateAiQuest(const GuildSeason& season, GuildTeam& team, GuildHuman& human,
                                  GuildPersonaEngine* persona, bool isCoachTeam) {
    // A person without a character counts as level 1. That is above 0, so it replaces the team's
    // level in the generator.
    const int32_t level = human.Character ? human.Character->Level : 1;
    // Nobody reads the texts of a member's automatic quest.
    auto quest = GenerateSecondaryQuest(season, team, false, nullptr, level, QuestTexts::Unread);
    if (!quest) return false;
    return SimulateAiQuest(team, persona, isCoachTeam, quest, {Borrow(human)});
}

// Plays the fights only: dialogue steps are skipped together with any rewards they carry. The
// first lost fight ends the run, and the return value says whether the quest was won. A dungeon is
// reported to the team as a score, while other quests are reported to the persona engine if this
// is the coach's team.
bool QuestEngine::SimulateAiQuest(GuildTeam& team, GuildPersonaEngine* persona, bool isCoachTeam,
                                  const std::shared_ptr<Quest>& quest, const HumanList& humans) {
    if (!quest) return false;
    quest->InitListParticipants(humans);
    const AvatarList avatars = GetAvatars(humans);
    // A list of character pointers does not convert to a list of pointers to their base, so it is
    // rebuilt once for all fights; both lists point to the same characters.
    const std::vector<std::shared_ptr<GuildNpc>> home(avatars.begin(), avatars.end());
    // The same map goes into each fight, so the tallies build up over the run until
    // ApplyQuestStatsToTeam reads them from the quest.
    const auto stats = Quest::ShareStatsMap(quest);
    const bool isDungeon = quest->Type == QuestType::Dungeon;
    const std::shared_ptr<GuildHuman> first = humans.empty() ? nullptr : humans.front();

    bool lost = false;
    for (const auto& step : quest->ListSteps) {
        if (!step || step->Type != QuestStepType::Combat) continue;
        auto combat = BrakkaEngine::GenerateCombat(*Monsters(), home, step->ListMonstersIds, stats);
        BrakkaEngine::SimulateCombat(*combat);
        // A fight stopped by the round cap is not lost: the quest goes on.
        if (combat->IsFinished && !combat->HasHomeTeamWon() && !combat->IsRoundCapReached()) {
            lost = true;
            break;
        }
        OnQuestStepFinished(*quest, *step, team, avatars, false);
    }

    if (lost) {
        if (isDungeon) {
            team.OnDungeonPlayed(quest->GetScore(false));
        } else {
            OnQuestFailed(*quest, team);
            if (isCoachTeam && persona && first) persona->OnNpcQuestFailure(*first, *quest);
        }
        return false;
    }

    const GameMasterData& data = Data();
    // The low-level rule is added, not multiplied: with 0.5 and 0.75 in the configuration, a first
    // avatar below the team's level gets 0.5 + (1 - 0.75) = 0.75, so 200 xp become 150. A second
    // value above 1 would lower the factor instead.
    float xpMultiplier = data.AiQuestsXpMultiplier;
    if (!avatars.empty() && avatars.front()->Level < team.GetPowerLevel())
        xpMultiplier += 1.0f - data.AiQuestsLowPowerLevelXpMultiplier;
    FinishQuest(*quest, team, avatars, false, xpMultiplier);
    if (isDungeon) team.OnDungeonPlayed(quest->GetScore(true));
    else if (isCoachTeam && persona && first) persona->OnNpcQuestSuccess(*first, *quest);
    return true;
}

// Plays an authored dungeon with the whole roster. The Type copied from the authored quest decides
// whether SimulateAiQuest treats the run as a dungeon and reports its score.
bool QuestEngine::SimulateAiDungeonRun(GuildTeam& team, GuildPersonaEngine* persona, const QuestDungeon& dungeon) {
    if (!dungeon.Quest) {
        Logger::LogWarning(Platform::Format("Dungeon \"{0}\" has no quest", dungeon.Id));
        return false;
    }
    team.PrepareForQuest();
    HumanList byHealth = team.ListPlayers;
    // The comparison below reads through each pointer, so empty places have to go first; the
    // team's own list is not touched.
    std::erase(byHealth, nullptr);
    // Highest maximum health first. Equal values keep their roster order, and members without a
    // character go to the end.
    std::stable_sort(byHealth.begin(), byHealth.end(), [](const auto& a, const auto& b) {
        const int32_t ha = a->Character ? a->Character->MaxHealth : INT32_MIN;
        const int32_t hb = b->Character ? b->Character->MaxHealth : INT32_MIN;
        return ha > hb;
    });
    // The steps and rewards are only read by a run: the copy shares them and has run fields
    // of its own.
    auto quest = std::make_shared<Quest>(*dungeon.Quest);
    quest->InitListParticipants(byHealth);
    return SimulateAiQuest(team, persona, false, quest, team.ListPlayers);
}

} // namespace Guild
