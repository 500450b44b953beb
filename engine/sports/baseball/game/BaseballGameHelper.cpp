/*
 * Draws the outcome of a plate appearance, an error or a steal at random, and reads a game's
 * record back into box scores, game scores, no-hitters and notable players. GameHit codes link the
 * two halves: GetHitResult returns one, and the readers walk InningHitResults, where a PITCHING
 * entry says whose work the following entries belong to. The readers therefore depend on the
 * entries being in order of play, with the starter named first in inning 1. Most results are
 * returned without touching the players, but IsNoHitterOrPerfectGame can add to the pitcher's
 * season counters.
 */
#include "engine/sports/baseball/game/BaseballGameHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/NumberExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "engine/sports/baseball/game/BullpenManager.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/core/Strings.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

// The coaching styles of a baseball team that change a plate appearance.
constexpr int COACHING_FOCUS_DEFENSE = 3;
// Compared with the batting team's style, while COACHING_FOCUS_DEFENSE is compared with the
// pitching team's, so each style counts only in its own half of the inning.
constexpr int COACHING_FOCUS_HR = 4;

// The league average by balance level, -3 to 3.
constexpr std::array<double, 7> BALANCE_TABLE{
    BaseballGameHelper::AVG_AVG_BALANCE_INSANELY_LOW, BaseballGameHelper::AVG_AVG_BALANCE_VERY_LOW,
    BaseballGameHelper::AVG_AVG_BALANCE_LOW,          BaseballGameHelper::AVG_AVG,
    BaseballGameHelper::AVG_AVG_BALANCE_HIGH,         BaseballGameHelper::AVG_AVG_BALANCE_VERY_HIGH,
    BaseballGameHelper::AVG_AVG_BALANCE_INSANE};

constexpr float EXTRA_INNINGS_FLOOR = 0.26f;
constexpr double MULTIPLAYER_FLOOR = 0.15;

// Only a steal's runner rate is capped; a catcher's arm takes the rest.
constexpr double MAX_RUNNER_RATE = 0.88;

void TraceAlways(const char* pattern, double p) { Logger::Log(Platform::Format(pattern, p)); }

// Inline, so that the sums of the model keep their values in registers when nothing is traced.
inline void Trace(bool tracing, const char* pattern, double p) {
    if (tracing) [[unlikely]]
        TraceAlways(pattern, p);
}

// Picks the league average that the log5 duel is measured against. A positive balance looks at the
// pitcher's ERA and a negative one at the batter's career OPS; a player who is already dominant by
// that figure overrides the level asked for.
double LeagueAverage(const BaseballBatter& batter, const BaseballPitcher& pitcher, int balance, bool isV3) {
    if (balance >= 1) {
        // A pitcher without innings has no ERA to call him dominant.
        const double era = pitcher.Era();
        if (pitcher.inningsPlayed() > 0 && era <= 2.5) {
            // The bounds are nested, so the strictest comes first. An ERA of 1.6 fails 1.25,
            // passes 1.8 and gives the low average; 2.2 passes neither and gives the plain one.
            if (era <= 1.25) return BaseballGameHelper::AVG_AVG_BALANCE_INSANELY_LOW;
            if (era <= 1.8) return BaseballGameHelper::AVG_AVG_BALANCE_LOW;
            return BaseballGameHelper::AVG_AVG;
        }
        // Levels 1 to 3 map to entries 4 to 6, the high half of the table. The test keeps level 4
        // and above from indexing past its end; those get the plain average.
        return balance <= 3 ? BALANCE_TABLE[static_cast<size_t>(balance + 3)] : BaseballGameHelper::AVG_AVG;
    }
    if (balance == 0) return BaseballGameHelper::AVG_AVG;
    // A batter with an OPS of 1.05 at level -2 gets the plain average normally, but under V3 he
    // misses the threshold and gets table entry 1. With V3 a batter past the threshold has at
    // least 1.1, so the plain average inside the branch is not reached.
    const double threshold = isV3 ? 1.1 : 1.0;
    const double ops = batter.CareerOps();
    if (ops >= threshold) {
        if (ops >= 1.2) return BaseballGameHelper::AVG_AVG_BALANCE_INSANE;
        if (ops >= 1.1) return BaseballGameHelper::AVG_AVG_BALANCE_HIGH;
        return BaseballGameHelper::AVG_AVG;
    }
    // Levels -3 to -1 map to entries 0 to 2; anything lower would give a negative index and falls
    // back to the plain average.
    return balance >= -3 ? BALANCE_TABLE[static_cast<size_t>(balance + 3)] : BaseballGameHelper::AVG_AVG;
}

