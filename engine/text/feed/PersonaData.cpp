/*
 * Names the stored fields of the feed template records, so that one Visit serves whichever archive
 * is passed in. The strings are the field names the archive sees, so their spelling and capitals
 * are part of the data format.
 */
#include "engine/text/feed/PersonaData.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PersonaTreskoSample::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Message", Message);
}

void PersonaCommentator::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("name", name);
    a.Field("bio", bio);
}

void PersonaNickname::Visit(Platform::Archive& a) {
    a.Field("name", name);
    a.Field("text", text);
}

void PersonaNicknameCategory::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("text", text);
    a.Field("listNicknames", listNicknames);
}

void PersonaMoundVisitMessage::Visit(Platform::Archive& a) {
    a.Field("message", message);
    a.Field("energyLevel", energyLevel);
    a.Field("moraleLevel", moraleLevel);
}

void PersonaData::Visit(Platform::Archive& a) {
// The # operator turns the member name into its string, so listFans becomes a.Field("listFans",
// listFans) and renaming a table row renames the stored field too.
#define VEXO_VISIT_FIELD(Type, Name) a.Field(#Name, Name);
    VEXO_PERSONA_DATA_FIELDS(VEXO_VISIT_FIELD)
#undef VEXO_VISIT_FIELD
}

} // namespace VexoEngine20
