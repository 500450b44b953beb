/*
 * Names the fields of the base template and of the interview template for the archive.
 */
#include "engine/text/feed/PersonaSample.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PersonaSample::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("type", type);
    a.Field("message", message);
}

void PersonaInterviewSample::Visit(Platform::Archive& a) {
    // Without this call, an interview sample would lose its id, type and message.
    PersonaSample::Visit(a);
    a.Field("fromWinner", fromWinner);
    a.Field("fromLoser", fromLoser);
    a.Field("fromTeammate", fromTeammate);
    a.Field("condition", condition);
    a.Field("condition2", condition2);
}

} // namespace VexoEngine20
