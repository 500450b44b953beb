/*
 * Sells authored items against one cached wallet, with definitions and wallet each loaded on first
 * use. Purchases and uses check the cache, then edit a clone that Commit stores and swaps in.
 * Direct additions touch the cache itself, so they reach storage only through SaveWallet or the
 * next successful Commit, whose clone includes them.
 */
#include "engine/features/economics/EconomicsEngine.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/SavedState.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {
namespace {

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("EconomicsEngine: no saver in the data container");
    return *saver;
}

} // namespace

EconomicsEngine& EconomicsEngine::GetInstance() {
    static EconomicsEngine instance;
    return instance;
}

const InventoryItemDefinitions& EconomicsEngine::Items() {
    if (!items) items = InventoryItemDefinitions::Load();
    return *items;
}

Wallet& EconomicsEngine::GetWallet() {
    if (!currentWallet) {
        currentWallet = LoadSavedState<std::shared_ptr<Wallet>>(Saver(), PREFS_WALLET, false);
        if (!currentWallet) currentWallet = std::make_shared<Wallet>();
    }
    return *currentWallet;
}

void EconomicsEngine::SaveWallet() { Saver().Save(PREFS_WALLET, currentWallet ? currentWallet : std::make_shared<Wallet>(), false); }

// The swap drops the engine's hold on the old wallet, so a reference taken from GetWallet earlier
// must be fetched again afterwards.
void EconomicsEngine::Commit(std::shared_ptr<Wallet> changed) {
    Saver().Save(PREFS_WALLET, changed, false);
    currentWallet = std::move(changed);
}

bool EconomicsEngine::PurchaseItem(const std::string& itemDefinitionId, const std::string& currencyId) {
    const auto item = Items().GetItemById(itemDefinitionId);
    if (!item) return false;
    const int64_t price = item->GetPriceByCurrency(currencyId);
    // Covers NO_PRICE (-1) and any negative authored price, which would credit the buyer below: -5
    // would add 5. A price of 0 passes.
    if (price < 0) return false;
    const Wallet& wallet = GetWallet();
    if (wallet.GetCurrencyAmount(currencyId) < price) return false;
    // An item that isn't storable gains no count from buying, so this doesn't stop repeat
    // purchases of it.
    if (wallet.GetItemsCount(itemDefinitionId) > 0 && !item->IsStackable) return false;
    auto changed = Platform::DeepClone(wallet);
    changed->AddCurrency(currencyId, -price);
    if (item->IsStorable) changed->AddItem(itemDefinitionId);
    Commit(std::move(changed));
    return true;
}

bool EconomicsEngine::UseItem(const std::string& id) {
    if (GetWallet().GetItemsCount(id) <= 0) return false;
    auto changed = Platform::DeepClone(GetWallet());
    changed->RemoveItem(id);
    Commit(std::move(changed));
    return true;
}

std::vector<std::shared_ptr<InventoryItemDefinition>> EconomicsEngine::GetShopItemsForTag(const std::string& tag) {
    auto list = Items().GetItemsByTag(tag);
    std::erase_if(list, [](const auto& item) { return !item->CanBeSold; });
    return list;
}

} // namespace VexoEngine20
