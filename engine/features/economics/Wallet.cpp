/*
 * Stores balances and counts by id and limits each change as it is written. Reading an unknown id
 * gives 0 without adding an entry.
 */
#include "engine/features/economics/Wallet.h"

#include <limits>

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void Wallet::Visit(Platform::Archive& a) {
    a.Field("MapCurrencyIdAndMoney", MapCurrencyIdAndMoney);
    a.Field("MapItemIdAndCount", MapItemIdAndCount);
}

int64_t Wallet::GetCurrencyAmount(const std::string& id) const {
    const auto* v = MapCurrencyIdAndMoney.find(id);
    return v ? *v : 0;
}

void Wallet::AddCurrency(const std::string& id, int64_t bonus) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t balance = GetCurrencyAmount(id);
    int64_t next = 0;
    // A sum that doesn't fit takes the limit on the bonus's side. One that fits but is negative is
    // raised to 0 below: balance 5 with bonus -8 gives -3, stored as 0.
    if (__builtin_add_overflow(balance, bonus, &next)) next = bonus > 0 ? max : 0;
    MapCurrencyIdAndMoney[id] = next < 0 ? 0 : next;
}

int32_t Wallet::GetItemsCount(const std::string& id) const {
    const auto* v = MapItemIdAndCount.find(id);
    return v ? *v : 0;
}

void Wallet::AddItem(const std::string& id) {
    auto& count = MapItemIdAndCount[id];
    // At the maximum the count stays put, as incrementing would overflow.
    if (count < std::numeric_limits<int32_t>::max()) ++count;
}

bool Wallet::RemoveItem(const std::string& id) {
    auto* count = MapItemIdAndCount.find(id);
    if (!count || *count <= 0) return false;
    --*count;
    return true;
}

} // namespace VexoEngine20
