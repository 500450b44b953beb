/*
 * Runs the season cycle of a computer-run team: results accumulate in Wins and Loses, then the
 * season's end clears them and draws a new coach skill.
 */
#include "engine/league/minor/AiMinorTeam.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

AiMinorTeam::AiMinorTeam() : Id(RandomExtension::GenerateShortId()) {}

void AiMinorTeam::GenerateCoachSkill() { CoachSkill = RandomExtension::NextInt(-10, 10); }

void AiMinorTeam::UpgradeTeamAfterSeason() {
    Wins = 0;
    Loses = 0;
    GenerateCoachSkill();
}

double AiMinorTeam::GetWinPercentage() const {
    // Widened so the sum can't overflow; 30 wins and 20 losses give 0.6.
    const int64_t games = int64_t{Wins} + Loses;
    return games == 0 ? 0.0 : static_cast<double>(Wins) / static_cast<double>(games);
}

void AiMinorTeam::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("City", City);
    a.Field("Color", Color);
    a.Field("Logo", Logo);
    a.Field("CoachName", CoachName);
    a.Field("Wins", Wins);
    a.Field("Loses", Loses);
    a.Field("CoachSkill", CoachSkill);
}

} // namespace VexoEngine20
