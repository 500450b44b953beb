/*
 * Passes the four colour channels to the archive under one-letter keys.
 */
#include "guild/config/RgbaColor.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void RgbaColor::Visit(Platform::Archive& a) {
    a.Field("R", R);
    a.Field("G", G);
    a.Field("B", B);
    a.Field("A", A);
}

} // namespace Guild
