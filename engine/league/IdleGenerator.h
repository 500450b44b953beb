#pragma once
#include <cstdint>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// An idle revenue generator of a catalogue: what the next one costs (the initial cost grown by
// the coefficient for each one owned) and what each owned one earns.
class IdleGenerator : public Platform::Record {
    VEXO_RECORD(IdleGenerator)
public:
    int32_t Id = 0;
    int32_t revenueType = 0;
    int32_t initialCost = 0;
    double initialRevenue = 0;
    double coefficient = 1;
    int32_t maxLevel = 10;
    // Scratch: the number owned by the team being computed.
    int32_t Count = 0;

    double getRevenuePerClick() const { return GetRevenuePerClick(*this, Count); }
    static double GetRevenuePerClick(const IdleGenerator& generator, int32_t count);
    // coefficient ^ count × initialCost; not bounded (a large count may give infinity).
    static double GetNextLevelPrice(const IdleGenerator& generator, int32_t count);
    // The next one's price at Count, truncated (saturated) to an int.
    int32_t getNextLevelPrice() const;
    void increaseCount() { ++Count; }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