// The opposite-hand rows come first and apply to everybody. After them a same-handed batter gets
// nothing unless he is a switch hitter, who has the advantage against either arm: one listed as
// left-handed gets 0.016 from a left-hander too. The last value is for a switch hitter whose hand
// is neither left nor right.
double PlatoonBonus(const BaseballBatter& batter, const BaseballPitcher& pitcher) {
    using P = BaseballPlayer;
    if (batter.hand == P::HAND_LEFT && pitcher.hand == P::HAND_RIGHT) return 0.016;
    if (batter.hand == P::HAND_RIGHT && pitcher.hand == P::HAND_LEFT) return 0.014;
    if (!batter.IsSwitchHitter) return 0;
    if (batter.hand == P::HAND_LEFT) return 0.016;
    if (batter.hand == P::HAND_RIGHT) return 0.014;
    return 0.022;
}

// The sum is added to the hit probability, so positive helps the batter. Hard and extreme mode
// stack: with both on, the player's side gets -0.125 and the other side +0.065. Contact and
// pitching bonuses ignore isPlayerTeam, and values of 0 or less have no effect; a ContactBonus of
// 5 adds 0.05. Two legends facing each other cancel out.
double DifficultyBonus(const BaseballBatter& batter, const BaseballPitcher& pitcher, bool isPlayerTeam,
                       const BaseballGameConfig& config) {
    double bonus = 0;
    if (!config.UserTeamId.empty()) {
        if (config.IsHardMode) bonus += isPlayerTeam ? -0.025 : 0.025;
        if (config.IsExtremeMode) bonus += isPlayerTeam ? -0.1 : 0.04;
    }
    if (config.ContactBonus > 0) bonus += config.ContactBonus / 100.0;
    if (config.PitchingBonus > 0) bonus -= config.PitchingBonus / 100.0;
    if (config.IsSuperLegendsMode) {
        if (batter.IsLegendary()) bonus += 0.025;
        if (pitcher.IsLegendary()) bonus -= 0.025;
    }
    return bonus;
}

// The id of the starter (the first entry of inning 1), or null for a record without one.
const std::string* StarterOf(const InningHitResults& record) {
    // The pointer handed back leads into the record itself, so it is good only while the record
    // and its first entry stay alive and unchanged.
    const GameHitList* first = record.find(1);
    if (!first || first->empty() || !first->front()) return nullptr;
    return &first->front()->hitterId;
}

// Calls f on each entry while the starter is on the mound: an inning's scan stops at another
// pitcher's PITCHING entry, and once he has been relieved later innings start with the reliever.
template <class F>
void ForEachWhileStarterPitches(const InningHitResults& record, const std::string& starter, F&& f) {
    for (const auto& [inning, hits] : record)
        for (const auto& hit : hits) {
            if (!hit) continue;
            if (hit->result == GameHit::PITCHING && hit->hitterId != starter) break;
            f(inning, *hit);
        }
}

} // namespace

// The keys include pitchers, because a PITCHING entry carries the pitcher's id as its hitterId.
// Each player's codes stay in order of play.
Platform::OrderedMap<std::string, std::vector<int32_t>> BaseballGameHelper::GetMapPlayerAndHitResults(
    const InningHitResults& hitResults) {
    Platform::OrderedMap<std::string, std::vector<int32_t>> map;
    for (const auto& [inning, hits] : hitResults)
        for (const auto& hit : hits)
            if (hit) map[hit->hitterId].push_back(hit->result);
    return map;
}

// Works from the code alone, so an OUT costs 2 whether or not it was a caught stealing. Codes
// without a case, such as RBI and PITCHING, are worth 0. A single, a run and a strikeout come to 2
// + 3 - 3 = 2.
int BaseballGameHelper::GameScoreWorth(int32_t code) {
    switch (code) {
    case GameHit::OUT: return -2;
    case GameHit::WALK:
    case GameHit::SINGLE:
    case GameHit::DOUBLE:
    case GameHit::TRIPLE:
    case GameHit::STEAL: return 2;
    case GameHit::HOMERUN: return 6;
    case GameHit::RUN: return 3;
    case GameHit::STRIKEOUT: return -3;
    default: return 0;
    }
}

// Null stands for a batter without recorded results and gives the base score.
int BaseballGameHelper::GetGameScoreForBatter(const std::vector<int32_t>* hits) {
    int score = BATTER_GAME_SCORE_BASE;
    if (hits)
        for (const int32_t code : *hits) score += GameScoreWorth(code);
    return score;
}

