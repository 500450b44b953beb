#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/economics/InventoryItemDefinition.h"
#include "engine/features/economics/Wallet.h"

namespace VexoEngine20 {

// The saga items' shop and the user's wallet. The wallet is saved whole under PREFS_WALLET
// outside the game saves (one wallet for all of them) and lives for the process once loaded.
// A purchase or a use changes a copy, saves it, and only then replaces the cached wallet: a
// save that fails leaves the wallet as it was.
class EconomicsEngine {
public:
    static constexpr const char PREFS_WALLET[] = "PREFS_WALLET";

    static EconomicsEngine& GetInstance();
    EconomicsEngine(const EconomicsEngine&) = delete;
    EconomicsEngine& operator=(const EconomicsEngine&) = delete;

    // The definitions, read from InventoryItemDefinitions::RESOURCE_PATH on first use (a broken
    // asset throws, naming the file). Tests may set their own.
    const InventoryItemDefinitions& Items();
    void InitItems(std::shared_ptr<const InventoryItemDefinitions> items) { this->items = std::move(items); }

    // The cache, else the saved wallet, else a new empty one (unsaved). A file that cannot be
    // read is kept aside and gives the empty wallet.
    Wallet& GetWallet();
    void SaveWallet();

    int64_t GetCurrencyAmount(const std::string& id) { return GetWallet().GetCurrencyAmount(id); }
    int32_t GetItemsCount(const std::string& id) { return GetWallet().GetItemsCount(id); }
    // Change the wallet without saving.
    void AddCurrency(const std::string& id, int64_t bonus) { GetWallet().AddCurrency(id, bonus); }
    void AddItemToWallet(const std::string& id) { GetWallet().AddItem(id); }

    // False for an unknown item, no price in that currency, too small a balance, or a
    // non-stackable item already held; else pays, stores a storable item, saves and is true.
    bool PurchaseItem(const std::string& itemDefinitionId, const std::string& currencyId);
    // Takes one out and saves; false, nothing saved, when none is held.
    bool UseItem(const std::string& id);
    std::vector<std::shared_ptr<InventoryItemDefinition>> GetShopItemsForTag(const std::string& tag);
    std::shared_ptr<InventoryItemDefinition> GetItemById(const std::string& itemId) { return Items().GetItemById(itemId); }

    void ResetForTests() {
        items.reset();
        currentWallet.reset();
    }

private:
    EconomicsEngine() = default;
    void Commit(std::shared_ptr<Wallet> changed);

    std::shared_ptr<const InventoryItemDefinitions> items;
    std::shared_ptr<Wallet> currentWallet;
};

} // namespace VexoEngine20
