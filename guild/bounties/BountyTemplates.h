#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guild/bounties/BountyTemplate.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class ValidationReport;
}

namespace Guild {

class GameMasterData;

// The bounty configuration: the templates, how many are drawn a day, the region chance.
class BountyTemplates : public Platform::Record {
    VEXO_RECORD(BountyTemplates)
    static constexpr std::string_view RESOURCE_PATH = "Guild/BountyTemplates";

    std::vector<std::shared_ptr<BountyTemplate>> ListTemplates;
    int32_t BountiesToGenerateCount = 0;
    int32_t ProbabilityToHaveRegionSpecificQuest = 0;

    void Visit(Platform::Archive& a) override;

    static std::shared_ptr<const BountyTemplates> Load(const GameMasterData& data);
    void Validate(const GameMasterData& data, const std::string& file, VexoEngine20::ValidationReport& report) const;

    // The first template with that id, or none.
    std::shared_ptr<const BountyTemplate> GetTemplateById(const std::string& templateId) const;
};

} // namespace Guild
