/*
 * Checks a loaded guild configuration as a whole and gathers the faults in one report instead of
 * stopping at the first. Each helper takes an AssetCheck, which ties the shared report to the
 * source its findings belong to; null list elements are reported and skipped. Order matters:
 * checking the powers fills the id set that the class check then uses to resolve the power trees.
 * A missing sub-asset is reported against the root and its own check is left out. Nothing here
 * changes the data; the caller reads the report to decide whether to accept it.
 */
#include "guild/config/GuildDataValidator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "guild/config/FeatureType.h"
#include "guild/config/GameMasterData.h"
#include "guild/events/InGameEventValidator.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/world/GuildWorld.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/system/Format.h"

namespace Guild {

using VexoEngine20::AssetCheck;
using VexoEngine20::ValidationReport;

namespace {

std::string At(std::string_view list, size_t i) { return AssetCheck::At(list, i); }

// Bounds for enum values read from data; each must grow with its enum, or a newly added value is
// refused. ATTACK_TEMPLATE_COUNT, for one, covers Warrior = 0 to Wizard = 3.
constexpr int32_t POWER_EFFECT_TYPE_COUNT = 9;
constexpr int32_t TARGET_TYPE_COUNT = 7;
constexpr int32_t FREQUENCY_COUNT = 3;
constexpr int32_t ATTACK_TEMPLATE_COUNT = 4;

// Sorts effect types into the two kinds of power. A type not listed counts as support, so a new
// offensive type must be added here or CheckPowers refuses it in offensive powers. Regen is on the
// offensive side: a support power holding it is reported.
bool ActsInOffensivePower(PowerEffectType t) {
    switch (t) {
    case PowerEffectType::RegularAttack:
    case PowerEffectType::DirectDamages:
    case PowerEffectType::MultipleAttacks:
    case PowerEffectType::OnGoingDamages:
    case PowerEffectType::Regen:
        return true;
    default:
        return false;
    }
}

// Checks each power and its effects. `ids` comes in empty and leaves with the power ids, which
// CheckClasses needs to recognise the entries of the power trees.
void CheckPowers(const GuildPowerMetadatas& powers, AssetCheck c, std::unordered_set<std::string>& ids) {
    c.NonEmpty(powers.ListPowers, "ListPowers");
    for (size_t i = 0; i < powers.ListPowers.size(); ++i) {
        const std::string at = At("ListPowers", i);
        const auto& p = powers.ListPowers[i];
        if (!c.NotNull(p, at))
            continue;
        c.Id(p->Id, ids, at + ".Id");
        c.NonEmpty(p->Name, at + ".Name");
        c.InRange(p->Frequency, FREQUENCY_COUNT, at + ".Frequency");
        c.AllInRange(p->ListTags, POWER_TAG_COUNT, at + ".ListTags");
        c.NonEmpty(p->ListEffects, at + ".ListEffects");
        for (size_t j = 0; j < p->ListEffects.size(); ++j) {
            const std::string e = At(at + ".ListEffects", j);
            const auto& effect = p->ListEffects[j];
            if (!c.NotNull(effect, e))
                continue;
            c.InRange(effect->Type, POWER_EFFECT_TYPE_COUNT, e + ".Type");
            c.InRange(effect->TargetType, TARGET_TYPE_COUNT, e + ".TargetType");
            c.Ordered(effect->MinDamages, effect->MaxDamages, e + ".MinDamages");
            c.Ordered(effect->MinHeal, effect->MaxHeal, e + ".MinHeal");
            c.Ordered(effect->MinHpRegen, effect->MaxHpRegen, e + ".MinHpRegen");
            // RoundDuration counts only with HasDuration, so an effect without it may leave the
            // field at 0.
            if (effect->HasDuration)
                c.Require(effect->RoundDuration >= 1, e + ".RoundDuration", "must be at least 1");
            // The combat rules ignore an effect of the other kind of power: it would do nothing.
            c.Require(ActsInOffensivePower(effect->Type) == p->IsOffensiveSpell, e + ".Type",
                      p->IsOffensiveSpell ? "has no effect in an offensive power"
                                          : "has no effect in a support power");
        }
    }
}

// Checks the shop settings, then armours and weapons. Both lists share `ids`, so a weapon may not
// reuse the id of an armour.
void CheckItems(const InventoryMetadatas& inventory, AssetCheck c, std::unordered_set<std::string>& ids) {
    c.Percent(inventory.ProbabilityToHaveRareObjectsInShop, "ProbabilityToHaveRareObjectsInShop");
    // Selling above the buying price would let gold be made from nothing.
    c.Require(inventory.SellPricingFactor >= 0.0f && inventory.SellPricingFactor <= 1.0f, "SellPricingFactor",
              "must be within 0..1");
    auto common = [&](const InventoryItemMetadata& item, const std::string& at) {
        c.Id(item.Id, ids, at + ".Id");
        c.NonEmpty(item.Name, at + ".Name");
        c.InRange(item.Rarity, ITEM_RARITY_COUNT, at + ".Rarity");
        c.InRange(item.MainTag, ITEM_TAG_COUNT, at + ".MainTag");
        c.AllInRange(item.ListTags, ITEM_TAG_COUNT, at + ".ListTags");
        c.AllInRange(item.ListPowerTags, POWER_TAG_COUNT, at + ".ListPowerTags");
        c.NotNegative(item.BasePrice, at + ".BasePrice");
    };
    for (size_t i = 0; i < inventory.ListArmors.size(); ++i) {
        const std::string at = At("ListArmors", i);
        const auto& a = inventory.ListArmors[i];
        if (!c.NotNull(a, at))
            continue;
        common(*a, at);
        c.NotNegative(a->DefenseBonus, at + ".DefenseBonus");
        c.NotNegative(a->InitiativeMalus, at + ".InitiativeMalus");
    }
    for (size_t i = 0; i < inventory.ListWeapons.size(); ++i) {
        const std::string at = At("ListWeapons", i);
        const auto& w = inventory.ListWeapons[i];
        if (!c.NotNull(w, at))
            continue;
        common(*w, at);
        c.InRange(w->Type, 2, at + ".Type");
        // Die times roll count thus stays at or below 1000 * 100 = 100,000, well within 32 bits.
        c.Require(w->DamageDie >= 1 && w->DamageDie <= 1000, at + ".DamageDie", "must be within 1..1000");
        c.Require(w->DamageRollCount >= 1 && w->DamageRollCount <= 100, at + ".DamageRollCount",
                  "must be within 1..100");
    }
    // One item must be both sellable and at most Uncommon; a sellable item of higher rarity and an
    // unsellable Common one together do not count. The `<=` relies on rarities being numbered
    // upwards from Common. ListWeapons is only the label the fault is filed under.
    bool stock = false;
    for (const auto& item : inventory.GetAllInventory())
        stock = stock || (item->CanBeSoldByMerchant && item->Rarity <= ItemRarity::Uncommon);
    c.Require(stock, "ListWeapons", "the merchant needs at least one sellable Common or Uncommon kind");
}

// Checks each skill by itself, then that every skill type occurs. Two skills of one type pass,
// though the game uses only the first.
void CheckSkills(const GameMasterData& data, AssetCheck c) {
    std::unordered_set<std::string> ids;
    bool present[SKILL_TYPE_COUNT] = {};
    for (size_t i = 0; i < data.ListSkills.size(); ++i) {
        const std::string at = At("ListSkills", i);
        const auto& s = data.ListSkills[i];
        if (!c.NotNull(s, at))
            continue;
        c.Id(s->Id, ids, at + ".Id");
        c.InRange(s->Type, SKILL_TYPE_COUNT, at + ".Type");
        // InRange above only reports, so the value is tested again before it indexes `present`; an
        // unknown type would otherwise write outside the array.
        auto type = static_cast<int32_t>(s->Type);
        if (type >= 0 && type < SKILL_TYPE_COUNT)
            present[type] = true;
        c.Require(s->XpRequiredPerLevel >= 1, at + ".XpRequiredPerLevel", "must be at least 1");
        c.Require(s->MaxLevel >= 1, at + ".MaxLevel", "must be at least 1");
        c.NotNegative(s->BonusPerLevel, at + ".BonusPerLevel");
        // The bonus at the highest level, in percent, multiplied in 64 bits so that large values
        // cannot wrap. Ten levels of 5 give 50, which Trade doubles to 100 and passes; ten levels
        // of 6 give 60, doubled to 120, and fail.
        int64_t total = int64_t{s->MaxLevel} * s->BonusPerLevel;
        // Prices take twice the Trade bonus off: past 100 % the price would fall below zero.
        if (s->Type == SkillType::Trade)
            c.Require(2 * total <= 100, at + ".MaxLevel",
                      "the Trade discount at the highest level passes 100 %");
        c.Require(total <= 10000, at + ".BonusPerLevel", "the bonus at the highest level passes 10000 %");
        // Builds the label only to learn whether its format string works; the text is dropped, and
        // a FormatError becomes a report entry instead of ending the validation.
        try {
            (void)s->GetEffectLabel(s->MaxLevel);
        } catch (const Platform::FormatError& e) {
            c.Fail(at + ".EffectsLabel", e.what());
        }
    }
    // Indexed by SkillType value, so the order must follow the enum and the array needs
    // SKILL_TYPE_COUNT entries.
    static constexpr const char* NAMES[] = {"Trade", "Craft", "Knowledge", "GuildMaster"};
    for (int32_t t = 0; t < SKILL_TYPE_COUNT; ++t)
        c.Require(present[t], "ListSkills", std::string("needs a skill of type ") + NAMES[t]);
}

// Checks classes against the rest of the configuration: portraits, power ids, items and the level
// cap. Needs `powerIds` filled by CheckPowers; `inventory` may be null, and then the starting
// items are not checked.
void CheckClasses(const GameMasterData& data, AssetCheck c, const std::unordered_set<std::string>& powerIds,
                  const InventoryMetadatas* inventory) {
    std::unordered_set<std::string> portraits(data.ListPortraitSprites.begin(),
                                              data.ListPortraitSprites.end());
    std::unordered_set<std::string> ids;
    bool warrior = false, wizard = false;
    c.NonEmpty(data.ListClassMetadatas, "ListClassMetadatas");
    for (size_t i = 0; i < data.ListClassMetadatas.size(); ++i) {
        const std::string at = At("ListClassMetadatas", i);
        const auto& k = data.ListClassMetadatas[i];
        if (!c.NotNull(k, at))
            continue;
        c.Id(k->Id, ids, at + ".Id");
        c.NonEmpty(k->Name, at + ".Name");
        c.Require(k->HealthDice >= 1, at + ".HealthDice", "must be at least 1");
        c.InRange(k->AttackTemplate, ATTACK_TEMPLATE_COUNT, at + ".AttackTemplate");
        c.InRange(k->UnlockablePowerTag, POWER_TAG_COUNT, at + ".UnlockablePowerTag");
        warrior = warrior || k->AttackTemplate == ProgressionAttackTemplate::Warrior;
        wizard = wizard || k->AttackTemplate == ProgressionAttackTemplate::Wizard;
        // The string serves as member name in the messages and picks the list; the string_view
        // makes the comparison one of text, not of pointers.
        for (const char* list : {"ListAiMalePortraits", "ListAiFemalePortraits"}) {
            const auto& pics = std::string_view(list) == "ListAiMalePortraits" ? k->ListAiMalePortraits
                                                                               : k->ListAiFemalePortraits;
            c.NonEmpty(pics, at + "." + list);
            for (size_t j = 0; j < pics.size(); ++j)
                c.Require(portraits.count(pics[j]) != 0, At(at + "." + list, j),
                          "portrait \"" + pics[j] + "\" is not in ListPortraitSprites");
        }
        const std::string tree = at + ".MainPowersTree";
        if (c.NotNull(k->MainPowersTree, tree)) {
            c.Require(!k->MainPowersTree->GetStartingPowerId().empty(), tree + ".ListTrees",
                      "the first tree must hold at least one power");
            for (size_t t = 0; t < k->MainPowersTree->ListTrees.size(); ++t) {
                const std::string tr = At(tree + ".ListTrees", t);
                const auto& pt = k->MainPowersTree->ListTrees[t];
                if (!c.NotNull(pt, tr))
                    continue;
                // Position i needs level i + 1: a longer tree holds powers nobody can reach.
                c.Require(pt->ListPowerIds.size() <= static_cast<size_t>(std::max(0, data.MaxCharacterLevel)),
                          tr + ".ListPowerIds", "longer than MaxCharacterLevel");
                // One set per tree: two trees of a class may share a power, but within a tree a
                // power's position is its price, so a repeat would give it two.
                std::unordered_set<std::string> inTree;
                for (size_t j = 0; j < pt->ListPowerIds.size(); ++j) {
                    const std::string& id = pt->ListPowerIds[j];
                    c.Known(powerIds, id, At(tr + ".ListPowerIds", j));
                    c.Require(inTree.insert(id).second, At(tr + ".ListPowerIds", j),
                              "duplicate id \"" + id + "\"");
                }
            }
        }
        c.NonEmpty(k->ListUsableItems, at + ".ListUsableItems");
        c.AllInRange(k->ListUsableItems, ITEM_TAG_COUNT, at + ".ListUsableItems");
        // A missing inventory ends the loop at once; Validate has already reported it, and there
        // is nothing to look the ids up in.
        for (size_t j = 0; j < k->ListStartingItemIds.size() && inventory; ++j) {
            const std::string member = At(at + ".ListStartingItemIds", j);
            auto item = inventory->GetItemById(k->ListStartingItemIds[j]);
            if (!c.Require(item != nullptr, member, "unknown id \"" + k->ListStartingItemIds[j] + "\""))
                continue;
            c.Require(k->CanUse(item->MainTag), member, "the class cannot use \"" + item->Id + "\"");
        }
    }
    c.Require(warrior, "ListClassMetadatas", "needs a class of the Warrior attack template (the player's)");
    c.Require(wizard, "ListClassMetadatas", "needs a class of the Wizard attack template (the companion's)");
}

// Checks the numeric tables and factors of the root. With MaxCharacterLevel 20, LevelUpXpRequired
// needs 19 entries, as the last level is never left, and XpClasses needs 21, for power levels 0 to
// 20. Longer tables pass, but their extra entries are checked as well.
void CheckCurves(const GameMasterData& data, AssetCheck c) {
    c.Require(data.MaxCharacterLevel >= 2, "MaxCharacterLevel", "must be at least 2");
    // AddXp reads entry Level - 1 for every level below the maximum.
    size_t needed = static_cast<size_t>(std::max(0, data.MaxCharacterLevel - 1));
    c.Require(data.LevelUpXpRequired.size() >= needed, "LevelUpXpRequired",
              "needs " + std::to_string(needed) + " entries for MaxCharacterLevel " +
                  std::to_string(data.MaxCharacterLevel));
    for (size_t i = 0; i < data.LevelUpXpRequired.size(); ++i) {
        c.Require(data.LevelUpXpRequired[i] > 0, At("LevelUpXpRequired", i), "must be above 0");
        // Equal neighbours pass: 100, 100, 300 is accepted, while 100, 90 fails at index 1.
        if (i > 0)
            c.Require(data.LevelUpXpRequired[i] >= data.LevelUpXpRequired[i - 1], At("LevelUpXpRequired", i),
                      "thresholds are cumulative and must not decrease");
    }
    // Monsters reach the avatars' highest level; their experience class is read by power level.
    size_t classes = static_cast<size_t>(std::max(0, data.MaxCharacterLevel) + 1);
    c.Require(data.XpClasses.size() >= classes, "XpClasses",
              "needs " + std::to_string(classes) + " entries (power levels 0.." +
                  std::to_string(data.MaxCharacterLevel) + ")");
    for (size_t i = 0; i < data.XpClasses.size(); ++i)
        c.NotNegative(data.XpClasses[i], At("XpClasses", i));

    c.NonEmpty(data.ListPortraitSprites, "ListPortraitSprites");
    c.Require(data.SeasonGuildsCount >= 1, "SeasonGuildsCount", "must be at least 1");
    c.Require(data.MaxGuildLevel >= 1, "MaxGuildLevel", "must be at least 1");
    c.Require(data.GuildXpInitialCost >= 1, "GuildXpInitialCost", "must be at least 1");
    c.Require(data.GuildXpLevelUpCoeff >= 1.0f, "GuildXpLevelUpCoeff", "must be at least 1");
    // The highest point of the guild curve, in double so that it can exceed 32 bits and still be
    // compared. A cost of 100 with a factor of 2 reaches 1,677,721,600 at level 24 and passes; at
    // level 25 it is 3,355,443,200 and fails.
    double top =
        static_cast<double>(data.GuildXpInitialCost) *
        std::pow(static_cast<double>(data.GuildXpLevelUpCoeff), static_cast<double>(data.MaxGuildLevel));
    c.Require(!(top > static_cast<double>(std::numeric_limits<int32_t>::max())), "GuildXpLevelUpCoeff",
              "the guild level curve overflows before MaxGuildLevel");
    c.Percent(data.AiProbabilityToFocus, "AiProbabilityToFocus");
    c.NotNegative(data.AiQuestsXpMultiplier, "AiQuestsXpMultiplier");
    c.Require(data.AiQuestsLowPowerLevelXpMultiplier >= 0.0f &&
                  data.AiQuestsLowPowerLevelXpMultiplier <= 1.0f,
              "AiQuestsLowPowerLevelXpMultiplier", "must be within 0..1");
}

// Checks each region, then that a new player has somewhere to go. `maxLevel` is the root's
// MaxCharacterLevel.
void CheckWorld(const GuildWorld& world, int32_t maxLevel, AssetCheck c) {
    c.NonEmpty(world.ListRegions, "ListRegions");
    std::unordered_set<std::string> ids;
    bool starter = false;
    for (size_t i = 0; i < world.ListRegions.size(); ++i) {
        const std::string at = At("ListRegions", i);
        const auto& r = world.ListRegions[i];
        if (!c.NotNull(r, at))
            continue;
        c.Id(r->Id, ids, at + ".Id");
        c.NonEmpty(r->Name, at + ".Name");
        c.InRange(r->RequiredFeatureToUnlock, FEATURE_TYPE_COUNT, at + ".RequiredFeatureToUnlock");
        // A region that opens exactly at the highest level passes: with a cap of 20, 20 is
        // accepted and 21 refused.
        c.Require(r->MinLevelRequired <= maxLevel, at + ".MinLevelRequired",
                  "above MaxCharacterLevel: never reachable");
        // Quest generation widens its monster window until a kind with one of these tags fits.
        c.NonEmpty(r->ListPossibleMonsterTags, at + ".ListPossibleMonsterTags");
        c.AllInRange(r->ListPossibleMonsterTags, POWER_TAG_COUNT, at + ".ListPossibleMonsterTags");
        for (size_t j = 0; j < r->ListAdventures.size(); ++j)
            c.Require(r->ListAdventures[j] && !r->ListAdventures[j]->AdventureText.empty(),
                      At(at + ".ListAdventures", j), "must have a text");
        // One region must meet both conditions; Generic is a feature that is always on, so nothing
        // has to be released first.
        starter = starter || (r->IsOpenToLevel(1) && r->RequiredFeatureToUnlock == FeatureType::Generic);
    }
    c.Require(starter, "ListRegions", "needs a region open at level 1 without a feature");
}

} // namespace

// Runs the checks in dependency order. `report` is added to, never cleared, so the caller passes a
// fresh one and reads it afterwards.
void GuildDataValidator::Validate(const GameMasterData& data, const KnightWorldMetadatas* worldNames,
                                  const Sources& sources, ValidationReport& report) {
    AssetCheck root(report, sources.GameMasterData);
    CheckCurves(data, root);
    CheckSkills(data, root);

    // If the powers asset is missing this stays empty, and CheckClasses then reports the power ids
    // in the trees as unknown as well.
    std::unordered_set<std::string> powerIds;
    if (root.Require(data.GuildPowerMetadatas != nullptr, "GuildPowerMetadatas", "missing"))
        CheckPowers(*data.GuildPowerMetadatas, AssetCheck(report, sources.Powers), powerIds);

    std::unordered_set<std::string> itemIds;
    if (root.Require(data.InventoryMetadatas != nullptr, "InventoryMetadatas", "missing"))
        CheckItems(*data.InventoryMetadatas, AssetCheck(report, sources.Inventory), itemIds);

    CheckClasses(data, root, powerIds, data.InventoryMetadatas.get());

    if (root.Require(data.MainWorld != nullptr, "MainWorld", "missing"))
        CheckWorld(*data.MainWorld, data.MaxCharacterLevel, AssetCheck(report, sources.World));

    if (root.Require(data.InGameEventMetadatas != nullptr, "InGameEventMetadatas", "missing"))
        InGameEventValidator::Validate(*data.InGameEventMetadatas, data.MainWorld.get(), sources.Events, report);

    // Runs even after a sub-asset was reported missing, so `data` may hold null members here.
    QuestDataValidator::Validate(data, sources.Quests, report);

    AssetCheck names(report, sources.WorldNames);
    if (names.Require(worldNames != nullptr, "", "missing")) {
        VexoEngine20::ProceduralTextSample::Check(worldNames->ListNames.get(), "ListNames", names);
        VexoEngine20::ProceduralTextSample::Check(worldNames->ListKingdomNames.get(), "ListKingdomNames", names);
    }
}

} // namespace Guild
