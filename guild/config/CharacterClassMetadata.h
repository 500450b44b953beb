/*
 * Describes an avatar class as a record: combat base values, level-up template, power trees, and
 * the items it may use or starts with.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/items/ItemTags.h"
#include "guild/powers/GuildPowersTreeContainer.h"
#include "guild/powers/PowerTag.h"
#include "platform/serialization/Record.h"

namespace Guild {

// Level-up gains follow one of these; an unknown value follows Warrior.
enum class ProgressionAttackTemplate : int32_t { Warrior = 0, Ranger = 1, Thief = 2, Wizard = 3 };

// An avatar class.
class CharacterClassMetadata : public Platform::Record {
    VEXO_RECORD(CharacterClassMetadata)
    using ProgressionAttackTemplate = Guild::ProgressionAttackTemplate;

    std::string Id;
    std::string Name;
    std::string ClassIcon;
    std::vector<std::string> ListAiMalePortraits;
    std::vector<std::string> ListAiFemalePortraits;
    int32_t HealthDice = 0;
    int32_t BaseAttack = 0;
    int32_t BaseDefense = 0;
    ProgressionAttackTemplate AttackTemplate = ProgressionAttackTemplate::Warrior;
    PowerTag UnlockablePowerTag = PowerTag::Generic;
    std::shared_ptr<GuildPowersTreeContainer> MainPowersTree;
    // Holds main tags only; CanUse matches against it, and a starting item whose MainTag is not
    // here fails validation.
    std::vector<ItemTags> ListUsableItems;
    std::vector<std::string> ListStartingItemIds;

    CharacterClassMetadata(); // fresh short id
    // For loading: skips the id generator and leaves Id empty until Visit fills it from the
    // archive.
    explicit CharacterClassMetadata(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    bool CanUse(ItemTags mainTag) const;
};

} // namespace Guild
