/*
 * Maps a feature's release date and announcement texts to the keys they have in serialized data,
 * so renaming a key breaks the match with data already stored.
 */
#include "guild/config/GuildFeature.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildFeature::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("SeasonIndex", SeasonIndex);
    a.Field("DayIndex", DayIndex);
    a.Field("PostmanTitle", PostmanTitle);
    a.Field("PostmanMessage", PostmanMessage);
    a.Field("PersonaMessage", PersonaMessage);
    a.Field("ListReactionPersonaMessage", ListReactionPersonaMessage);
    a.Field("TutorialTrigger", TutorialTrigger);
}

} // namespace Guild
