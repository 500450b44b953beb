/*
 * Turns player ratings into probabilities and random outcomes for single basketball plays, from
 * shots and steals to rebounds. Shots, blocks, steals and offensive rebounds are split in two: one
 * method computes the chance without side effects, the other draws against it. Players to credit
 * with an assist or a rebound are picked by a draw weighted with their averages. Nothing is kept
 * between calls, and the one thing written is the shot bonus in the shooter's stats, which
 * ShootBall spends. The order of the steps within a play is left to the caller.
 */
#include "engine/sports/basketball/BasketballGameHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/basketball/BasketGameConfig.h"
#include "engine/sports/basketball/BasketGameStats.h"
#include "engine/sports/basketball/BasketballTeam.h"

namespace VexoEngine20 {

namespace {

using PlayerPtr = std::shared_ptr<BasketballPlayer>;

// A chance that is not a number (a damaged profile) counts as the lowest one.
double Clamp(double chance, double lo, double hi) { return std::isnan(chance) ? lo : std::clamp(chance, lo, hi); }

bool Draw(double chance) { return RandomExtension::NextDouble() < chance; }

// One percent per level of difference: a defender at level 30 against a shooter at 20 gives 1.10,
// the reverse 0.90. A gap above 100 levels can turn it negative, which the callers' clamps catch.
double LevelFactor(const BasketballPlayer& defender, const BasketballPlayer& shooter) {
    return 1 + 0.01 * (static_cast<double>(defender.PlayerLevel) - shooter.PlayerLevel);
}

// A weight that is not finite counts as nothing, so the order and the walk stay sound.
double Weight(double value) { return std::isfinite(value) ? value : 0; }

// Best first; a draw over the weights (or over their whole part) picks the first candidate whose
// running total passes it; a random candidate when none does.
template <class Key>
PlayerPtr WeightedPick(std::vector<PlayerPtr> candidates, Key key, bool wholeSum) {
    // Callers get null only for an empty list; otherwise somebody is picked.
    if (candidates.empty()) return nullptr;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const PlayerPtr& a, const PlayerPtr& b) { return Weight(key(*a)) > Weight(key(*b)); });
    double sum = 0;
    for (const auto& c : candidates) sum += Weight(key(*c));
    // With weights 6, 3 and 1 the sum is 10; a draw of 7 passes over the first (6) and picks the
    // second (9). With wholeSum, weights 2.5 and 1.2 draw up to 3 instead of 3.7, which takes the
    // cut from the weakest candidates at the end of the order.
    const double r = RandomExtension::NextDouble(0.0, wholeSum ? std::trunc(sum) : sum);
    double running = 0;
    for (const auto& c : candidates) {
        running += Weight(key(*c));
        if (running > r) return c;
    }
    // Reached when all the weights are zero, for instance, as the running total then never exceeds
    // the draw.
    return ListExtensions::Sample(candidates);
}

bool SamePlayer(const BasketballPlayer& a, const BasketballPlayer& b) { return &a == &b || a.Equals(&b); }

} // namespace

