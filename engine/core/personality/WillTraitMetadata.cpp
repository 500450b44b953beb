/*
 * Lists the fields of a trait definition for the archive; the names given here are the keys that
 * authored definitions use.
 */
#include "engine/core/personality/WillTraitMetadata.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void WillTraitMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("RewardLabel", RewardLabel);
    a.Field("NeedsOtherPlayer", NeedsOtherPlayer);
    a.Field("Condition", Condition);
    a.Field("Description", Description);
    a.Field("IsHidden", IsHidden);
}

} // namespace VexoEngine20
