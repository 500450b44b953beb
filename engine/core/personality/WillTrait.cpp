/*
 * Lists the fields of a granted trait for the archive, each under its own name.
 */
#include "engine/core/personality/WillTrait.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void WillTrait::Visit(Platform::Archive& a) {
    a.Field("MetadataId", MetadataId);
    a.Field("Label", Label);
    a.Field("IsHidden", IsHidden);
}

} // namespace VexoEngine20
