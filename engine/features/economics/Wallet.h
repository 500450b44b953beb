#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The user's currency balances and item counts. Balances stay within 0..INT64_MAX and counts
// within 0..INT32_MAX: a change beyond either end stops at it.
class Wallet : public Platform::Record {
    VEXO_RECORD(Wallet)
public:
    Platform::OrderedMap<std::string, int64_t> MapCurrencyIdAndMoney;
    Platform::OrderedMap<std::string, int32_t> MapItemIdAndCount;

    void Visit(Platform::Archive& a) override;

    int64_t GetCurrencyAmount(const std::string& id) const;
    void AddCurrency(const std::string& id, int64_t bonus);
    int32_t GetItemsCount(const std::string& id) const;
    void AddItem(const std::string& id);
    // False, and nothing changes, when none is held; an entry at 0 stays.
    bool RemoveItem(const std::string& id);
};

} // namespace VexoEngine20
