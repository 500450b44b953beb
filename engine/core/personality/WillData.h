#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/personality/WillTraitMetadata.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// Every trait definition. Authored one definition per file under FOLDER.
class WillData : public Platform::Record {
    VEXO_RECORD(WillData)
public:
    static constexpr const char FOLDER[] = "Data/Scriptables/Will";

    std::vector<std::shared_ptr<WillTraitMetadata>> listWillTraitMetadatas;

    // Fills the list with every definition under FOLDER (sorted by path). A malformed or invalid
    // definition throws Platform::SerializationError naming its file and member.
    void RefreshTraits(std::string_view folder = FOLDER);
    // A new WillData refreshed from FOLDER.
    static std::shared_ptr<WillData> Load(std::string_view folder = FOLDER);

    // Ids present and unique, label patterns that take exactly the one name they are given,
    // known conditions, and a definition for every condition.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
