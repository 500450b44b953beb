/*
 * Settles each pass, dribble and shot as one duel of two 60-sided rolls. The three Try methods
 * turn ratings, bonuses, badges and range costs into an attack and a defense total, and hand both
 * to DoSkillTest, which rolls and lets Resolve decide. Resolve draws nothing itself, so equal
 * inputs give equal results.
 */
#include "engine/sports/soccer/game/SoccerGameHelper.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"

namespace VexoEngine20 {

using Badge = SoccerPlayer::BadgeType;

SoccerSkillTestResult SoccerGameHelper::DoSkillTest(int skill1, int skill2) {
    // Separate statements keep the attacker's roll first; as arguments of one call their order
    // would be unspecified.
    const int a = RandomExtension::RollD60();
    const int b = RandomExtension::RollD60();
    return Resolve(skill1, skill2, a, b);
}

// For XG, skills of 70 each and a defense roll of 40 give (140 - 110) / 60 = 0.5.
SoccerSkillTestResult SoccerGameHelper::Resolve(int skill1, int skill2, int a, int b) {
    SoccerSkillTestResult r;
    // The attacker's roll does not enter the expected goals.
    r.XG = std::clamp(static_cast<double>(skill1 + 70 - (skill2 + b)) / 60.0, 0.0, 1.0);
    // Extreme rolls override skill: 5 against 55 fails even for a far better attacker. Difference
    // is then a fixed 10, and in the opposite case stays 0, so IsSuccess tells the outcome, not
    // the sign.
    if (a <= 10 && b >= 50) {
        r.IsCriticalFailForAttack = true;
        r.Difference = 10;
    } else if (a >= 50 && b <= 10) {
        r.IsCriticalFailForDefense = true;
        r.IsSuccess = true;
    } else {
        r.Difference = (skill1 + a) - (skill2 + b);
        r.IsSuccess = r.Difference >= 0;
    }
    return r;
}

SoccerSkillTestResult SoccerGameHelper::TryToPass(const SoccerPlayer& passer, const SoccerPlayer& defender, int range,
                                                  int offenseBonus, int defenseBonus) {
    if (range == 2 && passer.HasBadge(Badge::LONG_PASSER)) offenseBonus += 10;
    // Range 1 costs nothing and range 2 costs 20, or a net 10 with the LONG_PASSER badge.
    const int attack = offenseBonus + passer.GetPassingRating() + passer.PotentialBonus - 20 * range + 20;
    const int defense = defenseBonus + defender.GetDefenseRating() + defender.PotentialBonus;
    return DoSkillTest(attack, defense);
}

SoccerSkillTestResult SoccerGameHelper::TryToDodgeDefender(const SoccerPlayer& owner, const SoccerPlayer& defender,
                                                           int offenseBonus, int defenseBonus) {
    const int attack = offenseBonus + owner.GetTechnicityRating() + owner.PotentialBonus;
    const int defense = defenseBonus + defender.GetDefenseRating() + defender.PotentialBonus;
    return DoSkillTest(attack, defense);
}

SoccerSkillTestResult SoccerGameHelper::TryToKickToGoal(const SoccerPlayer& shooter, const SoccerPlayer& keeper,
                                                        int shootBonus, int goalBonus, int range) {
    if (range == 2) {
        if (keeper.HasBadge(Badge::LONG_RANGE_STOP)) goalBonus += 10;
        if (shooter.HasBadge(Badge::LONG_RANGE_SHOOT)) shootBonus += 10;
    }
    // Range 1 costs nothing and range 2 costs 25. With the keeper's flat 30 below, a shooter at 80
    // meets a keeper at 70 as 80 against 100 and must outroll him by 20.
    const int attack = shootBonus + shooter.GetShootingRating() + shooter.PotentialBonus -
                       (shooter.Position == SoccerPlayer::PositionType::Goalkeeper ? 100 : 0) - 25 * range + 25;
    const int defense = goalBonus + keeper.GetGoalKeepingRating() + keeper.PotentialBonus + 30;
    return DoSkillTest(attack, defense);
}

double SoccerGameHelper::GetPythagoreanProjection(const SoccerTeam& team) {
    double a = 0, b = 0;
    for (const auto& p : team.ListPlayers) a += p->SeasonGoals;
    for (const auto& p : team.GetGoaliePlayers()) b += p->SeasonGoals;
    return a / (a + b) * 40 * 2;
}

} // namespace VexoEngine20
