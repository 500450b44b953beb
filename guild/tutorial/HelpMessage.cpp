/*
 * Maps a help article to its archive fields, where the quoted names, not the member names,
 * identify the values.
 */
#include "guild/tutorial/HelpMessage.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void HelpMessage::Visit(Platform::Archive& a) {
    a.Field("Title", Title);
    a.Field("Id", Id);
    a.Field("ReferenceId", ReferenceId);
    a.Field("Text", Text);
    a.Field("IsFeaturedLocked", IsFeaturedLocked);
    a.Field("AssociatedFeature", AssociatedFeature);
}

} // namespace Guild