// Starts at 50 and follows the starter only. Seven innings with one PITCHING entry each give 4 * 3
// + 3 * 5 = 27; three singles, five strikeouts and a walk then make it 50 + 27 - 6 + 5 - 1 = 75.
// The inning's points are earned by its PITCHING entry, before any batter of that inning is
// counted. A record without a starter is logged and scores 0.
int BaseballGameHelper::GetGameScoreForStarter(const InningHitResults& pitchingHitResults) {
    const std::string* starter = StarterOf(pitchingHitResults);
    if (!starter) {
        Logger::LogException(std::invalid_argument("a starter's game score needs a first inning"));
        return 0;
    }
    int score = 50;
    ForEachWhileStarterPitches(pitchingHitResults, *starter, [&](int32_t inning, const GameHit& hit) {
        switch (hit.result) {
        case GameHit::PITCHING: score += inning <= 4 ? 3 : 5; break;
        case GameHit::SINGLE:
        case GameHit::DOUBLE:
        case GameHit::TRIPLE:
        case GameHit::HOMERUN: score -= 2; break;
        case GameHit::RUN: score -= 4; break;
        case GameHit::STRIKEOUT: score += 1; break;
        case GameHit::WALK: score -= 1; break;
        default: break;
        }
    });
    return score;
}

// Returns no-hitter first and perfect game second. A hit clears both flags and a walk only the
// second, so a perfect game is also a no-hitter.
Pair<bool, bool> BaseballGameHelper::IsNoHitterOrPerfectGame(const InningHitResults& pitchingHitResults,
                                                             BaseballPitcher& pitcher, bool addStats) {
    const std::string* starter = StarterOf(pitchingHitResults);
    if (!starter) {
        Logger::LogException(std::invalid_argument("a no-hitter needs a first inning"));
        return {false, false};
    }
    int halfInnings = 0;
    int runs = 0;
    bool noHit = true;
    bool perfect = true;
    ForEachWhileStarterPitches(pitchingHitResults, *starter, [&](int32_t, const GameHit& hit) {
        if (hit.result == GameHit::PITCHING) ++halfInnings;
        else if (hit.result == GameHit::RUN) ++runs;
        else if (hit.IsHit()) noHit = perfect = false;
        else if (hit.result == GameHit::WALK) perfect = false;
    });
    // Needs exactly nine PITCHING entries of the starter; 8 or 10 give false for both results and
    // leave the season counters alone.
    const bool complete = halfInnings == 9;
    // Each call with addStats set counts the game again, so it belongs in one call per game; other
    // callers pass false.
    if (complete && addStats) {
        pitcher.IncreaseSeasonCompleteGames();
        if (runs == 0) pitcher.IncreaseSeasonShutouts();
    }
    return {complete && noHit, complete && perfect};
}

// Blends two rates into one that lies between them when both are within 0 and 1: 0.3 and 0.1 give
// 0.3 / 1.2 = 0.25, and two equal rates give that same rate. The larger has to come first. The
// denominator is 0 only when min is max + 1.
double BaseballGameHelper::GetBasicProbability(double max, double min) {
    const double den = max + 1 - min;
    return den == 0 ? 0.0 : max / den;
}

