/*
 * Gives the archive keys for a mail and its two template variants, where each variant archives the
 * common mail fields before its own.
 */
#include "engine/text/inbox/PostmanMessage.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PostmanMessage::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("sender", sender);
    a.Field("subject", subject);
    a.Field("body", body);
    a.Field("tag", tag);
    a.Field("tagId", tagId);
    a.Field("senderTeamId", senderTeamId);
    a.Field("IsRead", IsRead);
    a.Field("IsNews", IsNews);
}

void PostmanRefusalMessage::Visit(Platform::Archive& a) {
    // Without this call the inherited fields, such as subject and body, would not be archived for
    // refusals.
    PostmanMessage::Visit(a);
    a.Field("isPreferringAnotherOffer", isPreferringAnotherOffer);
    a.Field("isNegociating", isNegociating);
}

void PostmanDraftScoutingMessage::Visit(Platform::Archive& a) {
    PostmanMessage::Visit(a);
    a.Field("potential", potential);
}

} // namespace VexoEngine20
