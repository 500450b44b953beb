#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/persons/Npc.h"
#include "guild/combat/GuildCombatTemporaryBonus.h"
#include "guild/items/InventoryItem.h"
#include "guild/powers/GuildPowerAffinity.h"
#include "guild/powers/PowerTag.h"

namespace Guild {

class ArmorMetadata;
class GuildConfiguration;
class GuildPower;
class GuildReward;
class InventoryItemMetadata;
class WeaponMetadata;

// A combatant: an avatar or a monster. d20 statistics, a damage roll, health, equipment,
// powers and the temporary bonuses of the current combat.
class GuildNpc : public VexoEngine20::Npc {
    VEXO_RECORD(GuildNpc)
    enum class CheckType : int32_t { Attack = 0, Defense = 1, Magic = 2 };

    int32_t Attack = 0;
    int32_t Defense = 0;
    int32_t Magic = 0;
    int32_t DamageRollCount = 1;
    int32_t DamageRollDie = 0;
    int32_t DamageRollBonus = 0;
    int32_t AttacksPerRound = 1;
    int32_t Health = 1;
    int32_t MaxHealth = 1;
    std::string MonsterMetadataId;
    int32_t InitiativeBonus = 0;
    int32_t DamagesReduction = 0;
    std::vector<std::shared_ptr<GuildPowerAffinity>> ListPowerAffinities;
    int32_t MagicArmor = 0;
    int32_t PortraitSpriteIndex = -1;
    std::shared_ptr<InventoryItem> FirstHandItem;
    std::shared_ptr<InventoryItem> SecondHandItem;
    std::shared_ptr<InventoryItem> ArmorItem;
    std::vector<std::shared_ptr<InventoryItem>> ListOwnedItems;
    std::vector<std::string> ListPowers;
    std::string SelectedPowerId;
    std::vector<std::shared_ptr<GuildCombatTemporaryBonus>> ListTemporaryBonus;

    GuildNpc() = default; // a new person (draws its id, gender and archetype)
    explicit GuildNpc(Platform::LoadTag t) : Npc(t) {}

    void Visit(Platform::Archive& a) override;

    virtual bool CanUseItem(const InventoryItemMetadata& item) const;
    virtual int32_t GetPowerLevel() const;

    bool IsDead() const { return Health <= 0; }
    // The base stat a check of this type is rolled with.
    int32_t GetCheckStat(CheckType type) const {
        return type == CheckType::Defense ? Defense : type == CheckType::Magic ? Magic : Attack;
    }
    void ChangeHealth(int32_t delta);
    void TakeDamages(int32_t damages);
    void FullHeal() { Health = MaxHealth; }
    int32_t ModifyDamagesWithPowerAffinities(const GuildPower& power, int32_t damages) const;
    int32_t ModifyDamagesWithPowerAffinities(const std::vector<PowerTag>& tags, int32_t damages) const;
    // The kinds of the weapon and the armour worn. A fight looks them up once, when it starts
    // (nobody changes equipment in the middle of one), and hands them to the checks below.
    struct Gear {
        std::shared_ptr<const WeaponMetadata> Weapon;
        std::shared_ptr<const ArmorMetadata> Armor;
    };
    Gear GetGear() const;
    // The same from a configuration the caller holds; none finds nothing.
    Gear GetGear(const GuildConfiguration* configuration) const;
    int32_t GetTotalAttack() const;
    int32_t GetTotalAttack(const Gear& gear) const;
    int32_t GetTotalDefense(bool isMagic) const;
    int32_t GetTotalDefense(bool isMagic, const Gear& gear) const;
    int32_t GetExtraDamagesBonus() const;
    int32_t DoInitiativeRoll() const { return DoInitiativeRoll(GetGear()); }
    int32_t DoInitiativeRoll(const Gear& gear) const;
    // None when nothing is equipped or the item's kind is not configured.
    std::shared_ptr<const WeaponMetadata> GetWeaponMetadata() const;
    std::shared_ptr<const ArmorMetadata> GetArmorMetadata() const;
    void EquipWeapon(std::shared_ptr<InventoryItem> item) { FirstHandItem = std::move(item); }
    void EquipArmor(std::shared_ptr<InventoryItem> item) { ArmorItem = std::move(item); }
    void RemoveItem(const InventoryItem& item);
    void AcquireItem(const InventoryItemMetadata& item, bool isAiNpc, bool forceEquip);
    // A weapon or armour this combatant can use whose power level beats the one it wears in that
    // slot (anything beats an empty slot): what a computer-run combatant equips on acquiring it.
    bool IsUpgrade(const InventoryItemMetadata& item) const;
    void ReceiveReward(const GuildReward& reward);
    void AddTemporaryBonus(std::shared_ptr<GuildCombatTemporaryBonus> bonus) {
        ListTemporaryBonus.push_back(std::move(bonus));
    }
    void OnCombatStarted() { ListTemporaryBonus.clear(); }
    void OnRoundStarted();
};

} // namespace Guild
