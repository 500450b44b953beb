#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/features/challenges/ChallengeModel.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// An authored list of challenge models: the daily and weekly pools, or the starter chain (its
// first model starts the chain).
class ChallengeModels : public Platform::Record {
    VEXO_RECORD(ChallengeModels)
public:
    std::vector<std::shared_ptr<ChallengeModel>> ListChallengeModels;

    // The first model with that starter id, or none.
    const ChallengeModel* GetStarterModel(int32_t starterId) const;

    // No missing model, every target range with min <= max and no negative factor; starter ids
    // unique, and every unlocked id names a model of this list.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
