#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/powers/GuildPowerAffinity.h"
#include "guild/powers/PowerTag.h"
#include "platform/serialization/Record.h"

namespace Guild {

class GuildNpc;

// One monster kind of the catalogue. Quest steps name kinds by id; a combat turns each id into
// a fresh combatant.
class GuildMonsterMetadata : public Platform::Record {
    VEXO_RECORD(GuildMonsterMetadata)
    std::string Id;
    std::string Name;
    std::string Sprite;
    bool IsBoss = false;
    int32_t PowerLevel = 0; // selection window and experience class
    int32_t AttacksPerRound = 1;
    int32_t Attack = 0;
    int32_t DamageRollCount = 1;
    int32_t DamageRoll = 0; // faces of each die
    int32_t DamageRollBonus = 0; // per die
    int32_t Armor = 0;
    int32_t OverrideMagicArmor = 0; // 0: magic attacks face Armor
    int32_t MaxHealth = 0;
    int32_t InitiativeBonus = 0;
    int32_t DamagesReduction = 0;
    std::vector<PowerTag> ListPowerTags;
    std::vector<std::shared_ptr<GuildPowerAffinity>> ListPowerAffinities;
    std::vector<std::string> ListMinions; // kinds that enter a step ahead of this one

    GuildMonsterMetadata(); // fresh short id
    explicit GuildMonsterMetadata(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // A new combatant of this kind at full health. The affinities are the kind's own records,
    // shared rather than copied; a monster owns no items and no powers.
    std::shared_ptr<GuildNpc> GetAsCharacter() const;
    // A new kind with a fresh id and copied statistics and lists (the picture is not copied).
    std::shared_ptr<GuildMonsterMetadata> CreateCopy() const;
    // Appends this kind to a combat step's monster ids: its minions first when the step is
    // still empty, then the kind itself.
    void AppendToMonsterIds(std::vector<std::string>& stepMonsterIds) const;
};

} // namespace Guild
