#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/sports/baseball/game/BaseballGameStats.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "engine/sports/common/Log5.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballGameConfig;
class BaseballGame;
class BaseballTeam;

// The probability model of a plate appearance: from the two players' career statistics, the
// game's difficulty settings and the league's balance level it draws the outcome of one duel
// between a batter and a pitcher, whether a fielder errs, and whether a steal succeeds. It keeps
// no state; every draw comes from the shared generator, in the order the operations list.
class BaseballGameHelper {
public:
    static constexpr const char DH_POSITION[] = "DH";
    static constexpr double AVG_AVG = 0.26;
    static constexpr double AVG_AVG_BALANCE_INSANELY_LOW = 0.20;
    static constexpr double AVG_AVG_BALANCE_VERY_LOW = 0.22;
    static constexpr double AVG_AVG_BALANCE_LOW = 0.24;
    static constexpr double AVG_AVG_BALANCE_HIGH = 0.27;
    static constexpr double AVG_AVG_BALANCE_VERY_HIGH = 0.34;
    static constexpr double AVG_AVG_BALANCE_INSANE = 0.50;
    static constexpr double AUTO_BALANCE_CHANGE_LATITUDE = 0.15;
    static constexpr double AUTO_BALANCE_CHANGE_LATITUDE_PITCHERS = 0.7;
    static constexpr double MAX_AVG = 0.32;

    // Traces the hit probability through the development log; nothing turns it on by default.
    static inline bool IsInDebugMode = false;

    // One plate appearance: a GameHit code among OUT, WALK, SINGLE, DOUBLE, TRIPLE, HOMERUN,
    // STRIKEOUT and SACRIFICE (the last only with at most one out). gameConfig may be null.
    // batterBonus and pitcherBonus are thousandths of hit probability; shouldBalancePitching is
    // the league balance level (-3..3); the strategies are the teams' coaching styles.
    static int GetHitResult(const BaseballBatter& batter, const BaseballPitcher& pitcher, float batterBonus,
                            float pitcherBonus, int currentInning, int defenseRating, int shouldBalancePitching,
                            int numberOfOuts, bool isPlayerTeam, int battingTeamStrategy, int pitchingTeamStrategy,
                            const BaseballGameConfig* gameConfig, bool isUsingAutoBalanceV3);

    // Draws one fielder of the list, then whether he errs. The fielder comes back either way; an
    // empty list (or a missing fielder) is no error and draws nothing more.
    static Pair<bool, std::shared_ptr<BaseballBatter>> IsItAnError(
        const std::vector<std::shared_ptr<BaseballBatter>>& listDefenders, const BaseballGameConfig* gameConfig);

    // initialStealPercentage is on a 0-100 scale; catcher and gameConfig may be null.
    static bool TryToStealBase(const BaseballBatter* catcher, double initialStealPercentage,
                               const BaseballPitcher& pitcher, const BaseballGameConfig* gameConfig);

    // Box-score readers of a play record.
    // Every entry's code under its player id, in recorded order.
    static Platform::OrderedMap<std::string, std::vector<int32_t>> GetMapPlayerAndHitResults(
        const InningHitResults& hitResults);
    // 40 plus the worth of each code; 40 without a list.
    static constexpr int BATTER_GAME_SCORE_BASE = 40;
    static int GetGameScoreForBatter(const std::vector<int32_t>* hits);
    // What one result code adds to a batter's game score.
    static int GameScoreWorth(int32_t code);
    // The starting pitcher's score from the opponents' record (the starter is the first entry of
    // inning 1), counted until he leaves; 0 (logged) for a record without a first inning.
    static int GetGameScoreForStarter(const InningHitResults& pitchingHitResults);
    // (no-hitter, perfect game) of a starter who pitched nine half-innings. With addStats such a
    // starter is credited, on `pitcher`, a complete game and, without a run, a shutout.
    static Pair<bool, bool> IsNoHitterOrPerfectGame(const InningHitResults& pitchingHitResults,
                                                    BaseballPitcher& pitcher, bool addStats);
    // The id with the most game points (hits by bases, runs); a tie goes to the earliest to
    // score. Empty for a record without any point.
    static std::string GetNotableBatter(const InningHitResults& hitResults);
    // The batter's entries, in inning and list order.
    static GameHitList GetListHitResultsForBatter(const InningHitResults& hitResults, const BaseballBatter& batter);
    static BaseballGameStats GetBoxscoreStatsForBatter(const GameHitList& listHits);
    static BaseballGameStats GetBoxscoreStatsForBatter(const BaseballBatter& player, const InningHitResults& hitResults);
    // {0} at-bats, {1} hits, {2} runs, {3} homeruns, {4} walks.
    static std::string GetGameStatsForBatter(std::string_view format, const BaseballBatter& batter,
                                             const InningHitResults& hitResults);
    // The pitcher's line from the opponents' record: his half-innings until another pitcher takes
    // over (a reliever is credited from the next half-inning that starts with him).
    static BaseballGameStats GetGameStatsForPitcher(const BaseballPitcher& pitcher, const InningHitResults& hitResults);
    // {0} innings, {1} hits, {2} runs, {3} walks, {4} strikeouts.
    static std::string GetGameStatsForPitcher(std::string_view format, const BaseballPitcher& pitcher,
                                              const InningHitResults& hitResults);
    // The winner's notable batter (none when he is not on that team) with
    // [at-bats, hits, runs, homeruns, walks].
    static Pair<std::shared_ptr<BaseballBatter>, std::array<int, 5>> FindNotableBatter(
        const BaseballTeam& winnerTeam, const InningHitResults& hitResults);
    // The first pitcher of the opponents' record (looked up on the winner team; none when he is
    // not on it) with [innings, hits, runs, walks, strikeouts] until another pitcher appears.
    static Pair<std::shared_ptr<BaseballPitcher>, std::array<double, 5>> FindNotablePitcher(
        const BaseballTeam& winnerTeam, const InningHitResults& hitResults);
    // The team's relievers, in roster order, that have not pitched yet in this game.
    static std::vector<std::shared_ptr<BaseballPitcher>> GetPossibleRelievers(BaseballGame& game, const BaseballTeam& team);
    static constexpr double PYTHAGOREAN_EXPONENT = 1.83;
    // 1 / ((RA / RS)^1.83 + 1) from the season runs of the team's batters (RS) and runs allowed
    // by its pitchers (RA). Before any run either way it is an even 0.5.
    static double GetPythagoreanProjection(const BaseballTeam& team);

    // max / (max + 1 - min), the walk and strikeout chance of the larger and the smaller rate.
    static double GetBasicProbability(double max, double min);
    // Log5 (engine/sports/common/Log5.h) under the names the baseball rules use.
    static double GetLog5Probability(double pa, double pb) { return Log5::Probability(pa, pb); }
    static double GetAdvancedLog5Probability(double pa, double pb, double avg) {
        return Log5::AdvancedProbability(pa, pb, avg);
    }
};

} // namespace VexoEngine20
