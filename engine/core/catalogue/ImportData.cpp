#include "engine/core/catalogue/ImportData.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ImportData::ImportPlayer::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Avatar", Avatar);
    a.Field("Jersey", Jersey);
}

void ImportData::ImportTeam::Visit(Platform::Archive& a) {
    a.Field("City", City);
    a.Field("Name", Name);
    a.Field("Logo", Logo);
    a.Field("Color", Color);
    a.Field("CustomLogo", CustomLogo);
}

void ImportData::Visit(Platform::Archive& a) {
    a.Field("Version", Version);
    a.Field("ListPlayers", ListPlayers);
    a.Field("ListTeams", ListTeams);
}

} // namespace VexoEngine20
