#pragma once
// The avatar the guild benchmarks play with: a class's new avatar (GuildCharacter::FromClass)
// taken to a level, wearing its class's starting gear, its first power selected.
#include <memory>
#include <stdexcept>
#include <string>

#include "guild/characters/GuildCharacter.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/items/InventoryItem.h"
#include "guild/powers/GuildPowersTree.h"

namespace VexoBench {

inline std::shared_ptr<Guild::GuildCharacter> GearedAvatar(const Guild::GuildConfiguration& c, const std::string& classId,
                                                           int level, std::string name) {
    const auto& data = c.GetGameMasterData();
    auto k = data.GetClassById(classId);
    if (!k) throw std::runtime_error("no class " + classId);
    auto a = Guild::GuildCharacter::FromClass(*k, std::move(name));
    a->JumpToLevel(data, *k, level);
    for (const auto& id : k->ListStartingItemIds) {
        if (c.GetWeaponById(id)) a->EquipWeapon(std::make_shared<Guild::InventoryItem>(id));
        if (c.GetArmorById(id)) a->EquipArmor(std::make_shared<Guild::InventoryItem>(id));
    }
    if (k->MainPowersTree) a->SelectedPowerId = k->MainPowersTree->GetStartingPowerId();
    return a;
}

} // namespace VexoBench