// Draws in stages. The first number decides hit or no hit; a hit takes one more number for its
// kind, and otherwise walk, strikeout and sacrifice are tried in turn with a number each, leaving
// a plain out. A later rate therefore applies only to what the earlier stages let through, and
// reordering them would change every outcome's frequency.
int BaseballGameHelper::GetHitResult(const BaseballBatter& batter, const BaseballPitcher& pitcher, float batterBonus,
                                     float pitcherBonus, int currentInning, int defenseRating,
                                     int shouldBalancePitching, int numberOfOuts, bool isPlayerTeam,
                                     int battingTeamStrategy, int pitchingTeamStrategy,
                                     const BaseballGameConfig* gameConfig, bool isUsingAutoBalanceV3) {
    const bool tracing = IsInDebugMode && Logger::CanLog();

    // Plate appearances and batters faced, scaled by form; the home run and pitcher rates divide by them.
    const double atBats = batter.AtBat();
    const double batterWalks = batter.Walks();
    // Good form shrinks the count, which raises the home run rate divided by it. Energy 100 and
    // morale 75 give 1 - (150 + 75 - 125) / 1000 = 0.9, so 500 appearances count as 450.
    double pa = (atBats + batterWalks) * (1 - (1.5 * batter.Energy + batter.Morale - 125) / 1000);
    // A batter without appearances would otherwise cause a division by zero in the home run rate.
    if (pa == 0) pa = 0.1;

    const double innings = pitcher.inningsPlayed();
    const double hitsAllowed = pitcher.Hits();
    const double walksAllowed = pitcher.Walks();
    double bf = 3 * innings + hitsAllowed + walksAllowed;
    if (tracing) {
        Logger::Log(batter.Name + " is at bat with average " + NumberExtensions::ToPercentageString(batter.AverageToHit()));
        Logger::Log(Platform::Format("{0} is pitching with base batters faced {1} and op avg {2}", pitcher.Name, bf,
                                     hitsAllowed / bf));
    }
    // Here good form enlarges the count and so lowers the opponents' average. Energy 100 and
    // morale 85 give a factor of 1.1: 200 hits over 800 batters drop from 0.25 to 200 / 880, about
    // 0.227.
    bf *= 1 + (1.5 * pitcher.Energy + pitcher.Morale - 135) / 1000;
    // A pitcher who never faced a batter is read as a league-average one.
    const bool hasFacedBatters = bf > 0;
    const double league = LeagueAverage(batter, pitcher, shouldBalancePitching, isUsingAutoBalanceV3);
    const double opponentAverage = hasFacedBatters ? hitsAllowed / bf : league;
    if (tracing)
        Logger::Log(Platform::Format("{0} adjusted batters faced {1}. Op avg is {2}", pitcher.Name, bf, opponentAverage));

    const double average = batter.AverageToHit();
    // A batter cannot go far beyond his own average, whatever bonuses pile up below: 0.280 allows
    // at most 0.322, or about 0.354 under V3.
    double ceiling = average * 1.15;
    if (isUsingAutoBalanceV3) ceiling *= 1.1;

    // What the sums below read of the players and the settings, taken first: the sums then run
    // without calls in between.
    const bool atPreferredPosition = batter.IsPlayingAtPreferredPosition();
    const bool outOfPositionDh = batter.currentPosition == DH_POSITION && batter.preferedPosition != DH_POSITION;
    const double difficulty = gameConfig ? DifficultyBonus(batter, pitcher, isPlayerTeam, *gameConfig) : 0.0;
    const bool slugfestCatcher = gameConfig && gameConfig->IsCatcherSlugfest && batter.currentPosition == "C";
    // Without a baseline ERA or any innings there is nothing to compare, so the pitcher's
    // correction is skipped.
    const bool pitcherBalanced = pitcher.BaseCareerEra > 0 && innings > 0;
    const double era = pitcherBalanced ? pitcher.Era() : 0.0;
    const bool batterBalanced = batter.BaseCareerOps > 0;
    const double ops = batterBalanced ? batter.CareerOps() : 0.0;

    double p = GetAdvancedLog5Probability(average, opponentAverage, league);
    Trace(tracing, "Hit probability is {0}", p);
    if (atPreferredPosition) p += 0.01;
    if (batter.Strategy == BaseballPlayer::IndividualStategy::FocusOnContact) p += 0.01;
    if (outOfPositionDh) p -= 0.02;
    Trace(tracing, "Hit probability before bonus {0}", p);
    if (batter.TrainingBonus > 0) p += batter.BonusHits * 0.001;
    if (pitcher.TrainingBonus > 0) p -= std::abs(pitcher.TrainingBonus * 0.001);
    Trace(tracing, "Hit probability before potential {0}", p);
    p += batter.PotentialBonus * 0.002;
    p -= pitcher.PotentialBonus * 0.002;
    if (pitcher.Energy == 0) p += 0.05;
    Trace(tracing, "Hit probability before bonus {0}", p);
    // The bonus is in thousandths, so 10 adds 0.01. The division runs in single precision before
    // widening, which fixes the exact rounding.
    if (batterBonus != 0) p += static_cast<double>(batterBonus / 1000.0f);
    if (pitcherBonus != 0) p -= static_cast<double>(pitcherBonus / 1000.0f);
    Trace(tracing, "Hit probability before platoon {0}", p);
    p += PlatoonBonus(batter, pitcher);
    Trace(tracing, "Hit probability before game config {0}", p);
    if (gameConfig) p += difficulty;
    Trace(tracing, "Hit probability after difficulty {0}", p);
    if (slugfestCatcher) p += 0.05;
    // Injuries scale the sum, so they have to follow the additive bonuses. With both players
    // injured the factors make 0.9 * 1.1 = 0.99.
    if (batter.IsInjured()) p *= 0.9;
    if (pitcher.IsInjured()) p *= 1.1;
    Trace(tracing, "Hit probability before Auto balance {0}", p);

    // Pulls a pitcher back towards his baseline by making hits rarer when his ERA is far above it
    // and more frequent when it is far below. With a baseline of 3.0 an ERA of 5.4 exceeds 5.1 and
    // halves the chance. Any ERA under 1.2 doubles it, whatever the baseline.
    if (pitcherBalanced) {
        if (era > 1.7 * pitcher.BaseCareerEra)
            p *= 0.5;
        else if (era < AUTO_BALANCE_CHANGE_LATITUDE_PITCHERS * pitcher.BaseCareerEra || era < 1.2)
            p *= 2;
    }
    // The same pull for the batter, with the directions reversed: hitting far above his baseline
    // OPS halves his chance. V3 widens the tolerated band by half. A halving here and a doubling
    // for the pitcher cancel each other.
    if (batterBalanced) {
        const double latitude = isUsingAutoBalanceV3 ? AUTO_BALANCE_CHANGE_LATITUDE * 1.5 : AUTO_BALANCE_CHANGE_LATITUDE;
        if (ops > (1 + latitude) * batter.BaseCareerOps)
            p *= 0.5;
        else if (ops < (1 - latitude) * batter.BaseCareerOps)
            p *= 2;
    }

    // Long games get easier to hit in, so that they end.
    double cap = MAX_AVG;
    if (currentInning >= 17) {
        p *= 3;
        cap = 0.96;
    } else if (currentInning >= 13) {
        p *= 1.2;
        cap = 0.48;
    }
    Trace(tracing, "Hit probability before defense {0}", p);
    // A rating at the base is neutral and ten points are worth 0.01. Lowering the base to 45 gives
    // a defence-minded team 0.005 more: a rating of 60 takes off 0.015 instead of 0.01.
    const int defenseBase = pitchingTeamStrategy == COACHING_FOCUS_DEFENSE ? 45 : 50;
    p -= (static_cast<double>(defenseRating) - defenseBase) / 1000;
    // The lowest limit wins, so the batter's own ceiling still holds in long games: an average of
    // 0.250 stops at 0.2875 without V3, even after tripling.
    p = std::min({p, ceiling, cap});
    // Floors follow the limits so that they can override them. From inning 17 a 0.200 batter, held
    // to 0.23 by his ceiling without V3, is lifted to about 0.26.
    if (currentInning >= 17 && p < EXTRA_INNINGS_FLOOR) p = EXTRA_INNINGS_FLOOR;
    if (gameConfig && gameConfig->IsMpMode && p < MULTIPLAYER_FLOOR) p = MULTIPLAYER_FLOOR;
    Trace(tracing, "Final hit probability is {0}", p);

    if (RandomExtension::NextDouble() < p) {
        double power = battingTeamStrategy == COACHING_FOCUS_HR ? 3.252 : 3.25;
        if (batter.Strategy == BaseballPlayer::IndividualStategy::FocusOnPower) power += 0.001;
        if (gameConfig) {
            if (gameConfig->PowerBonus > 0) power += gameConfig->PowerBonus / 100.0;
            // Replaces the sum so far, so in retro mode neither PowerBonus nor the power
            // strategies count.
            if (gameConfig->IsRetroMode) power = 2.5;
        }
        const double homerunsAllowedRate = hasFacedBatters ? pitcher.Homeruns() / bf : 0.0;
        // One number is compared with stacked bounds, which only works in rising order. With a
        // home run chance of 0.14, a triple share of 0.02 and a double share of 0.18 the bounds
        // are 0.14, 0.16 and 0.34: 0.15 is a triple, 0.3 a double and 0.5 a single.
        const double v = RandomExtension::NextDouble();
        // Half of the pitcher's home run rate plus the batter's scaled one. With 20 home runs over
        // 800 batters, a batter factor of 20 and 500 appearances this is 0.0125 + 3.25 * 0.04 =
        // 0.1425.
        const double homerun = 0.5 * homerunsAllowedRate + power * (batter.GetHomerunFactorToHit() / pa);
        if (v < homerun) return GameHit::HOMERUN;
        // The hit is already drawn, so doubles and triples are the batter's shares of his hits. A
        // pitcher's term on top would make each season's share larger than the one it was read
        // from, and extra-base hits would grow with every game played.
        const double triple = homerun + batter.GetTriplesShareOfHits();
        if (v < triple) return GameHit::TRIPLE;
        const double doubleHit = triple + batter.GetDoublesShareOfHits();
        if (v < doubleHit) return GameHit::DOUBLE;
        return GameHit::SINGLE;
    }

    // The batter's rates per plate appearance; a pitcher without innings takes the batter's own
    // rate in the duel (no record of his to weigh against it).
    const double batterAppearances = atBats + batterWalks;
    const double batterWalkRate = batterAppearances == 0 ? 0.0 : batterWalks / batterAppearances;
    // Each command level takes one walk off the pitcher's record, never below zero. With 60 walks,
    // level 5 and 200 innings the rate is 55 / 600, about 0.092.
    const double pitcherWalkRate =
        innings > 0 ? std::max(0.0, walksAllowed - pitcher.TrainingSpeedOrCommandLevel) / (3 * innings) : batterWalkRate;
    if (RandomExtension::NextDouble() <
        GetBasicProbability(std::max(pitcherWalkRate, batterWalkRate), std::min(pitcherWalkRate, batterWalkRate)))
        return GameHit::WALK;

    const double batterStrikeoutRate = batterAppearances == 0 ? 0.0 : batter.Strikeouts() / batterAppearances;
    // Energy of exactly 50 falls on the tired side.
    const double form = pitcher.Energy > 50 ? 1.05 : 0.95;
    const double pitcherStrikeoutRate = innings > 0
                                            ? pitcher.Strikeouts() * form / (3 * innings) + 0.005 * pitcher.TrainingPowerLevel
                                            : batterStrikeoutRate;
    if (RandomExtension::NextDouble() < GetBasicProbability(std::max(pitcherStrikeoutRate, batterStrikeoutRate),
                                                            std::min(pitcherStrikeoutRate, batterStrikeoutRate)))
        return GameHit::STRIKEOUT;

    // A sacrifice needs fewer than two outs. With two outs the first test fails and no random
    // number is drawn.
    if (numberOfOuts <= 1 && RandomExtension::NextDouble() < batter.SluggingAverage()) return GameHit::SACRIFICE;
    return GameHit::OUT;
}

