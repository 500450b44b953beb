/*
 * Answers the separate questions of one football snap: who catches, whether a defender gets
 * through, how many yards a pass or run gains, whether a kick is good. Each contest turns ratings
 * or career rates into a chance, shifts it for the play chosen, a counter or an injury, and
 * compares it with a number from RandomExtension. Players, teams and strategies are only read, and
 * applying the answer is left to the caller. The number and order of draws are part of the
 * behaviour: an added, dropped or moved roll changes what the same random sequence produces.
 */
#include "engine/sports/football/game/FootballGameHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/RandomExtension.h"
#include "engine/features/RandomCurvesInstance.h"
#include "engine/sports/football/game/FootballGameConsts.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

using Strategy = FootballGameStrategy;

// A zero denominator gives 0, so a player with no games or no targets enters the formulas with a
// zero rate instead of an infinity or NaN.
double Ratio(double numerator, double denominator) { return denominator == 0 ? 0.0 : numerator / denominator; }

// A rate per game played, 0 for a player without games.
double PerGame(double count, const FootballPlayer& p) { return Ratio(count, p.PlayedGames()); }

// A uniform pick among the non-null players that match. Nothing is drawn when nobody matches, but
// one number is drawn even for a single match. The predicate must answer the same for a player
// each time, since a long list is tested twice.
template <class Match>
FootballGameHelper::PlayerPtr RandomMatching(const FootballGameHelper::PlayerList& players, Match match) {
    // The places of the first matching players are noted as they are counted: a squad on the field
    // is short, so the pick rarely walks the list again.
    constexpr int NOTED = 16;
    std::array<size_t, NOTED> noted{};
    int matching = 0;
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i] && match(*players[i])) {
            if (matching < NOTED) noted[static_cast<size_t>(matching)] = i;
            ++matching;
        }
    if (matching == 0) return nullptr;
    int k = RandomExtension::NextInt(0, matching - 1);
    if (k < NOTED) return players[noted[static_cast<size_t>(k)]];
    // Reached only when the pick lies beyond the noted places. With 20 matches and k = 17, the
    // walk counts k down past 17 matches and returns the 18th.
    for (const auto& p : players)
        if (p && match(*p) && k-- == 0) return p;
    return nullptr;
}

bool Listed(const std::vector<int32_t>& positions, int code) {
    return std::find(positions.begin(), positions.end(), code) != positions.end();
}

} // namespace

float FootballRunCurve::ExponentialCurveTo2(float x) { return RandomCurvesInstance::InstanceOrAuthored().Multiplier(x); }

FootballGameHelper::PlayerPtr FootballGameHelper::getPlayerAtPosition(const PlayerList& players, int position) {
    for (const auto& p : players)
        if (p && p->playerPosition == position) return p;
    return nullptr;
}

FootballGameHelper::PlayerPtr FootballGameHelper::getRandomPlayerAtPosition(const PlayerList& players,
                                                                            const std::vector<int32_t>& positions) {
    return RandomMatching(players, [&](const FootballPlayer& p) { return Listed(positions, p.playerPosition); });
}

// Falls back from the play's listed positions to potential receivers, then to the second player in
// the list. A step that finds nobody draws nothing, so at most one number is used.
FootballGameHelper::PlayerPtr FootballGameHelper::getBestReceiver(const PlayerList& players, const Strategy& strategy) {
    if (auto p = getRandomPlayerAtPosition(players, strategy.listPlayerPositions)) return p;
    if (auto p = RandomMatching(players, [](const FootballPlayer& q) { return q.isPotentialReceiver(); })) return p;
    return players.size() > 1 ? players[1] : nullptr;
}

bool FootballGameHelper::TryToPassGuard(const FootballPlayer& offender, const FootballPlayer& defender,
                                        bool hasCountered, bool isRunningPlay) {
    // A defender rated 90 against an offender rated 75 leads by 15, a chance of 5, or 10 when
    // countered. A defender who is not ahead counts as 0 rather than lowering the counter's bonus.
    const int d = std::max(0, defender.GetDefensiveRatingForPlay(isRunningPlay) - offender.GetOffensiveRatingForPlay(isRunningPlay));
    int chance = d / 3;
    if (hasCountered) chance += 5;
    return chance >= RandomExtension::RollD100();
}

