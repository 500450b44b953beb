/*
 * Builds, serializes and queries one avatar class: a new object draws a fresh id, Visit names each
 * member to the archive, and CanUse checks an item's main tag against the class's list.
 */
#include "guild/config/CharacterClassMetadata.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

CharacterClassMetadata::CharacterClassMetadata() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void CharacterClassMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("ClassIcon", ClassIcon);
    a.Field("ListAiMalePortraits", ListAiMalePortraits);
    a.Field("ListAiFemalePortraits", ListAiFemalePortraits);
    a.Field("HealthDice", HealthDice);
    a.Field("BaseAttack", BaseAttack);
    a.Field("BaseDefense", BaseDefense);
    a.Field("AttackTemplate", AttackTemplate);
    a.Field("UnlockablePowerTag", UnlockablePowerTag);
    a.Field("MainPowersTree", MainPowersTree);
    a.Field("ListUsableItems", ListUsableItems);
    a.Field("ListStartingItemIds", ListStartingItemIds);
}

// A linear scan for an exact match; with an empty ListUsableItems the class can use nothing.
bool CharacterClassMetadata::CanUse(ItemTags mainTag) const {
    return std::find(ListUsableItems.begin(), ListUsableItems.end(), mainTag) != ListUsableItems.end();
}

} // namespace Guild