Pair<bool, std::shared_ptr<BaseballBatter>> BaseballGameHelper::IsItAnError(
    const std::vector<std::shared_ptr<BaseballBatter>>& listDefenders, const BaseballGameConfig* gameConfig) {
    auto defender = ListExtensions::Sample(listDefenders);
    if (!defender) return {false, nullptr};
    const double base = gameConfig && gameConfig->IsHardMode ? 0.10 : 0.04;
    const double chance = base - (static_cast<double>(defender->DefenseRating) - 50) / 1000;
    return {RandomExtension::NextDouble() < chance, defender};
}

// Weighs the runner's rate against the catcher's arm, relative to a 0.7 league success rate. A
// runner at 0.7 against a catcher rated 57 (arm 30) gets 0.7 / (0.7 + 0.3), his own rate; against
// the default arm of 5 he gets 0.95.
bool BaseballGameHelper::TryToStealBase(const BaseballBatter* catcher, double initialStealPercentage,
                                        const BaseballPitcher& pitcher, const BaseballGameConfig* gameConfig) {
    // The weak default applies when there is no catcher or when the man behind the plate prefers
    // another position, however well he fields.
    double arm = 5;
    if (catcher && catcher->preferedPosition == "C")
        arm = static_cast<double>(static_cast<float>(catcher->DefenseRating) / 1.9f);

    // NaN has to go before the clamp below, which would let it through and make each later
    // comparison false.
    double percentage = std::isnan(initialStealPercentage) ? 0.0 : initialStealPercentage;
    if (pitcher.hand == BaseballPlayer::HAND_LEFT) percentage -= 8;
    double runner = percentage / 100;
    // Added before the cap, so the bonus cannot lift a runner past MAX_RUNNER_RATE.
    if (gameConfig && gameConfig->StealBonus > 0) runner += gameConfig->StealBonus / 100.0;
    // A rate below 0 (a weak runner against a left-hander) would turn the log5 below upside down.
    runner = std::clamp(runner, 0.0, MAX_RUNNER_RATE);
    // The catcher's chance of not throwing the runner out; an arm past 100 throws everyone out.
    const double notThrownOut = std::clamp(1 - arm / 100, 0.0, 1.0);

    const double leagueSuccess = static_cast<double>(0.7f);
    const double leagueFailure = static_cast<double>(0.3f);
    const double x = runner * notThrownOut / leagueSuccess;
    const double den = x + (1 - runner) * (1 - notThrownOut) / leagueFailure;
    // The denominator is 0 when a runner at 0 meets an arm of 0; he then fails instead of dividing
    // by zero.
    const double chance = den > 0 ? x / den : 0.0;
    return RandomExtension::NextDouble() < chance;
}

