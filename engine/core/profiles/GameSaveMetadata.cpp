/*
 * Passes the description of one save slot to the archive, field by field, under fixed names.
 */
#include "engine/core/profiles/GameSaveMetadata.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void GameSaveMetadata::Visit(Platform::Archive& a) {
    // The LoadTag constructor leaves GameId empty, so a slot built that way has no id until the
    // field is filled.
    a.Field("GameId", GameId);
    a.Field("TeamLogo", TeamLogo);
    a.Field("TeamName", TeamName);
    a.Field("TeamColor", TeamColor);
    a.Field("SeasonDay", SeasonDay);
    a.Field("IsHardMode", IsHardMode);
    a.Field("IsExtremeMode", IsExtremeMode);
    a.Field("IsDynamicDifficultyOn", IsDynamicDifficultyOn);
    a.Field("IsCareerMode", IsCareerMode);
    a.Field("IsGodMode", IsGodMode);
    a.Field("IsMyPlayerMode", IsMyPlayerMode);
    a.Field("ScenarioId", ScenarioId);
    a.Field("CustomModName", CustomModName);
    a.Field("LastModificationDate", LastModificationDate);
}

} // namespace VexoEngine20
