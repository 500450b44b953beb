/*
 * Builds small guild data in memory, so a test can change a value without touching an asset file.
 * MakeMiniData assembles one mutable GameMasterData from the item and skill helpers plus inline
 * classes and powers, and MakeConfiguration wraps it into the const configuration that a test can
 * install. FakeStrings supplies texts to the label code, and SourceDataDir gives the folder of the
 * shipped assets to tests that read the real data.
 */
#pragma once
// Small configurations built in code, a fake string table and the shipped data for guild tests.
#include <memory>
#include <string>

#include "engine/core/IStringProvider.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/world/GuildWorld.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/system/Format.h"

namespace GuildTest {

inline std::string SourceDataDir() {
    // VEXO_SOURCE_DIR has to be defined by the build as text; without it this header does not
    // compile.
    return std::string(VEXO_SOURCE_DIR) + "/data";
}

// Keys map to texts; an unknown key comes back as "<key>" so a test sees which one was asked.
class FakeStrings : public VexoEngine20::IStringProvider {
public:
    // Tests fill the maps directly, and the lookups read them at call time, so an entry may be
    // added at any point before the label is asked for.
    Platform::OrderedMap<std::string, std::string> Texts;
    Platform::OrderedMap<std::string, std::vector<std::string>> Arrays;