// A paint shot at 0.48 against a defense rating of 80, with no potential or bonus on either side,
// gives d = 30 / 500 = 0.06 and a margin of 0.42. A position number two above the defender's makes
// that 0.42 * 1.04 = 0.4368, and an energy of 80 takes off 0.02, leaving 0.4168 before the limits
// are applied.
double BasketballGameHelper::GetShotChance(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                           bool isThreePointer, bool isPaintShot, int shotBonus) {
    double p = isThreePointer ? shooter.Base3FieldGoalPercentage : shooter.BaseFieldGoalPercentage;
    // Big men are poor shooters away from the basket, from three too.
    if (!isPaintShot && shooter.Position >= BasketballPlayer::POSITION_PF) p /= 1.5;
    // Widened to 64 bits before the absolute value, since the lowest 32-bit integer has no
    // positive counterpart in 32 bits.
    p += shooter.PotentialBonus / 100.0 + std::llabs(int64_t{shooter.Potential}) / 100.0;
    if (shotBonus != 0) p += static_cast<double>(static_cast<float>(shotBonus) / 100.0f);

    const double d = (static_cast<double>(defender.DefenseRating) + defender.PotentialBonus -
                      std::llabs(int64_t{defender.Potential}) - 50) /
                     500.0;
    // The sign flips with the kind of shot: a higher position number than the opponent's helps the
    // shooter on a two, a lower one helps on a three. Each step is worth two percent of the
    // margin.
    const double positions = isThreePointer ? static_cast<double>(defender.Position) - shooter.Position
                                            : static_cast<double>(shooter.Position) - defender.Position;
    double x = (p - d) * (1 + 0.02 * positions);
    // Both effects have the same size, so they cancel out when both players are injured.
    if (shooter.IsInjured()) x -= INJURY_SHOT_EFFECT;
    if (defender.IsInjured()) x += INJURY_SHOT_EFFECT;
    // Full energy of 100 costs nothing, and an energy of 0 costs 0.1.
    x -= static_cast<double>(static_cast<float>(100 - int64_t{shooter.GameEnergy}) / 1000.0f);
    return Clamp(x, MIN_SHOT_CHANCE, MAX_SHOT_CHANCE);
}

// The bonus is taken and cleared before the draw, so it is used up whether the ball goes in or
// not. Without stats the shot is taken with no bonus.
bool BasketballGameHelper::ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                     bool isThreePointer, bool isPaintShot, BasketGameStats* shooterStats) {
    int bonus = 0;
    if (shooterStats && shooterStats->ShotBonus != 0) {
        bonus = shooterStats->ShotBonus;
        shooterStats->ShotBonus = 0; // spent by this shot
    }
    return Draw(GetShotChance(shooter, defender, isThreePointer, isPaintShot, bonus));
}

// A defender with 2.4 blocks per game and ten levels above the shooter gets 0.12 * 1.1 = 0.132, or
// 0.044 against a three. The super block doubles the chance before the upper limit is applied, so
// it cannot lift it past that limit.
double BasketballGameHelper::GetBlockChance(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                            bool isThreePointer, const BasketGameConfig* config) {
    double b = defender.BaseBlocksPerGame / 20 * LevelFactor(defender, shooter);
    if (isThreePointer) b /= 3;
    if (config && config->IsSuperBlockEnabled) b *= 2;
    return Clamp(b, 0, MAX_BLOCK_CHANCE);
}

bool BasketballGameHelper::TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                          bool isThreePointer, const BasketGameConfig* config) {
    return Draw(GetBlockChance(shooter, defender, isThreePointer, config));
}

// A defender with 2.1 steals at equal level gets 0.05. The turnover average matters only when it
// differs from the steal average by more than 10, and then only by ten percent either way. The
// lower limit leaves some chance even to a defender who averages no steals.
double BasketballGameHelper::GetStealChance(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                            const BasketGameConfig* config) {
    double s = defender.BaseStealsPerGame / 42;
    if (std::fabs(defender.BaseStealsPerGame - shooter.BaseTurnoversPerGame) > 10)
        s *= shooter.BaseTurnoversPerGame > defender.BaseStealsPerGame ? 1.1 : 0.9;
    s *= LevelFactor(defender, shooter);
    if (config && config->IsSuperStealEnabled) s *= 2;
    return Clamp(s, MIN_STEAL_CHANCE, MAX_STEAL_CHANCE);
}

bool BasketballGameHelper::TryToSteal(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                      const BasketGameConfig* config) {
    return Draw(GetStealChance(shooter, defender, config));
}

// Meant to be asked after TryToSteal has returned false; nothing here checks that. A blacktop game
// returns before the draw, so it uses up no random number.
bool BasketballGameHelper::IsFoulOnFailedSteal(bool isBlacktopGame) {
    return !isBlacktopGame && Draw(FOUL_ON_STEAL_CHANCE);
}