namespace {

// Points of a result towards the game's notable batter.
int NotablePoints(int32_t code) {
    // Outs and strikeouts cost nothing, so a total never falls. Codes left at 0 also keep a player
    // out of GetNotableBatter's totals.
    switch (code) {
    case GameHit::SINGLE: return 1;
    case GameHit::DOUBLE: return 2;
    case GameHit::TRIPLE: return 3;
    case GameHit::HOMERUN: return 4;
    case GameHit::RUN: return 1;
    default: return 0;
    }
}

// A pitcher's counts against the batters he faced.
struct PitchingLine {
    int outs = 0;
    int hits = 0;
    int runs = 0;
    int walks = 0;
    int strikeouts = 0;

    void Add(const GameHit& hit) {
        if (hit.result == GameHit::WALK) ++walks;
        else if (hit.IsHit()) ++hits;
        else if (hit.result == GameHit::RUN) ++runs;
        else if (hit.result == GameHit::STRIKEOUT) ++strikeouts;
        // Tested apart from the chain above, so that one entry can count both as a strikeout and
        // as an out.
        if (hit.isOut()) ++outs;
    }
    // Thirds come out as decimals: 19 outs are 6.33 innings, not the 6.1 of baseball notation.
    double Innings() const { return outs / 3.0; }
};

template <class List>
auto FindById(const List& list, const std::string& id) -> typename List::value_type {
    for (const auto& p : list)
        if (p && p->Id == id) return p;
    return nullptr;
}

} // namespace

