/*
 * Hands the text template of an adventure to the archive.
 */
#include "guild/quests/QuestAdventure.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void QuestAdventure::Visit(Platform::Archive& a) {
    a.Field("AdventureText", AdventureText);
}

} // namespace Guild
