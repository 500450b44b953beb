/*
 * Hands the id to the archive along with the name and colour code.
 */
#include "engine/core/catalogue/CustomColor.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void CustomColor::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("ColorCode", ColorCode);
}

} // namespace VexoEngine20
