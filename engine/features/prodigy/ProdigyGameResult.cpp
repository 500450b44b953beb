/*
 * Hands the scores, the scoring line and the rewards of a game to an archive, field by field.
 */
#include "engine/features/prodigy/ProdigyGameResult.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ProdigyGameResult::Visit(Platform::Archive& a) {
    // HasPlayerWon needs this flag with both scores to tell whose side won.
    a.Field("WasProdigyHome", WasProdigyHome);
    a.Field("OpponentTeamName", OpponentTeamName);
    a.Field("HomeScore", HomeScore);
    a.Field("VisitorScore", VisitorScore);
    a.Field("ProdigyScoringLine", ProdigyScoringLine);
    a.Field("GameScore", GameScore);
    a.Field("ProdigyPointsReward", ProdigyPointsReward);
    a.Field("ProdigySkillsReward", ProdigySkillsReward);
}

} // namespace VexoEngine20
