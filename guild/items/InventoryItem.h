#pragma once
#include <string>

#include "platform/serialization/Record.h"

namespace Guild {

// One owned item: its own id and the id of its kind. Both are fixed once made.
class InventoryItem : public Platform::Record {
    VEXO_RECORD(InventoryItem)
    explicit InventoryItem(std::string metadataId); // fresh 36-character id
    explicit InventoryItem(Platform::LoadTag) {}

    const std::string& ItemId() const { return itemId; }
    const std::string& MetadataId() const { return metadataId; }

    void Visit(Platform::Archive& a) override;

private:
    std::string itemId;
    std::string metadataId;
};

} // namespace Guild
