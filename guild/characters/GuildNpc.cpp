/*
 * Computes a combatant's statistics and applies what changes them: damage, healing, items, rewards
 * and round effects. Attack, defense and initiative combine base stats with the gear found through
 * the configuration, and the first two also add the temporary bonuses. Damage and healing both
 * pass through ChangeHealth, which holds the limits on Health. Sums are made in 64 bits and
 * saturated on return, so extreme values clamp instead of wrapping.
 */
#include "guild/characters/GuildNpc.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/config/GuildReward.h"
#include "guild/items/ArmorMetadata.h"
#include "guild/items/WeaponMetadata.h"
#include "guild/powers/GuildPower.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::RandomExtension;

void GuildNpc::Visit(Platform::Archive& a) {
    Npc::Visit(a);
    a.Field("Attack", Attack);
    a.Field("Defense", Defense);
    a.Field("Magic", Magic);
    a.Field("DamageRollCount", DamageRollCount);
    a.Field("DamageRollDie", DamageRollDie);
    a.Field("DamageRollBonus", DamageRollBonus);
    a.Field("AttacksPerRound", AttacksPerRound);
    a.Field("Health", Health);
    a.Field("MaxHealth", MaxHealth);
    a.Field("MonsterMetadataId", MonsterMetadataId);
    a.Field("InitiativeBonus", InitiativeBonus);
    a.Field("DamagesReduction", DamagesReduction);
    a.Field("ListPowerAffinities", ListPowerAffinities);
    a.Field("MagicArmor", MagicArmor);
    a.Field("PortraitSpriteIndex", PortraitSpriteIndex);
    a.Field("FirstHandItem", FirstHandItem);
    a.Field("SecondHandItem", SecondHandItem);
    a.Field("ArmorItem", ArmorItem);
    a.Field("ListOwnedItems", ListOwnedItems);
    a.Field("ListPowers", ListPowers);
    a.Field("SelectedPowerId", SelectedPowerId);
    a.Field("ListTemporaryBonus", ListTemporaryBonus);
}

bool GuildNpc::CanUseItem(const InventoryItemMetadata&) const {
    return true;
}

// Avatars override this with their level. With the base value of 1, powers that multiply by level
// keep the number they rolled.
int32_t GuildNpc::GetPowerLevel() const {
    return 1;
}

// The result is capped at MaxHealth, then floored at zero: at 8 of 10 health, a delta of 5 gives
// 10 and a delta of -20 gives 0.
void GuildNpc::ChangeHealth(int32_t delta) {
    int64_t health = std::min<int64_t>(int64_t{Health} + delta, MaxHealth);
    Health = Platform::SaturateToInt32(std::max<int64_t>(0, health));
}

void GuildNpc::TakeDamages(int32_t damages) {
    // The reduction applies to each call, so several small hits lose more to it than one large
    // hit. Against a reduction of 3, 7 damage costs 4 health and 2 damage costs none; the floor
    // keeps the remainder from healing.
    int64_t taken = std::max<int64_t>(int64_t{damages} - DamagesReduction, 0);
    ChangeHealth(Platform::SaturateToInt32(-taken));
}

int32_t GuildNpc::ModifyDamagesWithPowerAffinities(const GuildPower& power, int32_t damages) const {
    return ModifyDamagesWithPowerAffinities(power.ListTags, damages);
}

// Each tag adjusts the running amount in turn: 12 damage against a resistance of 5 and a weakness
// of 3 leaves 10. The floor at zero comes after the last tag, so the sum may dip below zero on the
// way.
int32_t GuildNpc::ModifyDamagesWithPowerAffinities(const std::vector<PowerTag>& tags, int32_t damages) const {
    int64_t running = damages;
    for (PowerTag tag : tags) {
        // The first affinity listed for a tag is the one that counts; a second for the same tag is
        // not reached.
        auto it = std::find_if(ListPowerAffinities.begin(), ListPowerAffinities.end(),
                               [tag](const auto& af) { return af && af->PowerTag == tag; });
        if (it == ListPowerAffinities.end())
            continue;
        switch ((*it)->Type) {
        case GuildPowerAffinity::AffinityType::Resistance:
            running -= (*it)->AffinityValue;
            break;
        case GuildPowerAffinity::AffinityType::Weakness:
            running += (*it)->AffinityValue;
            break;
        case GuildPowerAffinity::AffinityType::Immunity:
            // Overrides what earlier tags gave. Later tags still run, but a weakness would have to
            // add more than 10000 to bring the amount back above zero.
            running = -10000;
            break;
        }
    }
    return Platform::SaturateToInt32(std::max<int64_t>(0, running));
}

