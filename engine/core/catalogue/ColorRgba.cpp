/*
 * Hands the four channels to an archive by name, without checking their range.
 */
#include "engine/core/catalogue/ColorRgba.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ColorRgba::Visit(Platform::Archive& a) {
    a.Field("R", R);
    a.Field("G", G);
    a.Field("B", B);
    a.Field("A", A);
}

} // namespace VexoEngine20
