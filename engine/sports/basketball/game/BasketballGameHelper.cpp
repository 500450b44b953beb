/*
 * Turns player profiles into probabilities and settles each duel with one random number. The
 * chance functions only compute; their drawing partners pass the result to Draw, so a displayed
 * chance and a played one share the same formula. Passers and rebounders are instead chosen
 * through Candidates, which sorts players by weight as they are added and then walks the running
 * total. Nothing is kept between calls here, and the one write to a caller's object is the reset
 * of the pending shot bonus.
 */
#include "engine/sports/basketball/game/BasketballGameHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/RandomExtension.h"
#include "engine/sports/basketball/game/BasketGameConfig.h"
#include "engine/sports/basketball/game/BasketGameStats.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {

namespace {

using PlayerPtr = std::shared_ptr<BasketballPlayer>;

// A chance that is not a number (a damaged profile) counts as the lowest one.
double Clamp(double chance, double lo, double hi) { return std::isnan(chance) ? lo : std::clamp(chance, lo, hi); }

// The strict comparison makes a chance of 0 or less fail on every draw and a chance of 1 or more
// succeed on every draw, so callers may pass unclamped values.
bool Draw(double chance) { return RandomExtension::NextDouble() < chance; }

// One percent per level of difference: defender 5 against shooter 2 gives 1.03, the reverse 0.97.
// A defender more than 100 levels below would make it negative, which the callers' Clamp raises to
// their minimum.
double LevelFactor(const BasketballPlayer& defender, const BasketballPlayer& shooter) {
    return 1 + 0.01 * (static_cast<double>(defender.PlayerLevel) - shooter.PlayerLevel);
}

// A weight that is not finite counts as nothing, so the order and the walk stay sound.
double Weight(double value) { return std::isfinite(value) ? value : 0; }

// The candidates of a weighted pick, best first (a stable sort: equal weights keep the list's
// order). A floor's few live on the stack; a longer list takes the heap.
class Candidates {
public:
    explicit Candidates(size_t capacity) {
        // The size of heap also decides which array data() returns, so the storage is settled here
        // once. Add does no bounds check: the capacity must cover every later Add.
        if (capacity > INLINE) heap.resize(capacity);
    }
    // Insertion from the back. Only strictly smaller weights move, so adding 3, 5, 3 gives 5, then
    // the first 3, then the second. The address of the caller's pointer is stored, so the player
    // list must outlive this object and stay unchanged until Pick returns.
    void Add(const PlayerPtr& player, double weight) {
        Entry* e = data();
        size_t i = count++;
        for (; i > 0 && e[i - 1].weight < weight; --i) e[i] = e[i - 1];
        e[i] = {&player, weight};
    }

    // r is drawn over the weights (or over the whole part of their sum); the first candidate whose
    // running total passes it is picked; a random candidate when none does; none without any.
    PlayerPtr Pick(bool wholeSum) const {
        if (count == 0) return nullptr;
        const Entry* e = data();
        double sum = 0;
        for (size_t i = 0; i < count; ++i) sum += e[i].weight;
        // Cutting the sum to its whole part favours the front of the list. With weights 2.5 and
        // 1.2 the range is 3 rather than 3.7, so the second player wins only for r from 2.5 to 3.
        const double r = RandomExtension::NextDouble(0.0, wholeSum ? std::trunc(sum) : sum);
        double running = 0;
        for (size_t i = 0; i < count; ++i) {
            running += e[i].weight;
            // Being strict, this passes over zero weights even when r is 0, and finds nobody when
            // all weights are 0.
            if (running > r) return *e[i].player;
        }
        // The count is at least 1 here, so the index range from 0 to count - 1 is valid.
        return *e[static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int>(count) - 1))].player;
    }

private:
    struct Entry {
        const PlayerPtr* player;
        double weight;
    };
    static constexpr size_t INLINE = 8;
    Entry* data() { return heap.empty() ? inlineEntries : heap.data(); }
    const Entry* data() const { return heap.empty() ? inlineEntries : heap.data(); }

    Entry inlineEntries[INLINE];
    std::vector<Entry> heap;
    size_t count = 0;
};

} // namespace