// The attack total never reads armour, so that half of the gear stays null.
int32_t GuildNpc::GetTotalAttack() const { return GetTotalAttack(Gear{GetWeaponMetadata(), nullptr}); }

int32_t GuildNpc::GetTotalAttack(const Gear& gear) const {
    int64_t attack = Attack;
    if (const auto& weapon = gear.Weapon)
        attack += weapon->AttackBonus;
    // The weapon's bonus does not help Magic: Attack 4 with a +2 weapon against Magic 7 gives 7.
    // Temporary bonuses are then added to whichever won.
    int64_t total = std::max<int64_t>(attack, Magic);
    for (const auto& b : ListTemporaryBonus)
        if (b)
            total += b->AttackBonus;
    return Platform::SaturateToInt32(total);
}

int32_t GuildNpc::GetTotalDefense(bool isMagic) const {
    return GetTotalDefense(isMagic, Gear{nullptr, GetArmorMetadata()});
}

int32_t GuildNpc::GetTotalDefense(bool isMagic, const Gear& gear) const {
    // MagicArmor replaces Defense against magic instead of adding to it, and a value of zero falls
    // back to Defense. Worn armour and temporary bonuses count in both cases.
    int64_t total = isMagic && MagicArmor > 0 ? MagicArmor : Defense;
    if (const auto& armor = gear.Armor)
        total += armor->DefenseBonus;
    for (const auto& b : ListTemporaryBonus)
        if (b)
            total += b->ArmorBonus;
    return Platform::SaturateToInt32(total);
}

int32_t GuildNpc::GetExtraDamagesBonus() const {
    int64_t total = 0;
    for (const auto& b : ListTemporaryBonus)
        if (b)
            total += b->DamagesBonus;
    return Platform::SaturateToInt32(total);
}

// The result can be negative: a roll of 2 with an armour malus of 4 and no bonus gives -2.
int32_t GuildNpc::DoInitiativeRoll(const Gear& gear) const {
    int64_t roll = RandomExtension::RollD10();
    if (const auto& armor = gear.Armor)
        roll -= armor->InitiativeMalus;
    if (const auto& weapon = gear.Weapon)
        roll += weapon->InitiativeBonus;
    return Platform::SaturateToInt32(roll + InitiativeBonus);
}

GuildNpc::Gear GuildNpc::GetGear() const { return GetGear(GuildConfiguration::Current().get()); }

// Both kinds come from the same configuration, and either stays null when its slot is empty.
GuildNpc::Gear GuildNpc::GetGear(const GuildConfiguration* configuration) const {
    Gear gear;
    if (!configuration)
        return gear;
    if (FirstHandItem)
        gear.Weapon = configuration->GetWeaponById(FirstHandItem->MetadataId());
    if (ArmorItem)
        gear.Armor = configuration->GetArmorById(ArmorItem->MetadataId());
    return gear;
}

std::shared_ptr<const WeaponMetadata> GuildNpc::GetWeaponMetadata() const {
    if (!FirstHandItem)
        return nullptr;
    auto config = GuildConfiguration::Current();
    return config ? config->GetWeaponById(FirstHandItem->MetadataId()) : nullptr;
}

std::shared_ptr<const ArmorMetadata> GuildNpc::GetArmorMetadata() const {
    if (!ArmorItem)
        return nullptr;
    auto config = GuildConfiguration::Current();
    return config ? config->GetArmorById(ArmorItem->MetadataId()) : nullptr;
}

