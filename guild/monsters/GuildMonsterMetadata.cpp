/*
 * Stores a monster kind and derives new objects from it. The fields listed in Visit feed
 * GetAsCharacter, which fills a fresh combatant, and CreateCopy, which clones the record and then
 * replaces what the new kind must not keep. AppendToMonsterIds works on ids alone, so a step holds
 * the names of kinds rather than combatants.
 */
#include "guild/monsters/GuildMonsterMetadata.h"

#include "engine/core/RandomExtension.h"
#include "guild/characters/GuildNpc.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/RecordOps.h"

namespace Guild {

GuildMonsterMetadata::GuildMonsterMetadata() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void GuildMonsterMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Sprite", Sprite);
    a.Field("IsBoss", IsBoss);
    a.Field("PowerLevel", PowerLevel);
    a.Field("AttacksPerRound", AttacksPerRound);
    a.Field("Attack", Attack);
    a.Field("DamageRollCount", DamageRollCount);
    a.Field("DamageRoll", DamageRoll);
    a.Field("DamageRollBonus", DamageRollBonus);
    a.Field("Armor", Armor);
    a.Field("OverrideMagicArmor", OverrideMagicArmor);
    a.Field("MaxHealth", MaxHealth);
    a.Field("InitiativeBonus", InitiativeBonus);
    a.Field("DamagesReduction", DamagesReduction);
    a.Field("ListPowerTags", ListPowerTags);
    a.Field("ListPowerAffinities", ListPowerAffinities);
    a.Field("ListMinions", ListMinions);
}

std::shared_ptr<GuildNpc> GuildMonsterMetadata::GetAsCharacter() const {
    auto monster = std::make_shared<GuildNpc>();
    monster->Attack = Attack;
    monster->Defense = Armor;
    monster->DamageRollDie = DamageRoll;
    monster->DamageRollCount = DamageRollCount;
    monster->DamageRollBonus = DamageRollBonus;
    // The 0 that stands for no separate magic armour is passed on unchanged, not replaced by Armor
    // here.
    monster->MagicArmor = OverrideMagicArmor;
    monster->Health = MaxHealth;
    monster->MaxHealth = MaxHealth;
    monster->Name = Name;
    monster->MonsterMetadataId = Id;
    monster->InitiativeBonus = InitiativeBonus;
    monster->AttacksPerRound = AttacksPerRound;
    monster->DamagesReduction = DamagesReduction;
    monster->ListPowerAffinities = ListPowerAffinities;
    return monster;
}

std::shared_ptr<GuildMonsterMetadata> GuildMonsterMetadata::CreateCopy() const {
    auto copy = Platform::DeepClone(*this);
    // The clone arrives with the source's id; without a new one, two kinds would answer to the
    // same id.
    copy->Id = VexoEngine20::RandomExtension::GenerateShortId();
    copy->Name = Name + " Copy";
    copy->Sprite.clear();
    return copy;
}

void GuildMonsterMetadata::AppendToMonsterIds(std::vector<std::string>& stepMonsterIds) const {
    // Only a kind added to an empty step brings its minions, and their own minions are not
    // followed. A kind B with minions M, M turns an empty step into M, M, B; appending B again
    // gives M, M, B, B.
    if (stepMonsterIds.empty()) stepMonsterIds.insert(stepMonsterIds.end(), ListMinions.begin(), ListMinions.end());
    stepMonsterIds.push_back(Id);
}

} // namespace Guild
