/*
 * Passes each saved field of a piece of gear to the archive under its own name; a field left out
 * here would not be carried.
 */
#include "engine/features/prodigy/ProdigyEquipment.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ProdigyEquipment::Visit(Platform::Archive& a) {
    // Id is empty after a LoadTag construction, so this field supplies it.
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("IsEnabled", IsEnabled);
    a.Field("IsForPitchers", IsForPitchers);
    a.Field("IsForBatters", IsForBatters);
    a.Field("Type", Type);
    a.Field("Rarity", Rarity);
    a.Field("Skill1Bonus", Skill1Bonus);
    a.Field("Skill2Bonus", Skill2Bonus);
    a.Field("Skill3Bonus", Skill3Bonus);
    a.Field("Skill4Bonus", Skill4Bonus);
    a.Field("Decoration", Decoration);
    a.Field("ItemColor", ItemColor);
    a.Field("DecorationColor", DecorationColor);
}

} // namespace VexoEngine20
