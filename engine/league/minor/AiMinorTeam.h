#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One computer-run rival of the minor league.
class AiMinorTeam : public Platform::Record {
    VEXO_RECORD(AiMinorTeam)
public:
    std::string Id;
    std::string Name;
    std::string City;
    std::string Color;
    std::string Logo;
    std::string CoachName;
    int32_t Wins = 0;
    int32_t Loses = 0;
    // -10..10: a team first of its pair wins when a d100 is below 50 + its skill.
    int32_t CoachSkill = 0;

    // A new short id.
    AiMinorTeam();
    explicit AiMinorTeam(Platform::LoadTag) {}

    void GenerateCoachSkill();
    void OnGamePlayed(bool isWin) { isWin ? ++Wins : ++Loses; }
    void UpgradeTeamAfterSeason();
    double GetWinPercentage() const;
    std::string GetTeamName() const { return "The " + City + " " + Name; }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
