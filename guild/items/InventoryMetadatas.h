#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "guild/config/CatalogueIndex.h"
#include "guild/items/ArmorMetadata.h"
#include "guild/items/WeaponMetadata.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The item catalogue and the merchant's rules. Lookups run over armours first, then weapons.
class InventoryMetadatas : public Platform::Record {
    VEXO_RECORD(InventoryMetadatas)
    using ItemPtr = std::shared_ptr<const InventoryItemMetadata>;

    std::vector<std::shared_ptr<ArmorMetadata>> ListArmors;
    std::vector<std::shared_ptr<WeaponMetadata>> ListWeapons;
    int32_t ProbabilityToHaveRareObjectsInShop = 0;
    float SellPricingFactor = 0.5f;

    void Visit(Platform::Archive& a) override;

    std::shared_ptr<const ArmorMetadata> GetArmorById(const std::string& id) const;
    std::shared_ptr<const WeaponMetadata> GetWeaponById(const std::string& id) const;
    // Built on the first call and kept: the lists must not change afterwards.
    const std::vector<ItemPtr>& GetAllInventory() const;
    ItemPtr GetItemById(const std::string& metadataId) const;
    // A negative maxPrice means no price limit.
    std::vector<ItemPtr> FindItemsWithMinimumRarityAndPrice(ItemRarity minRarity, int32_t maxPrice) const;
    std::vector<ItemPtr> FindItemsWithExactRarityAndPrice(ItemRarity rarity, int32_t maxPrice) const;
    std::vector<ItemPtr> FindItemsWithExactRarityAndTags(ItemRarity rarity,
                                                         const std::vector<ItemTags>& listTags) const;

    // A fresh stock each call: up to 10 cheap kinds, plus one Rare or Epic in front when the
    // chance roll allows (always on the merchant's special week day).
    std::vector<ItemPtr> GetMerchantInventory(bool isQuovDay) const;
    template <class Season>
    std::vector<ItemPtr> GetMerchantInventoryForLevel(const Season& season, int /*characterLevel*/) const {
        return GetMerchantInventory(season.IsQuovDay());
    }

    // What a member gets for selling an item of this kind; never negative.
    int32_t GetSellPrice(const InventoryItemMetadata& item) const;

private:
    // Run-time cache; not authored, not saved. A copy starts without one.
    struct Cache {
        std::mutex mutex;
        bool built = false;
        std::vector<ItemPtr> items;
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            std::lock_guard lock(mutex);
            built = false;
            items.clear();
            return *this;
        }
    };
    mutable Cache listCacheAllItems;
    CatalogueIndex<ArmorMetadata> armorIndex;
    CatalogueIndex<WeaponMetadata> weaponIndex;
    CatalogueIndex<const InventoryItemMetadata> itemIndex;
};

} // namespace Guild
