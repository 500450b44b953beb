/*
 * Holds the authored shop items and answers lookups by id, tag and currency. Lookups scan the
 * lists in authored order and step over null entries, so they still work on data that Validate
 * would report. They hand out shared pointers to the loaded items, not copies, so a change made
 * through a result changes the definition for every later lookup.
 */
#include "engine/features/economics/InventoryItemDefinition.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void Currency::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("Description", Description);
}

void InventoryItemDefinition::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("IsNameResKey", IsNameResKey);
    a.Field("Icon", Icon);
    a.Field("Description", Description);
    a.Field("ListTags", ListTags);
    a.Field("IsStorable", IsStorable);
    a.Field("IsStackable", IsStackable);
    a.Field("CanBeSold", CanBeSold);
    a.Field("ListPriceCurrencies", ListPriceCurrencies);
    a.Field("ListPrices", ListPrices);
}

int64_t InventoryItemDefinition::GetPriceByCurrency(const std::string& currencyId) const {
    // The first entry with the currency decides, even if a later one repeats it. With currencies A
    // and B but the single price 50, A gives 50, while B sits at index 1, past the end of the
    // prices, and gives NO_PRICE.
    for (size_t i = 0; i < ListPriceCurrencies.size(); ++i) {
        if (!ListPriceCurrencies[i] || ListPriceCurrencies[i]->Id != currencyId) continue;
        // A currency without its price (the lists out of step) is no price.
        return i < ListPrices.size() ? ListPrices[i] : NO_PRICE;
    }
    return NO_PRICE;
}

void InventoryItemDefinitions::Visit(Platform::Archive& a) { a.Field("ListItems", ListItems); }

std::shared_ptr<InventoryItemDefinitions> InventoryItemDefinitions::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<InventoryItemDefinitions>(resourcePath);
}

// Reports problems through the checker and keeps going, so one pass can cover the whole list. A
// null item is skipped because the later checks read its fields.
void InventoryItemDefinitions::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListItems.size(); ++i) {
        const auto& item = ListItems[i];
        const std::string at = AssetCheck::At("ListItems", i);
        if (!c.NotNull(item, at)) continue;
        c.Id(item->Id, ids, at + ".Id", "item id");
        c.Require(item->ListPriceCurrencies.size() == item->ListPrices.size(), at + ".ListPrices",
                  "must pair with ListPriceCurrencies");
        // Created anew for each item, unlike the id set above: two items may share a currency, but
        // one item should list it once.
        std::unordered_set<std::string> currencies;
        for (size_t j = 0; j < item->ListPriceCurrencies.size(); ++j) {
            const auto& currency = item->ListPriceCurrencies[j];
            const std::string cat = at + "." + AssetCheck::At("ListPriceCurrencies", j);
            if (c.NotNull(currency, cat)) c.Id(currency->Id, currencies, cat + ".Id", "currency of the item");
        }
        // Runs over the prices' own length, since the two lists may differ in size and surplus
        // prices need checking too.
        for (size_t j = 0; j < item->ListPrices.size(); ++j) c.NotNegative(item->ListPrices[j], at + "." + AssetCheck::At("ListPrices", j));
    }
}

std::shared_ptr<InventoryItemDefinition> InventoryItemDefinitions::GetItemById(const std::string& id) const {
    for (const auto& item : ListItems)
        if (item && item->Id == id) return item;
    return nullptr;
}

// Tags match whole and case-sensitively. The result keeps list order and is empty when nothing
// carries the tag.
std::vector<std::shared_ptr<InventoryItemDefinition>> InventoryItemDefinitions::GetItemsByTag(const std::string& tag) const {
    std::vector<std::shared_ptr<InventoryItemDefinition>> out;
    for (const auto& item : ListItems)
        if (item && std::find(item->ListTags.begin(), item->ListTags.end(), tag) != item->ListTags.end()) out.push_back(item);
    return out;
}

} // namespace VexoEngine20
