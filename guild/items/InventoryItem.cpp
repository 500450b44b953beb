#include "guild/items/InventoryItem.h"

#include "engine/core/RandomExtension.h"

namespace Guild {

InventoryItem::InventoryItem(std::string metadataId)
    : itemId(VexoEngine20::RandomExtension::GenerateId()), metadataId(std::move(metadataId)) {}

} // namespace Guild