// Builds the chance in a fixed order: base percentage, bonuses, defense, position factor, then
// injuries and fatigue. The last two are added after the multiplication, so position does not
// scale them.
double BasketballGameHelper::GetShotChance(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                           bool isThreePointer, bool isPaintShot, int shotBonus) {
    double p = isThreePointer ? shooter.Base3FieldGoalPercentage : shooter.BaseFieldGoalPercentage;
    // Big men are poor shooters away from the basket, from three too.
    if (!isPaintShot && shooter.Position >= BasketballPlayer::POSITION_PF) p /= 1.5;
    // Added after the big men's division, so these bonuses count in full: a bonus of 3 with a
    // potential of 2 adds 0.05. Widening to 64 bits keeps the absolute value defined for the
    // lowest int.
    p += shooter.PotentialBonus / 100.0 + std::llabs(int64_t{shooter.Potential}) / 100.0;
    if (shotBonus != 0) p += static_cast<double>(static_cast<float>(shotBonus) / 100.0f);

    const double d = (static_cast<double>(defender.DefenseRating) + defender.PotentialBonus -
                      std::llabs(int64_t{defender.Potential}) - 50) /
                     500.0;
    // The sign flips with the shot type. A shooter at position 0 against a defender at 2 gets a
    // factor of 1.04 on a three and 0.96 on a two.
    const double positions = isThreePointer ? static_cast<double>(defender.Position) - shooter.Position
                                            : static_cast<double>(shooter.Position) - defender.Position;
    // With p = 0.45, d = 0.06 and a factor of 1.04 this gives 0.4056.
    double x = (p - d) * (1 + 0.02 * positions);
    if (shooter.IsInjured()) x -= INJURY_SHOT_EFFECT;
    if (defender.IsInjured()) x += INJURY_SHOT_EFFECT;
    // Each missing point of energy costs 0.001: energy 60 takes off 0.04, energy 0 takes off 0.1.
    x -= static_cast<double>(static_cast<float>(100 - int64_t{shooter.GameEnergy}) / 1000.0f);
    return Clamp(x, MIN_SHOT_CHANCE, MAX_SHOT_CHANCE);
}

// The bonus is read and cleared before the draw, so a miss spends it too. Without a box score the
// shot is taken with no bonus.
bool BasketballGameHelper::ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                     bool isThreePointer, bool isPaintShot, BasketGameStats* shooterStats) {
    int bonus = 0;
    if (shooterStats && shooterStats->ShotBonus != 0) {
        bonus = shooterStats->ShotBonus;
        shooterStats->ShotBonus = 0; // spent by this shot
    }
    return Draw(GetShotChance(shooter, defender, isThreePointer, isPaintShot, bonus));
}

double BasketballGameHelper::GetBlockChance(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                            bool isThreePointer, const BasketGameConfig* config) {
    // Two blocks per game at equal levels give 0.1; a three-pointer cuts that to about 0.033, and
    // the super block doubles whichever applies. The cap comes last, so doubling cannot pass it.
    double b = defender.BaseBlocksPerGame / 20 * LevelFactor(defender, shooter);
    if (isThreePointer) b /= 3;
    if (config && config->IsSuperBlockEnabled) b *= 2;
    return Clamp(b, 0, MAX_BLOCK_CHANCE);
}

bool BasketballGameHelper::TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                          bool isThreePointer, const BasketGameConfig* config) {
    return Draw(GetBlockChance(shooter, defender, isThreePointer, config));
}

