#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// An in-game currency (authored).
class Currency : public Platform::Record {
    VEXO_RECORD(Currency)
public:
    std::string Id;
    std::string Name;
    // Picture path.
    std::string Icon;
    std::string Description;

    void Visit(Platform::Archive& a) override;
};

// An item of the shop (authored), priced in one or more currencies.
class InventoryItemDefinition : public Platform::Record {
    VEXO_RECORD(InventoryItemDefinition)
public:
    static constexpr int64_t NO_PRICE = -1;

    std::string Id;
    std::string Name;
    // Name is a string-table key rather than a text.
    bool IsNameResKey = true;
    std::string Icon;
    std::string Description;
    // The shop shelves that list the item.
    std::vector<std::string> ListTags;
    // A bought item goes into the wallet; otherwise buying only spends.
    bool IsStorable = true;
    bool IsStackable = true;
    bool CanBeSold = true;
    // Parallel lists: the price in the currency at the same index.
    std::vector<std::shared_ptr<Currency>> ListPriceCurrencies;
    std::vector<int64_t> ListPrices;

    void Visit(Platform::Archive& a) override;

    // NO_PRICE when the item has no price in that currency.
    int64_t GetPriceByCurrency(const std::string& currencyId) const;
};

class InventoryItemDefinitions : public Platform::Record {
    VEXO_RECORD(InventoryItemDefinitions)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Economics/SagaItems";

    std::vector<std::shared_ptr<InventoryItemDefinition>> ListItems;

    void Visit(Platform::Archive& a) override;
    static std::shared_ptr<InventoryItemDefinitions> Load(std::string_view resourcePath = RESOURCE_PATH);
    void Validate(ValidationReport& report, std::string_view asset) const;

    std::shared_ptr<InventoryItemDefinition> GetItemById(const std::string& id) const;
    std::vector<std::shared_ptr<InventoryItemDefinition>> GetItemsByTag(const std::string& tag) const;
};

} // namespace VexoEngine20
