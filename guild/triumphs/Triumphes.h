/*
 * Declares the root record of the triumph configuration, which TriumphEngine reads to list and
 * claim triumphs. Load returns it shared and const, so its holders read one common copy.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guild/triumphs/TriumphCategory.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class ValidationReport;
}

namespace Guild {

class GameMasterData;

// The triumph configuration: the categories in display order.
class Triumphes : public Platform::Record {
    VEXO_RECORD(Triumphes)
    static constexpr std::string_view RESOURCE_PATH = "Guild/Triumphes";

    // The order matters beyond display: ClaimAllClaimableTriumphs walks it and so records claims
    // in this order.
    std::vector<std::shared_ptr<TriumphCategory>> ListCategories;

    void Visit(Platform::Archive& a) override;

    static std::shared_ptr<const Triumphes> Load(const GameMasterData& data);
    void Validate(const GameMasterData& data, const std::string& file, VexoEngine20::ValidationReport& report) const;

    std::shared_ptr<const TriumphCategory> GetCategoryById(const std::string& id) const;
};

} // namespace Guild
