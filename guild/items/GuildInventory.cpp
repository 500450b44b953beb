/*
 * Moves items and gold between the guild's shared inventory, its treasury and a member's avatar.
 * Each action makes all its checks before its first change, so a refusal leaves team and avatar as
 * they were. Equip, Give and Sell work on an item the team holds and find its kind through the
 * current configuration.
 */
#include "guild/items/GuildInventory.h"

#include <algorithm>

#include "guild/characters/GuildCharacter.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/items/ArmorMetadata.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/items/WeaponMetadata.h"
#include "guild/season/GuildTeam.h"

namespace Guild {
namespace {

// Compares addresses, not ids: a copy of an owned item does not count as held.
bool Holds(const GuildTeam& team, const InventoryItem& item) {
    const auto& list = team.ListInventoryItems;
    return std::any_of(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == &item; });
}

// Null without a current configuration, which the callers treat as a refusal.
std::shared_ptr<const InventoryItemMetadata> KindOf(const InventoryItem& item) {
    auto config = GuildConfiguration::Current();
    return config ? config->GetItemMetadataById(item.MetadataId()) : nullptr;
}

} // namespace

bool GuildInventory::Buy(GuildTeam& team, const InventoryItemMetadata& kind, int32_t price) {
    price = std::max(price, 0); // prices are never negative; a negative one must not pay the guild
    // A treasury equal to the price is enough.
    if (team.Gold < price) return false;
    team.SpendGold(price);
    team.AcquireNewItem(kind.Id);
    return true;
}

bool GuildInventory::Equip(GuildTeam& team, GuildCharacter& avatar, const std::shared_ptr<InventoryItem>& item) {
    if (!item || !Holds(team, *item)) return false;
    auto kind = KindOf(*item);
    if (!kind || !avatar.CanUseItem(*kind)) return false;
    // The class of the kind picks the slot, not its MainTag.
    std::shared_ptr<InventoryItem>* slot = nullptr;
    if (dynamic_cast<const WeaponMetadata*>(kind.get())) slot = &avatar.FirstHandItem;
    else if (dynamic_cast<const ArmorMetadata*>(kind.get())) slot = &avatar.ArmorItem;
    else return false;
    auto keep = item; // the caller's pointer may be the inventory's own entry
    // The worn item goes back before the slot is overwritten, or the avatar's reference to it
    // would be gone.
    team.AcquireNewItem(*slot);
    *slot = keep;
    team.RemoveItemFromInventory(*keep);
    return true;
}

bool GuildInventory::Give(GuildTeam& team, GuildCharacter& avatar, const InventoryItem& item) {
    if (!Holds(team, item)) return false;
    auto kind = KindOf(item);
    if (!kind) return false;
    avatar.AcquireItem(*kind, true, false);
    team.RemoveItemFromInventory(item);
    return true;
}

std::optional<int32_t> GuildInventory::Sell(GuildTeam& team, const InventoryItem& item) {
    if (!Holds(team, item)) return std::nullopt;
    auto config = GuildConfiguration::Current();
    auto kind = KindOf(item);
    const auto* catalogue = config ? config->GetGameMasterData().InventoryMetadatas.get() : nullptr;
    if (!kind || !catalogue) return std::nullopt;
    const int32_t price = catalogue->GetSellPrice(*kind);
    // The inventory may hold the last reference, so `item` must not be read after this.
    team.RemoveItemFromInventory(item);
    team.AddGold(price);
    return price;
}

} // namespace Guild