    std::string GetString(const std::string& res) const override {
        // A null result means the key is absent, so a key that maps to an empty text still returns
        // that text and not the marker.
        const std::string* t = Texts.find(res);
        return t ? *t : "<" + res + ">";
    }
    std::string GetString(const std::string& res, const VexoEngine20::FormatArg& arg) const override {
        // The lookup runs first and its result is the template, so a missing key still shows up as
        // its marker in the formatted label.
        return Platform::Format(GetString(res), arg);
    }
    std::string GetString(const std::string& res, const VexoEngine20::FormatArg& arg,
                          const VexoEngine20::FormatArg& arg2) const override {
        return Platform::Format(GetString(res), arg, arg2);
    }
    std::vector<std::string> GetStringArray(const std::string& res) const override {
        const auto* a = Arrays.find(res);
        // Unlike a missing text, a missing array leaves no marker: the caller gets an empty list,
        // so a test must supply as many entries as the code under test will index.
        return a ? *a : std::vector<std::string>{};
    }
};

// Rarity, BasePrice and InitiativeBonus are not set here and keep the defaults of WeaponMetadata;
// tests that depend on them assign them afterwards.
inline std::shared_ptr<Guild::WeaponMetadata> MakeWeapon(std::string id, Guild::ItemTags tag, int die,
                                                         int count = 1, int attack = 0, int damage = 0) {
    auto w = std::make_shared<Guild::WeaponMetadata>();
    w->Id = std::move(id);
    // Copied from the field, because the parameter was moved from on the line above and may no
    // longer hold the text.
    w->Name = w->Id;
    w->MainTag = tag;
    w->DamageDie = die;
    w->DamageRollCount = count;
    w->AttackBonus = attack;
    w->DamageBonus = damage;
    return w;
}

inline std::shared_ptr<Guild::ArmorMetadata> MakeArmor(std::string id, Guild::ItemTags tag, int defense,
                                                       int malus = 0) {
    auto a = std::make_shared<Guild::ArmorMetadata>();
    a->Id = std::move(id);
    a->Name = a->Id;
    a->MainTag = tag;
    a->DefenseBonus = defense;
    // The malus is stored as a positive number: 1 here reads as "initiative -1" in the armour
    // label, where the minus sign comes from the text template.
    a->InitiativeMalus = malus;
    return a;
}

inline std::shared_ptr<Guild::GuildSkill> MakeSkill(std::string id, Guild::SkillType type, int bonus,
                                                    int maxLevel, int xpPerLevel = 3) {
    auto s = std::make_shared<Guild::GuildSkill>();
    s->Id = std::move(id);
    s->Name = s->Id;
    s->Type = type;
    s->BonusPerLevel = bonus;
    s->MaxLevel = maxLevel;
    s->XpRequiredPerLevel = xpPerLevel;
    s->EffectsLabel = "+{0}%";
    return s;
}

// Two classes (a sword-and-plate Warrior, a staff Wizard), a three-power tree each, a few
// items, Trade and Knowledge skills and a five-level experience table.
inline std::shared_ptr<Guild::GameMasterData> MakeMiniData() {
    using namespace Guild;
    auto data = std::make_shared<GameMasterData>();
    data->MaxCharacterLevel = 5;
    // Four thresholds serve five levels, one for each step from a level to the next, so this list
    // has to change together with MaxCharacterLevel.
    data->LevelUpXpRequired = {100, 300, 600, 1000};
    data->XpClasses = {5, 10, 15, 20, 25, 30};
    data->ListPortraitSprites = {"p0", "p1"};

    data->InventoryMetadatas = std::make_shared<InventoryMetadatas>();
    auto& inv = *data->InventoryMetadatas;
    inv.ListWeapons = {MakeWeapon("SWORD01", ItemTags::Sword, 6),
                       MakeWeapon("SWORD02", ItemTags::Sword, 8, 2, 1, 1),
                       MakeWeapon("STAFF01", ItemTags::Staff, 6, 1, 2)};
    inv.ListArmors = {MakeArmor("PLATE01", ItemTags::HeavyArmor, 2, 1),
                      MakeArmor("PLATE02", ItemTags::HeavyArmor, 4, 2),
                      MakeArmor("ROBE001", ItemTags::MagicItem, 1)};
    inv.SellPricingFactor = 0.5f;

    data->GuildPowerMetadatas = std::make_shared<GuildPowerMetadatas>();
    // The class trees below hold ids, not power objects, so an id used in a tree needs an entry
    // here to be found by GetPowerById.
    for (const char* id : {"PW1", "PW2", "PW3", "PZ1", "PZ2", "PZ3"}) {
        auto p = std::make_shared<GuildPower>();
        p->Id = id;
        p->Name = id;
        data->GuildPowerMetadatas->ListPowers.push_back(p);
    }
    // The order of the power ids matters. The power tests expect the third one, PW3, to cost 3
    // points, to need level 3 and to require PW2 first.
    auto makeClass = [](std::string id, ProgressionAttackTemplate t, int hp, std::vector<ItemTags> usable,
                        std::vector<std::string> powers) {
        auto c = std::make_shared<CharacterClassMetadata>();
        c->Id = std::move(id);
        c->Name = c->Id;
        c->AttackTemplate = t;
        c->HealthDice = hp;
        c->ListUsableItems = std::move(usable);
        c->MainPowersTree = std::make_shared<GuildPowersTreeContainer>();
        auto tree = std::make_shared<GuildPowersTree>();
        tree->ListPowerIds = std::move(powers);
        c->MainPowersTree->ListTrees.push_back(tree);
        return c;
    };
    // Tests pick the Warrior by index 0, so keep this order. The two classes share no item tag and
    // no power, which lets a test use the other class's power as one that is out of reach.
    data->ListClassMetadatas = {makeClass("CLSWARR", ProgressionAttackTemplate::Warrior, 20,
                                          {ItemTags::Sword, ItemTags::HeavyArmor}, {"PW1", "PW2", "PW3"}),
                                makeClass("CLSWIZA", ProgressionAttackTemplate::Wizard, 10,
                                          {ItemTags::Staff, ItemTags::MagicItem}, {"PZ1", "PZ2", "PZ3"})};
    data->ListSkills = {MakeSkill("SKTRADE", SkillType::Trade, 5, 5),
                        MakeSkill("SKKNOWL", SkillType::Knowledge, 10, 5)};
    data->MainWorld = std::make_shared<GuildWorld>();
    return data;
}

inline std::shared_ptr<const Guild::GuildConfiguration>
MakeConfiguration(std::shared_ptr<Guild::GameMasterData> data) {
    // The data pointer is taken by value and moved on. A test that wants to reach the data
    // afterwards passes a copy of its pointer, as the power tests do.
    return std::make_shared<const Guild::GuildConfiguration>(std::move(data),
                                                             std::make_shared<Guild::KnightWorldMetadatas>());
}

} // namespace GuildTest