// Returns an empty id when nobody earned a point, since a total has to exceed 0 to be taken.
std::string BaseballGameHelper::GetNotableBatter(const InningHitResults& hitResults) {
    // Totals in order of each id's first point, so the strict comparison keeps the earliest on a tie.
    Platform::OrderedMap<std::string, int> totals;
    for (const auto& [inning, hits] : hitResults)
        for (const auto& hit : hits)
            if (hit && NotablePoints(hit->result) > 0) totals[hit->hitterId] += NotablePoints(hit->result);
    std::string best;
    int bestPoints = 0;
    for (const auto& [id, points] : totals)
        if (points > bestPoints) {
            best = id;
            bestPoints = points;
        }
    return best;
}

GameHitList BaseballGameHelper::GetListHitResultsForBatter(const InningHitResults& hitResults, const BaseballBatter& batter) {
    GameHitList list;
    for (const auto& [inning, hits] : hitResults)
        for (const auto& hit : hits)
            if (hit && hit->hitterId == batter.Id) list.push_back(hit);
    return list;
}

// Runs and RBIs come from entries of their own, so the HOMERUN case adds neither. A single, a
// walk, a strikeout and a home run give 3 at-bats and 2 hits.
BaseballGameStats BaseballGameHelper::GetBoxscoreStatsForBatter(const GameHitList& listHits) {
    BaseballGameStats line;
    for (const auto& hit : listHits) {
        if (!hit) continue;
        switch (hit->result) {
        case GameHit::OUT:
            // A runner caught stealing is out without having batted, so his average must not
            // suffer.
            if (!hit->IsCaughtStealing) ++line.AtBat;
            break;
        case GameHit::WALK: ++line.Walks; break;
        case GameHit::SINGLE:
        case GameHit::DOUBLE:
        case GameHit::TRIPLE:
            ++line.Hits;
            ++line.AtBat;
            break;
        case GameHit::HOMERUN:
            ++line.Hits;
            ++line.AtBat;
            ++line.Hr;
            break;
        case GameHit::RUN: ++line.Runs; break;
        case GameHit::STRIKEOUT:
            ++line.AtBat;
            ++line.Strikeouts;
            break;
        case GameHit::STEAL:
            if (!hit->IsCaughtStealing) ++line.Steals;
            break;
        case GameHit::RBI: ++line.Rbis; break;
        default: break;
        }
    }
    return line;
}

BaseballGameStats BaseballGameHelper::GetBoxscoreStatsForBatter(const BaseballBatter& player,
                                                                const InningHitResults& hitResults) {
    return GetBoxscoreStatsForBatter(GetListHitResultsForBatter(hitResults, player));
}

// The format's places are {0} at-bats, {1} hits, {2} runs, {3} home runs and {4} walks.
std::string BaseballGameHelper::GetGameStatsForBatter(std::string_view format, const BaseballBatter& batter,
                                                      const InningHitResults& hitResults) {
    const auto line = GetBoxscoreStatsForBatter(batter, hitResults);
    return Platform::Format(format, line.AtBat, line.Hits, line.Runs, line.Hr, line.Walks);
}

