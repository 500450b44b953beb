#include "engine/text/inbox/PostmanData.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PostmanData::Visit(Platform::Archive& a) {
#define VEXO_VISIT_FIELD(Kind, Name) a.Field(#Name, Name);
    VEXO_POSTMAN_DATA_FIELDS(VEXO_VISIT_FIELD)
#undef VEXO_VISIT_FIELD
}

} // namespace VexoEngine20