bool FootballGameHelper::TryToSackQb(const FootballPlayer& qb, const FootballPlayer& defender, bool hasCountered) {
    // Sacks per game become a percentage per play, here a factor of 0.625. A quarterback with 2
    // per game gives 1.25, a defender with 0.5 gives about 10.3 after his extra weight of 33, and
    // their mean is about 5.8. The floor of 1 keeps a chance for players without sacks.
    const double perPlays = 100.0 / FootballGameConsts::PLAYS_PER_GAME;
    const double q = PerGame(qb.careerPassingSacks, qb) * perPlays;
    double d = PerGame(defender.GetDefenseSacks(), defender) * perPlays * 1.1 * 30;
    if (hasCountered) d *= 2;
    const double p = std::max(1.0, (q + d) / 2);
    return p * 100 >= RandomExtension::RollD100() * 100.0;
}

int FootballGameHelper::getSackMalusForQuaterback(const std::vector<const FootballPlayer*>& sackers, bool hasCountered) {
    int malus = 0;
    for (const FootballPlayer* p : sackers) {
        if (!p) continue;
        switch (p->PlayerLevel) {
        case SportsPlayer::PLAYER_LEVEL_ROOKIE: malus += 2; break;
        case SportsPlayer::PLAYER_LEVEL_NORMAL: malus += 5; break;
        case SportsPlayer::PLAYER_LEVEL_ELITE: malus += 7; break;
        case SportsPlayer::PLAYER_LEVEL_ALL_STAR: malus += 10; break;
        default: malus += 5; break;
        }
    }
    // The counter adds its 10 once, not per sacker: a rookie and an elite give 9, or 19 when
    // countered. TryToMakePass takes its malus in hundredths off the completion chance.
    return hasCountered ? malus + 10 : malus;
}

bool FootballGameHelper::tryToFumble(const FootballPlayer& qb) {
    // Only an all-star quarterback draws this first roll, which can spare him the fumble roll
    // below.
    if (qb.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR && RandomExtension::RollD100() < 25) return false;
    return RandomExtension::RollD100() < 18;
}

// Returns the yards thrown, with 0 standing for an incomplete pass as well as for a throw that
// truncates to less than one yard.
int FootballGameHelper::TryToMakePass(const FootballPlayer& qb, const FootballPlayer*, int malus, int,
                                      const Strategy& offense, const Strategy& defense, bool hasCountered,
                                      int offenseCoaching, int defenseCoaching, bool isEasyMode) {
    double p = qb.GetPassingPercentage() - malus / 100.0 + 0.25;
    if (qb.IsInjured()) p /= 2;
    // Injury and long passes scale only the base; the bonuses below are added afterwards at full
    // size. A rate of 0.60 with malus 10 gives 0.75, a long pass cuts that to 0.50, and an
    // uncountered long play's -12 leaves 0.38.
    if (offense.isLongPass) p /= 1.5;
    double c = p + offense.passBonus / 100.0 - defense.getPassingMalus(offense.type) / 100.0;
    if ((offenseCoaching == 1 && offense.distanceType == 0) || (offenseCoaching == 2 && offense.distanceType == 1)) c += 0.02;
    if ((defenseCoaching == 1 && offense.distanceType == 0) || (defenseCoaching == 2 && offense.distanceType == 1)) c -= 0.01;
    if (qb.IsLegendary()) c += 0.05;
    if (isEasyMode) c += 0.05;
    double g = 0;
    int h = 0;
    switch (offense.type) {
    case Strategy::TYPE_PASSING_LONG_PLAY:
        g = RandomExtension::NextDouble(1.0, 1.6);
        h = hasCountered ? -24 : -12;
        break;
    case Strategy::TYPE_PASSING_MEDIUM_PLAY:
        g = RandomExtension::NextDouble(0.9, 1.4);
        h = hasCountered ? -21 : -7;
        break;
    case Strategy::TYPE_PASSING_SHORT_PLAY:
        g = RandomExtension::NextDouble(0.5, 1.0);
        h = 5;
        break;
    default: break;
    }
    // Only the top is capped. A chance below zero needs no clamp, because it simply never
    // succeeds.
    const double chance = std::min(0.82, c + h / 100.0);
    if (!(RandomExtension::NextDouble() < chance)) return 0;
    const int yards = Platform::TruncateToInt((hasCountered ? g - 0.2 : g) * qb.getPassingYardsAverage());
    return yards < 1 ? 0 : yards;
}

bool FootballGameHelper::tryToReceivePass(const FootballPlayer& receiver, const FootballPlayer& defender, int yards,
                                          bool hasCountered) {
    // With 70 catches from 100 targets, a defender of level 1, a 20-yard pass and a receiving
    // average of 9, the chance is 0.70 + (5 - 20 + 9) / 100 = 0.64, or 0.44 when countered.
    double p = Ratio(receiver.careerReceivingReceptions, receiver.careerReceivingTargets) -
               std::abs(defender.PlayerLevel - 1) / 100.0 +
               ((hasCountered ? -15 : 5) - yards + Platform::TruncateToInt(receiver.getReceivingAverageYards())) / 100.0;
    if (receiver.IsInjured()) p /= 2;
    p = std::clamp(p, 0.0, 0.85);
    return RandomExtension::NextDouble() < p;
}

