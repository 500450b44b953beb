#include "engine/core/catalogue/Translation.h"

namespace VexoEngine20 {

void Translation::Visit(Platform::Archive& a) {
    a.Field("Language", Language);
    a.Field("Text", Text);
}

} // namespace VexoEngine20
