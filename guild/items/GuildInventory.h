#pragma once
#include <cstdint>
#include <memory>
#include <optional>

namespace Guild {

class GuildCharacter;
class GuildTeam;
class InventoryItem;
class InventoryItemMetadata;

// What the player does with an item of the guild's shared inventory, as the inventory and
// merchant screens do it: buy it, equip it on a member's avatar, give it to a member, or sell it.
// Item kinds resolve through the current configuration; the caller saves the season afterwards.
struct GuildInventory {
    // The guild pays `price` from its treasury and a new item of the kind joins the inventory.
    // False, with nothing changed, when the treasury holds less than the price.
    static bool Buy(GuildTeam& team, const InventoryItemMetadata& kind, int32_t price);
    // A weapon or armour of the inventory that the avatar's class can use is worn, and the item
    // it replaces goes back into the inventory. False, with nothing changed, for any other item.
    static bool Equip(GuildTeam& team, GuildCharacter& avatar, const std::shared_ptr<InventoryItem>& item);
    // The item leaves the inventory for the avatar, which keeps it as a member acting on its own
    // does: a weapon or armour no stronger than the one worn is lost. False, with nothing
    // changed, for an item outside the inventory or of a kind no longer configured.
    static bool Give(GuildTeam& team, GuildCharacter& avatar, const InventoryItem& item);
    // The item leaves the inventory and the guild gains its selling price, which is returned.
    // None, with nothing changed, for an item outside the inventory or of an unknown kind.
    static std::optional<int32_t> Sell(GuildTeam& team, const InventoryItem& item);
};

} // namespace Guild