double BasketballGameHelper::GetStealChance(const BasketballPlayer& shooter, const BasketballPlayer& defender,
                                            const BasketGameConfig* config) {
    // Before the factors below, a defender needs more than 4.2 steals per game to rise above the
    // 0.1 floor, since 4.2 / 42 = 0.1.
    double s = defender.BaseStealsPerGame / 42;
    // A gap of exactly 10 changes nothing. Turnovers of 15 against 3 steals raise the chance by a
    // tenth; 15 steals against 3 turnovers lower it by a tenth.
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

bool BasketballGameHelper::IsFoulOnFailedSteal(bool isBlacktopGame) {
    return !isBlacktopGame && Draw(FOUL_ON_STEAL_CHANCE);
}

// The percentage is a fraction from 0 to 1 and is not clamped: 0 misses every time and 1 scores
// every time.
bool BasketballGameHelper::ShootFreeThrow(const BasketballPlayer& shooter) {
    return shooter.BaseFreeThrowsPercentage > RandomExtension::NextDouble();
}

// With assists of 6, 3 and 1 the three teammates are picked about 60, 30 and 10 percent of the
// time. Empty entries are skipped, so the list size is a sufficient capacity.
std::shared_ptr<BasketballPlayer> BasketballGameHelper::GetAssistingPlayer(
    const BasketballPlayer& shooter, const std::vector<std::shared_ptr<BasketballPlayer>>& offensePlayers) {
    Candidates candidates(offensePlayers.size());
    for (const auto& p : offensePlayers)
        if (p && p->Id != shooter.Id) candidates.Add(p, Weight(p->BaseAssistsPerGame));
    return candidates.Pick(false);
}

// The shooter is left out only after a three-pointer and only when he is given; he is matched by
// id, not by address. The draw runs over the whole part of the weights' sum, unlike the passer's.
std::shared_ptr<BasketballPlayer> BasketballGameHelper::GetRebounder(
    const BasketballPlayer* shooter, const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers,
    bool isThreePointer, bool isOffense) {
    Candidates candidates(listPlayers.size());
    for (const auto& p : listPlayers) {
        if (!p) continue;
        if (isThreePointer && shooter && p->Id == shooter->Id) continue;
        candidates.Add(p, Weight(isOffense ? p->BaseOffenseReboundsPerGame : p->BaseDefenseReboundsPerGame));
    }
    return candidates.Pick(true);
}

double BasketballGameHelper::GetOffensiveReboundChance(const BasketballPlayer& offRebounder,
                                                       const BasketballPlayer& defRebounder, double offenseBonus,
                                                       double defenseBonus) {
    const double o = offRebounder.BaseOffenseReboundsPerGame;
    const double e = defRebounder.BaseDefenseReboundsPerGame;
    // The test avoids 0 / 0, which would give a chance that is not a number. Rebounds of 3 against
    // 6 give a share of one third; an offense bonus of 5 then makes it about 0.383.
    const double share = o + e == 0 ? 0.5 : o / (o + e);
    return offenseBonus / 100 + share - defenseBonus / 100 +
           static_cast<double>(static_cast<float>(offRebounder.TrainingReboundsLevel) / 100.0f) -
           static_cast<double>(static_cast<float>(defRebounder.TrainingReboundsLevel) / 100.0f);
}

// The attacker is checked first, so when both rebounders are absent the defense gets the ball.
// Neither early return uses a random number.
bool BasketballGameHelper::AttackerTryingToRebound(const BasketballPlayer* offRebounder,
                                                   const BasketballPlayer* defRebounder, double offenseBonus,
                                                   double defenseBonus) {
    if (!offRebounder) return false;
    if (!defRebounder) return true;
    return Draw(GetOffensiveReboundChance(*offRebounder, *defRebounder, offenseBonus, defenseBonus));
}

double BasketballGameHelper::GetPythagoreanProjection(const BasketballTeam& team) {
    // Negative points are raised to 0 because pow of a negative base with a fractional exponent is
    // not a number.
    const double scored = std::pow(std::max(0.0, static_cast<double>(team.PointsScored)), PYTHAGOREAN_EXPONENT);
    const double allowed = std::pow(std::max(0.0, static_cast<double>(team.PointsAllowed)), PYTHAGOREAN_EXPONENT);
    if (scored + allowed == 0) return 0.5;
    // The high exponent stretches small margins: 8000 points scored against 7800 allowed project
    // to about 0.587.
    return scored / (scored + allowed);
}

} // namespace VexoEngine20
