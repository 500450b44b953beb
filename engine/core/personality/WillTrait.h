#pragma once
#include <string>
#include <utility>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A named trait a player holds, as granted: the definition's id and the label with the other
// person's name filled in.
class WillTrait : public Platform::Record {
    VEXO_RECORD(WillTrait)
public:
    std::string MetadataId;
    std::string Label;
    bool IsHidden = false;

    WillTrait() = default;
    WillTrait(std::string metadataId, std::string label) : MetadataId(std::move(metadataId)), Label(std::move(label)) {}
    WillTrait(std::string metadataId, std::string label, bool isHidden)
        : MetadataId(std::move(metadataId)), Label(std::move(label)), IsHidden(isHidden) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
