/*
 * Gives each owned item a freshly drawn id beside the id of its kind, and archives both under
 * fixed field names.
 */
#include "guild/items/InventoryItem.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void InventoryItem::Visit(Platform::Archive& a) {
    a.Field("ItemId", itemId);
    a.Field("MetadataId", metadataId);
}

InventoryItem::InventoryItem(std::string metadataId)
    : itemId(VexoEngine20::RandomExtension::GenerateId()), metadataId(std::move(metadataId)) {}

} // namespace Guild
