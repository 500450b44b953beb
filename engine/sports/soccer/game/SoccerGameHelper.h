#pragma once
#include "engine/sports/soccer/roster/SoccerPlayer.h"

namespace VexoEngine20 {

class SoccerTeam;

// The result of one duel.
struct SoccerSkillTestResult {
    bool IsCriticalFailForAttack = false;
    bool IsCriticalFailForDefense = false;
    bool IsSuccess = false;
    int Difference = 0;
    double XG = 0;
};

// The soccer duel (two 60-sided dice, attacker first) and the pass, dribble and shot built on it.
class SoccerGameHelper {
public:
    static SoccerSkillTestResult DoSkillTest(int skill1, int skill2);
    // The duel for given rolls: the rule itself, which DoSkillTest feeds with the dice.
    static SoccerSkillTestResult Resolve(int skill1, int skill2, int attackRoll, int defenseRoll);
    // range 1 a short pass, 2 a long one.
    static SoccerSkillTestResult TryToPass(const SoccerPlayer& passer, const SoccerPlayer& defender, int range,
                                           int offenseBonus, int defenseBonus);
    static SoccerSkillTestResult TryToDodgeDefender(const SoccerPlayer& ballOwner, const SoccerPlayer& defender,
                                                    int offenseBonus, int defenseBonus);
    // range 1 from the ready-to-shoot line, 2 a long-range shot.
    static SoccerSkillTestResult TryToKickToGoal(const SoccerPlayer& shooter, const SoccerPlayer& goalKeeper,
                                                 int shootBonus, int goalBonus, int range);
    // Not a number for a team without goals scored or conceded.
    static double GetPythagoreanProjection(const SoccerTeam& team);
};

} // namespace VexoEngine20
