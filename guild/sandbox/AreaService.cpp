/*
 * Archives a cell service: its id, its type and its owner's id.
 */
#include "guild/sandbox/AreaService.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void AreaService::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Type", Type);
    a.Field("KingdomId", KingdomId);
}

} // namespace Guild
