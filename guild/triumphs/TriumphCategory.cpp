/*
 * Maps a category and its nested triumphs to their archive fields, and gives a category built in
 * code a fresh id; one built with LoadTag starts with an empty Id.
 */
#include "guild/triumphs/TriumphCategory.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void TriumphCategory::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("RequiredFeature", RequiredFeature);
    a.Field("TriumphPoints", TriumphPoints);
    a.Field("ListTriumphes", ListTriumphes);
}

TriumphCategory::TriumphCategory() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

} // namespace Guild