// Compares item ids, not kinds, so another item of the same kind stays. Equipped slots are not
// searched.
void GuildNpc::RemoveItem(const InventoryItem& item) {
    auto it = std::find_if(ListOwnedItems.begin(), ListOwnedItems.end(),
                           [&item](const auto& owned) { return owned && owned->ItemId() == item.ItemId(); });
    if (it != ListOwnedItems.end())
        ListOwnedItems.erase(it);
}

// Anything not equipped by a computer-run combatant goes to the owned list, including gear it
// cannot use. forceEquip skips the comparison with the worn item but not the CanUseItem test.
void GuildNpc::AcquireItem(const InventoryItemMetadata& item, bool isAiNpc, bool forceEquip) {
    auto acquired = std::make_shared<InventoryItem>(item.Id);
    const bool isWeapon = dynamic_cast<const WeaponMetadata*>(&item) != nullptr;
    const bool isArmor = !isWeapon && dynamic_cast<const ArmorMetadata*>(&item) != nullptr;
    // A computer-run combatant wears the better item and lets the weaker one go.
    if (isAiNpc && (isWeapon || isArmor) && CanUseItem(item)) {
        // Leaving here discards the new item: it does not reach the owned list either.
        if (!forceEquip && !IsUpgrade(item))
            return;
        (isWeapon ? FirstHandItem : ArmorItem) = std::move(acquired);
        return;
    }
    ListOwnedItems.push_back(std::move(acquired));
}

// An equipped item whose kind is not configured resolves to null and so counts as an empty slot.
// Equal power levels are no upgrade, and the worn item stays.
bool GuildNpc::IsUpgrade(const InventoryItemMetadata& item) const {
    std::shared_ptr<const InventoryItemMetadata> equipped;
    if (dynamic_cast<const WeaponMetadata*>(&item))
        equipped = GetWeaponMetadata();
    else if (dynamic_cast<const ArmorMetadata*>(&item))
        equipped = GetArmorMetadata();
    else
        return false;
    return CanUseItem(item) && (!equipped || equipped->GetPowerLevel() < item.GetPowerLevel());
}

void GuildNpc::ReceiveReward(const GuildReward& reward) {
    switch (reward.Type) {
    case RewardType::Gold:
        AddGold(reward.GoldReward);
        break;
    case RewardType::Xp:
        // Experience exists only on the derived avatar class, hence the cast; other combatants
        // just leave a log line.
        if (auto* character = dynamic_cast<GuildCharacter*>(this)) {
            if (auto config = GuildConfiguration::Current())
                config->AddXpToCharacter(*character, reward.XpReward);
            else
                VexoEngine20::Logger::LogWarning("No guild configuration: experience reward ignored");
        } else {
            VexoEngine20::Logger::Log("Non-Character NPCs received reward of type XP");
        }
        break;
    case RewardType::Damages:
        // Passes through TakeDamages, so DamagesReduction also lowers damage that comes as a
        // reward.
        TakeDamages(RandomExtension::NextInt(reward.MinDamages, reward.MaxDamages));
        break;
    case RewardType::Heal:
        ChangeHealth(RandomExtension::NextInt(reward.MinHeal, reward.MaxHeal));
        break;
    case RewardType::Item:
    case RewardType::ItemDrop:
        break; // paid by the quest engine
    }
}

void GuildNpc::OnRoundStarted() {
    for (const auto& bonus : ListTemporaryBonus) {
        if (!bonus)
            continue;
        // The effect is applied before the bonus is told of the round, so a bonus that expires now
        // still acts one last time. If both values are set, only the damage is applied.
        if (bonus->OnGoingDamages > 0)
            TakeDamages(bonus->OnGoingDamages);
        else if (bonus->HpBonus > 0)
            ChangeHealth(bonus->HpBonus);
        bonus->OnRoundStarted();
    }
    // Expired bonuses go after the loop, because erasing inside it would invalidate its iterators.
    std::erase_if(ListTemporaryBonus, [](const auto& b) { return !b || b->IsDead(); });
}

} // namespace Guild
