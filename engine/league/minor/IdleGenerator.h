#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// An idle revenue generator of the minor team's catalogue; the first entry of each revenue type is
// the one used. Count is scratch: how many the team being computed owns.
class IdleGenerator : public Platform::Record {
    VEXO_RECORD(IdleGenerator)
public:
    int32_t Id = 0;
    int32_t revenueType = 0;
    int32_t initialCost = 0;
    double initialRevenue = 0;
    double coefficient = 0;
    int32_t maxLevel = 10;
    int32_t Count = 0;

    IdleGenerator() = default;

    double getRevenuePerClick() const { return initialRevenue * Count; }
    static double GetRevenuePerClick(const IdleGenerator& generator, int32_t count) { return generator.initialRevenue * count; }
    int32_t getNextLevelPrice() const;
    static double GetNextLevelPrice(const IdleGenerator& generator, int32_t count);
    void increaseCount() { ++Count; }

    void Visit(Platform::Archive& a) override;
};

// The generator catalogue, read once from "Data/generators".
class IdleGeneratorsData : public Platform::Record {
    VEXO_RECORD(IdleGeneratorsData)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/generators";

    std::vector<std::shared_ptr<IdleGenerator>> listGenerators;

    // The first generator of that revenue type, or none.
    std::shared_ptr<IdleGenerator> getGeneratorByRevenueType(int32_t revenueType) const;

    // One generator of each of the three revenue types, costs and levels sound.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
