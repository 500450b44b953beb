#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/league/IdleGenerator.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// The minor team's generator catalogue, read once from "Data/generators"; the first entry of each
// revenue type is the one used.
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
