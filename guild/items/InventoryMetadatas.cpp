/*
 * Finds item kinds by id, filters them by rarity, price or tag, and draws the merchant's stock.
 * GetAllInventory joins armours and weapons into one list on its first call; the general id
 * lookup, the filters and the merchant all read that list. The armour and weapon lookups search
 * their own lists instead.
 */
#include "guild/items/InventoryMetadatas.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

void InventoryMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListArmors", ListArmors);
    a.Field("ListWeapons", ListWeapons);
    a.Field("ProbabilityToHaveRareObjectsInShop", ProbabilityToHaveRareObjectsInShop);
    a.Field("SellPricingFactor", SellPricingFactor);
}

namespace {
// The extra Rare or Epic item comes on top of this number.
constexpr size_t MERCHANT_STOCK_SIZE = 10;
}

std::shared_ptr<const ArmorMetadata> InventoryMetadatas::GetArmorById(const std::string& id) const {
    return armorIndex.Find(ListArmors, id);
}

std::shared_ptr<const WeaponMetadata> InventoryMetadatas::GetWeaponById(const std::string& id) const {
    return weaponIndex.Find(ListWeapons, id);
}

// The lock covers the check and the build, so two first calls cannot both fill the list. Callers
// then read the returned reference without the lock, so the cache must not be assigned to while
// they do: that clears the list.
const std::vector<InventoryMetadatas::ItemPtr>& InventoryMetadatas::GetAllInventory() const {
    std::lock_guard lock(listCacheAllItems.mutex);
    if (!listCacheAllItems.built) {
        auto& items = listCacheAllItems.items;
        // Null entries are left out here, which lets the filters below dereference every item
        // unchecked.
        for (const auto& a : ListArmors)
            if (a)
                items.push_back(a);
        for (const auto& w : ListWeapons)
            if (w)
                items.push_back(w);
        listCacheAllItems.built = true;
    }
    return listCacheAllItems.items;
}

InventoryMetadatas::ItemPtr InventoryMetadatas::GetItemById(const std::string& metadataId) const {
    return itemIndex.Find(GetAllInventory(), metadataId);
}

namespace {
// The limit is inclusive and compares BasePrice, before any discount: 50 admits an item of 50, and
// -1 admits everything.
bool WithinPrice(const InventoryItemMetadata& item, int32_t maxPrice) {
    return maxPrice < 0 || item.BasePrice <= maxPrice;
}
} // namespace

// Relies on the numeric order of ItemRarity: Rare as minimum also returns Epic and Orvalent.
std::vector<InventoryMetadatas::ItemPtr>
InventoryMetadatas::FindItemsWithMinimumRarityAndPrice(ItemRarity minRarity, int32_t maxPrice) const {
    std::vector<ItemPtr> out;
    for (const auto& item : GetAllInventory())
        if (item->Rarity >= minRarity && WithinPrice(*item, maxPrice))
            out.push_back(item);
    return out;
}

std::vector<InventoryMetadatas::ItemPtr>
InventoryMetadatas::FindItemsWithExactRarityAndPrice(ItemRarity rarity, int32_t maxPrice) const {
    std::vector<ItemPtr> out;
    for (const auto& item : GetAllInventory())
        if (item->Rarity == rarity && WithinPrice(*item, maxPrice))
            out.push_back(item);
    return out;
}

// Only MainTag is compared, ListTags is not read. An empty `listTags` matches nothing.
std::vector<InventoryMetadatas::ItemPtr>
InventoryMetadatas::FindItemsWithExactRarityAndTags(ItemRarity rarity,
                                                    const std::vector<ItemTags>& listTags) const {
    std::vector<ItemPtr> out;
    for (const auto& item : GetAllInventory())
        if (item->Rarity == rarity &&
            std::find(listTags.begin(), listTags.end(), item->MainTag) != listTags.end())
            out.push_back(item);
    return out;
}

// Draws Common and Uncommon kinds first, then perhaps one rarer kind. Orvalent kinds fit neither
// step, so they are never offered.
std::vector<InventoryMetadatas::ItemPtr> InventoryMetadatas::GetMerchantInventory(bool isQuovDay) const {
    std::vector<ItemPtr> sellable;
    for (const auto& item : GetAllInventory())
        if (item->CanBeSoldByMerchant)
            sellable.push_back(item);

    std::vector<ItemPtr> stock;
    for (const auto& item : sellable)
        if (item->Rarity == ItemRarity::Common || item->Rarity == ItemRarity::Uncommon)
            stock.push_back(item);
    std::stable_sort(stock.begin(), stock.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->BasePrice < b->BasePrice; });
    // Up to ten kinds all stay, cheapest first. With 14, the shuffle decides which four drop out,
    // and the ten kept stand in shuffled order.
    if (stock.size() > MERCHANT_STOCK_SIZE) {
        VexoEngine20::ListExtensions::Shuffle(stock);
        stock.resize(MERCHANT_STOCK_SIZE);
    }

    int chance = isQuovDay ? 100 : ProbabilityToHaveRareObjectsInShop;
    // A roll equal to the chance still passes: with chance 20, a 20 goes on to the rare item and a
    // 21 ends here.
    if (VexoEngine20::RandomExtension::RollD100() > chance)
        return stock;

    std::vector<ItemPtr> rares;
    for (const auto& item : sellable)
        if (item->Rarity == ItemRarity::Rare || item->Rarity == ItemRarity::Epic)
            rares.push_back(item);
    // Sampling needs at least one candidate; with none the stock stays as drawn.
    if (!rares.empty())
        stock.insert(stock.begin(), VexoEngine20::ListExtensions::Sample(rares));
    return stock;
}

// Fractions are dropped: factor 0.5 on a base of 25 gives 12.5, so 12 gold.
int32_t InventoryMetadatas::GetSellPrice(const InventoryItemMetadata& item) const {
    return std::max(0, Platform::TruncateToInt(SellPricingFactor * static_cast<float>(item.BasePrice)));
}

} // namespace Guild