BaseballGameStats BaseballGameHelper::GetGameStatsForPitcher(const BaseballPitcher& pitcher,
                                                             const InningHitResults& hitResults) {
    PitchingLine line;
    for (const auto& [inning, hits] : hitResults)
        for (const auto& hit : hits) {
            if (!hit) continue;
            if (hit->result == GameHit::PITCHING) {
                if (hit->hitterId != pitcher.Id) break;
                continue;
            }
            line.Add(*hit);
        }
    return BaseballGameStats(line.Innings(), line.hits, line.runs, line.walks, line.strikeouts);
}

// The places are {0} innings, {1} hits, {2} runs, {3} walks and {4} strikeouts, a different order
// from the batter's line.
std::string BaseballGameHelper::GetGameStatsForPitcher(std::string_view format, const BaseballPitcher& pitcher,
                                                       const InningHitResults& hitResults) {
    const auto line = GetGameStatsForPitcher(pitcher, hitResults);
    return Platform::Format(format, line.Innings, line.Hits, line.Runs, line.Walks, line.Strikeouts);
}

// Expects the winning team's own offence, whereas FindNotablePitcher needs the record its pitchers
// worked in, that of the losing side. The five numbers keep the order of the batter's text line.
Pair<std::shared_ptr<BaseballBatter>, std::array<int, 5>> BaseballGameHelper::FindNotableBatter(
    const BaseballTeam& winnerTeam, const InningHitResults& hitResults) {
    auto batter = FindById(winnerTeam.listBatters, GetNotableBatter(hitResults));
    if (!batter) return {nullptr, {}};
    const auto line = GetBoxscoreStatsForBatter(*batter, hitResults);
    return {batter, {line.AtBat, line.Hits, line.Runs, line.Hr, line.Walks}};
}

Pair<std::shared_ptr<BaseballPitcher>, std::array<double, 5>> BaseballGameHelper::FindNotablePitcher(
    const BaseballTeam& winnerTeam, const InningHitResults& hitResults) {
    std::shared_ptr<BaseballPitcher> pitcher;
    std::string pitcherId;
    bool named = false;
    bool relieved = false; // another pitcher came in: the notable one's work is over
    PitchingLine line;
    for (const auto& [inning, hits] : hitResults) {
        for (const auto& hit : hits) {
            if (!hit) continue;
            if (hit->result != GameHit::PITCHING) {
                line.Add(*hit);
            } else if (!named) {
                named = true;
                // The id is kept apart from the pointer so that a reliever is still recognised
                // when the lookup finds nobody.
                pitcherId = hit->hitterId;
                pitcher = FindById(winnerTeam.listPitchers, pitcherId);
            } else if (hit->hitterId != pitcherId) {
                relieved = true;
                break;
            }
        }
        // The inner break leaves one inning only; the flag ends the whole scan, so nothing after
        // the first change of pitcher is counted.
        if (relieved) break;
    }
    if (!pitcher) return {nullptr, {}};
    return {pitcher, {line.Innings(), double(line.hits), double(line.runs), double(line.walks), double(line.strikeouts)}};
}

// Leaves out relievers who have already pitched in this game, keeping the team's order for the
// rest.
std::vector<std::shared_ptr<BaseballPitcher>> BaseballGameHelper::GetPossibleRelievers(BaseballGame& game,
                                                                                       const BaseballTeam& team) {
    const BullpenManager& bullpen = game.GetBullpenManager(team);
    std::vector<std::shared_ptr<BaseballPitcher>> relievers;
    for (const auto& p : team.ListRelievers())
        if (p && !bullpen.HasRelieverPlayed(*p)) relievers.push_back(p);
    return relievers;
}

// Estimates a winning share from the season runs of the players now on the roster. Equal runs give
// 1 / (1 + 1) = 0.5, and allowing none gives 1.
double BaseballGameHelper::GetPythagoreanProjection(const BaseballTeam& team) {
    double scored = 0;
    double allowed = 0;
    for (const auto& b : team.listBatters)
        if (b) scored += b->seasonRuns;
    for (const auto& p : team.listPitchers)
        if (p) allowed += p->seasonRuns;
    // Without runs scored the ratio below cannot be formed: a team that has allowed some gets 0,
    // and one with no runs either way gets an even 0.5.
    if (scored <= 0) return allowed > 0 ? 0.0 : 0.5;
    return 1.0 / (std::pow(allowed / scored, PYTHAGOREAN_EXPONENT) + 1.0);
}

} // namespace VexoEngine20