// The percentage is a fraction compared directly with the draw: energy, injuries and bonuses play
// no part at the line.
bool BasketballGameHelper::ShootFreeThrow(const BasketballPlayer& shooter) {
    return shooter.BaseFreeThrowsPercentage > RandomExtension::NextDouble();
}

// The shooter is excluded by id, so a copy of the same player is left out too. Null means there
// was no teammate to credit.
std::shared_ptr<BasketballPlayer> BasketballGameHelper::GetAssistingPlayer(
    const BasketballPlayer& shooter, const std::vector<std::shared_ptr<BasketballPlayer>>& offensePlayers) {
    std::vector<PlayerPtr> candidates;
    for (const auto& p : offensePlayers)
        if (p && p->Id != shooter.Id) candidates.push_back(p);
    return WeightedPick(std::move(candidates), [](const BasketballPlayer& p) { return p.BaseAssistsPerGame; }, false);
}

std::shared_ptr<BasketballPlayer> BasketballGameHelper::GetRebounder(
    const BasketballPlayer* shooter, const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers,
    bool isThreePointer, bool isOffense) {
    std::vector<PlayerPtr> candidates;
    for (const auto& p : listPlayers) {
        if (!p) continue;
        // Only on a three is the shooter barred from the rebound; after a closer miss the shooter
        // stays a candidate. A null shooter bars nobody.
        if (isThreePointer && shooter && SamePlayer(*p, *shooter)) continue;
        candidates.push_back(p);
    }
    if (isOffense)
        return WeightedPick(std::move(candidates), [](const BasketballPlayer& p) { return p.BaseOffenseReboundsPerGame; },
                            true);
    return WeightedPick(std::move(candidates), [](const BasketballPlayer& p) { return p.BaseDefenseReboundsPerGame; },
                        true);
}

// Averages of 2 and 6 give a share of 0.25; an offense bonus of 5 and a training level of 10 for
// the attacker raise it to 0.40. The result is not clamped and can leave the range from 0 to 1, so
// treat it as a threshold for the draw.
double BasketballGameHelper::GetOffensiveReboundChance(const BasketballPlayer& offRebounder,
                                                       const BasketballPlayer& defRebounder, double offenseBonus,
                                                       double defenseBonus) {
    const double o = offRebounder.BaseOffenseReboundsPerGame;
    const double e = defRebounder.BaseDefenseReboundsPerGame;
    // Two players without rebounds split the chance evenly, which also avoids dividing zero by
    // zero.
    const double share = o + e == 0 ? 0.5 : o / (o + e);
    return offenseBonus / 100 + share - defenseBonus / 100 +
           static_cast<double>(static_cast<float>(offRebounder.TrainingReboundsLevel) / 100.0f) -
           static_cast<double>(static_cast<float>(defRebounder.TrainingReboundsLevel) / 100.0f);
}

bool BasketballGameHelper::AttackerTryingToRebound(const BasketballPlayer* offRebounder,
                                                   const BasketballPlayer* defRebounder, double offenseBonus,
                                                   double defenseBonus) {
    // The order of these tests decides the case with no rebounder on either side: the attack does
    // not get the ball.
    if (!offRebounder) return false;
    if (!defRebounder) return true;
    return Draw(GetOffensiveReboundChance(*offRebounder, *defRebounder, offenseBonus, defenseBonus));
}

// Equal totals give 0.5, and so does a team without any points yet. Negative totals count as 0,
// because a negative base with a fractional exponent would give a result that is not a number.
double BasketballGameHelper::GetPythagoreanProjection(const BasketballTeam& team) {
    const double scored = std::pow(std::max(0.0, static_cast<double>(team.PointsScored)), PYTHAGOREAN_EXPONENT);
    const double allowed = std::pow(std::max(0.0, static_cast<double>(team.PointsAllowed)), PYTHAGOREAN_EXPONENT);
    if (scored + allowed == 0) return 0.5;
    return scored / (scored + allowed);
}

} // namespace VexoEngine20