int FootballGameHelper::TryToRush(const FootballPlayer& rusher, const FootballPlayer& defender, bool isRunningPlay,
                                  const Strategy& offense, const Strategy& defense, bool hasCountered,
                                  int offenseCoaching, int defenseCoaching, bool isEasyMode) {
    // For a run after a catch, this roll decides first whether the receiver runs at all; a
    // designed run skips it.
    if (!isRunningPlay && RandomExtension::RollD100() < FootballGameConsts::PROBABILITY_TO_NOT_RUSH) return 0;
    // The rating follows the type of the offence's play, not isRunningPlay, so a run after a catch
    // on a passing play meets the defender's passing rating.
    const int r = defender.GetDefensiveRatingForPlay(offense.type == Strategy::TYPE_RUNNING_PLAY);
    int s = r < 70 ? 10 : r < 80 ? 20 : r < 90 ? 30 : 40;
    if (isRunningPlay) s += 10;
    if (hasCountered) s += 20;
    if (defenseCoaching == 0) s += 1;
    if (offenseCoaching == 0) s -= 2;
    if (rusher.IsInjured()) s *= 2;
    if (defender.IsInjured()) s /= 2;
    if (isEasyMode) s += 5;
    // s is the chance that the run is stopped. The gain is then drawn between -malusRun and 3
    // without using the rusher's average, and the floor of -3 below does not apply.
    if (s > RandomExtension::RollD100()) return RandomExtension::NextInt(-defense.malusRun, 3);
    const float f = FootballRunCurve::ExponentialCurveTo2(static_cast<float>(RandomExtension::NextDouble()));
    const int run = Platform::TruncateToInt(rusher.getRushingYardsAverage() * static_cast<double>(f));
    // An average of 4.5 with a curve value of 2 gives 9; a run bonus of 2 and a malus of 3 make it
    // 8.
    return std::max(-3, run + offense.runBonus - defense.malusRun);
}

bool FootballGameHelper::TryToIntercept(const FootballPlayer*, const FootballPlayer& defender, const Strategy& offense,
                                        const Strategy*, bool hasCountered) {
    const double b = PerGame(defender.getPassingInterceptions(), defender) * 100;
    // b is interceptions per 100 games. For b = 30 the polynomial gives about 30.2 and p about
    // 0.028, so 2.8 is compared with the roll, or 3.8 when countered. At b = 0 the polynomial is
    // negative, and the floor of 0.01 takes over.
    const double p =
        std::max(0.01, (0.0553 * b + 0.0414 * b * b - 0.0003 * b * b * b - 0.6466) / 100 / FootballGameConsts::PLAYS_PER_GAME * 15);
    if (p * 100 + (hasCountered ? 1 : 0) >= RandomExtension::RollD100()) return true;
    // A second, independent chance that belongs to the offence's play, rolled only when the
    // defender's own attempt has failed.
    return RandomExtension::RollD100() < offense.RiskProbability;
}

bool FootballGameHelper::TryToKickForFieldGoal(const FootballPlayer& kicker, int distanceToGoal) {
    // The kick is 10 yards longer than the distance to goal, so beyond 54 yards it fails without a
    // roll. Up to 20 yards the chance is 95 whatever the kicker's record. From 30 yards, k = 40,
    // an average of 35 and a success rate of 0.8 give 35 + 80 - 40 = 75.
    const int k = distanceToGoal + 10;
    if (k > 64) return false;
    double p = k <= 30 ? 95 : kicker.getFieldGoalYardsAverage() + (kicker.getFieldGoalSuccessPercentage() * 100 - k);
    if (kicker.IsInjured()) p /= 2;
    return p > RandomExtension::RollD100();
}

double FootballGameHelper::GetPythagoreanProjection(const FootballTeam& team) {
    // Both guards come before the division by PointsScored: a team without points either way is
    // rated even, and one that has only conceded gets 0. With 300 scored and 200 allowed the
    // result is about 0.68.
    if (team.PointsScored == 0 && team.PointsAllowed == 0) return 0.5;
    if (team.PointsScored == 0) return 0;
    return 1 / (std::pow(static_cast<double>(team.PointsAllowed) / team.PointsScored, 1.83) + 1);
}

const IFootballPlayRules& IFootballPlayRules::Standard() {
    // Created on the first call and shared from then on, so the returned reference stays valid
    // when a game falls back to it in Rules().
    static const IFootballPlayRules rules;
    return rules;
}

} // namespace VexoEngine20
