#include "engine/core/catalogue/Translation.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// Passes a translation's language and text to an archive under fixed names.
void Translation::Visit(Platform::Archive& a) {
    a.Field("Language", Language);
    a.Field("Text", Text);
}

} // namespace VexoEngine20
