#pragma once
#include <memory>
#include <vector>

namespace VexoEngine20 {

class BasketballPlayer;
class BasketballTeam;
class BasketGameConfig;
class BasketGameStats;

// The chance rules of one duel of a basketball game: shot, block, steal, free throw, the foul on
// a steal attempt, the passer of a shot, the rebounder of a miss and the rebound duel; and a
// team's Pythagorean projection. Each rule reads the players' profiles and draws from the shared
// generator: a draw is NextDouble() in [0, 1), and a rule succeeds when the draw is below its
// chance. The Get...Chance functions give the chance without drawing. The rules change nothing
// but the shot bonus a shot spends; the game books the counters.
class BasketballGameHelper {
public:
    static constexpr double MIN_SHOT_CHANCE = 0.15;
    static constexpr double MAX_SHOT_CHANCE = 0.75;
    static constexpr double MAX_BLOCK_CHANCE = 0.5;
    static constexpr double MIN_STEAL_CHANCE = 0.1;
    static constexpr double MAX_STEAL_CHANCE = 0.5;
    static constexpr double INJURY_SHOT_EFFECT = 0.2;
    static constexpr double FOUL_ON_STEAL_CHANCE = 0.25;
    static constexpr double PYTHAGOREAN_EXPONENT = 13.91;

    // shotBonus is in hundredths of chance.
    static double GetShotChance(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                                bool isPaintShot, int shotBonus);
    // Spends the shooter's pending shot bonus when his box score is given.
    static bool ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                          bool isPaintShot, BasketGameStats* shooterStats);

    static double GetBlockChance(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                                 const BasketGameConfig* config);
    static bool TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                               const BasketGameConfig* config);

    static double GetStealChance(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                 const BasketGameConfig* config);
    static bool TryToSteal(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                           const BasketGameConfig* config);
    // A failed steal attempt of a regular game may be a foul that sends the ball handler to the
    // line; street games have no fouls (and draw nothing).
    static bool IsFoulOnFailedSteal(bool isBlacktopGame);
    static bool ShootFreeThrow(const BasketballPlayer& shooter);

    // Weighted by assists among the other players, best passers first; a random one when nobody
    // passes; none without other players.
    static std::shared_ptr<BasketballPlayer> GetAssistingPlayer(
        const BasketballPlayer& shooter, const std::vector<std::shared_ptr<BasketballPlayer>>& offensePlayers);
    // Weighted by offensive or defensive rebounds, best first; a shooter's long miss is not his to
    // take. A random player when nobody rebounds; none for nobody.
    static std::shared_ptr<BasketballPlayer> GetRebounder(const BasketballPlayer* shooter,
                                                          const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers,
                                                          bool isThreePointer, bool isOffense);
    // Bonuses in percentage points. Two players who never rebound share the ball evenly.
    static double GetOffensiveReboundChance(const BasketballPlayer& offRebounder, const BasketballPlayer& defRebounder,
                                            double offenseBonus, double defenseBonus);
    // A side without a rebounder loses the duel.
    static bool AttackerTryingToRebound(const BasketballPlayer* offRebounder, const BasketballPlayer* defRebounder,
                                        double offenseBonus, double defenseBonus);

    // The expected winning fraction from the season's points; 0.5 before any point.
    static double GetPythagoreanProjection(const BasketballTeam& team);
};

} // namespace VexoEngine20
