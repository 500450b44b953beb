// The prodigy's games: one drawn line, the game score, both teams' runs, the rewards, the clock.
#include <algorithm>
#include <string>

#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/features/prodigy/ProdigyEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

// Integer division toward zero; 0 for a divisor of 0.
int32_t Div(int32_t a, int32_t b) { return b == 0 ? 0 : a / b; }

// A missing curve counts as 0, so a null curve gives no runs or points instead of being
// dereferenced.
float CurveAt(const std::shared_ptr<Curve>& curve, float x) { return curve ? curve->Evaluate(x) : 0.0f; }

// The sum is made in 64 bits and then clamped, so a career counter near the int32 limit stops
// there instead of overflowing.
int32_t Add(int32_t counter, int32_t n) { return Platform::SaturateToInt32(int64_t{counter} + n); }

} // namespace

// Draws runs first, since hits and innings are derived from them, then adds the line to the career
// counters. Returns the runs the opponent scores and the game score.
std::pair<int32_t, int32_t> ProdigyEngine::GeneratePitcherScoringLine(ProdigyCharacter& c, ProdigyGameResult& result,
                                                                      int32_t difficulty) {
    const int32_t L = difficulty;
    const int32_t s1 = c.Skill1 + GetItemsBonus(c, 0), s2 = c.Skill2 + GetItemsBonus(c, 1);
    const int32_t s3 = c.Skill3 + GetItemsBonus(c, 2), s4 = c.Skill4 + GetItemsBonus(c, 3);
    // The divisor grows with the level: a skill of 40 takes 4 off a draw at level 1 (D is 10) but
    // 2 at level 3 (D is 20).
    const int32_t D = 5 * L + 5;
    const int32_t base = std::max(0, RandomExtension::NextInt(0, 9) - Div(s1, D));
    // At level 0 the divisor 25 * L would be 0 and Div would return 0, so s4 is used whole there.
    // An s4 of 100 gives 100 at level 0 and 2 at level 2.
    const int32_t save = L <= 0 ? s4 : Div(s4, 25 * L);
    const int32_t runs = std::max(0, RandomExtension::RollD100() < save ? base - 1 : base);
    // The floor of 1 lets a scoreless outing still have hits; 4 runs at a factor of 1.8 give 7.
    const int32_t hits = std::max(0, Platform::TruncateToInt(RandomExtension::NextDouble(1.0, 2.5) * std::max(1, runs)));
    const int32_t innings = std::max(1, RandomExtension::NextInt(3, 9) - runs);
    const int32_t walks = std::max(0, RandomExtension::NextInt(0, 5) - Div(s2, D));
    const int32_t strikeouts = Platform::TruncateToInt(RandomExtension::NextDouble(0.0, 2.0) * Div(s3, D));
    result.ProdigyScoringLine = std::to_string(innings) + "IP " + std::to_string(hits) + "H " + std::to_string(runs) + "R " +
                                std::to_string(walks) + "BB " + std::to_string(strikeouts) + "K";
    int32_t minRuns = runs;
    // Runs added when he does not finish the game go to the opponent's score, not to his line or
    // counters.
    if (innings < 9) minRuns += RandomExtension::NextInt(0, 3);
    // 6 innings, 5 hits, 2 runs, 1 walk and 6 strikeouts give 18 + 6 + 4 - 8 - 10 - 1 + 50 = 59.
    const int32_t gamescore =
        3 * innings + strikeouts + 2 * std::max(0, innings - 4) - 4 * runs - 2 * hits - walks + 50;
    c.Runs = Add(c.Runs, runs);
    c.Innings = Add(c.Innings, innings);
    // Hits and Walks count what a pitcher allowed; the batter's method adds a batter's own to the
    // same counters.
    c.Hits = Add(c.Hits, hits);
    c.Strikeouts = Add(c.Strikeouts, strikeouts);
    c.Walks = Add(c.Walks, walks);
    return {minRuns, gamescore};
}

std::pair<int32_t, int32_t> ProdigyEngine::GenerateBatterScoringLine(ProdigyCharacter& c, ProdigyGameResult& result,
                                                                     int32_t difficulty) {
    const int32_t L = difficulty;
    const int32_t s1 = c.Skill1 + GetItemsBonus(c, 0), s2 = c.Skill2 + GetItemsBonus(c, 1);
    const int32_t s3 = c.Skill3 + GetItemsBonus(c, 2);
    const int32_t D = L + 1;
    int32_t atBats = RandomExtension::NextInt(3, 5);
    // The integer division comes first: s1 of 50 at level 1 gives 25, then 25 / 25 / 10 + 0.2 =
    // 0.3 for each at-bat.
    const double hitChance = Div(s1, D) / 25.0 / 10.0 + 0.2;
    int32_t hits = 0;
    for (int32_t i = 0; i < atBats; ++i)
        if (RandomExtension::NextDouble() < hitChance) ++hits;
    // One roll decides home runs, walks and steals, so a low roll brings them together. With p at
    // 20, rolls of 1, 3 and 10 give 3, 2 and 1 home runs.
    const double r = RandomExtension::RollD100();
    const double p = Div(s2, D);
    const int32_t homeRuns = p / 10 > r ? 3 : p / 5 > r ? 2 : r < p ? 1 : 0;
    const int32_t walks = s1 / 5.0 > r ? 2 : s1 / 3.0 > r ? 1 : 0;
    // A home run is also a hit, so the hits drawn above are raised to at least that number.
    hits = std::max(hits, homeRuns);
    // Walks are not at-bats, but at-bats may not drop below hits: 4 with 2 walks and 3 hits become
    // 3.
    atBats = std::max(hits, atBats - walks);
    const double q = Div(s3, D);
    const int32_t steals = s3 / 10.0 > r ? 3 : q / 5 > r ? 2 : r < q ? 1 : 0;
    result.ProdigyScoringLine = std::to_string(atBats) + "AB " + std::to_string(hits) + "H " + std::to_string(homeRuns) +
                                "HR " + std::to_string(walks) + "BB " + std::to_string(steals) + "SB";
    const int32_t gamescore = 5 * hits + 6 * homeRuns + 4 * walks + 2 * steals - 2 * atBats + 40;
    c.AtBat = Add(c.AtBat, atBats);
    c.Hits = Add(c.Hits, hits);
    c.Walks = Add(c.Walks, walks);
    c.Steals = Add(c.Steals, steals);
    c.Homeruns = Add(c.Homeruns, homeRuns);
    return {homeRuns, gamescore};
}

// The first number returned depends on the position: the opponent's runs for a pitcher, the least
// his own team scores for a batter.
std::pair<int32_t, int32_t> ProdigyEngine::GenerateScoringLine(ProdigyCharacter& character, ProdigyGameResult& result,
                                                               int32_t difficulty) {
    return character.IsPitcher() ? GeneratePitcherScoringLine(character, result, difficulty)
                                 : GenerateBatterScoringLine(character, result, difficulty);
}

void ProdigyEngine::SimulateGame(ProdigyCharacter& character) {
    const auto& m = GetMetadata();
    auto result = std::make_shared<ProdigyGameResult>();
    result->WasProdigyHome = RandomExtension::GetRandomBool();
    const auto [minRuns, gamescore] = GenerateScoringLine(character, *result, character.Level);
    result->GameScore = gamescore;
    // Each call makes a new draw; a curve value of 0.43 becomes 4 runs.
    auto teamRuns = [&] {
        return Platform::TruncateToInt(10.0f * CurveAt(m.SimulationScoringCurve, static_cast<float>(RandomExtension::NextDouble())));
    };
    int32_t own = 0, opponent = 0;
    if (character.IsPitcher()) {
        own = teamRuns();
        opponent = minRuns;
    } else {
        own = minRuns + teamRuns();
        opponent = teamRuns();
        // A batter's fourth skill may take one run off the opponent: 100 at level 1 gives 100 / 50
        // = 2, the bound the roll must stay under.
        const int32_t save = Div(character.Skill4 + GetItemsBonus(character, 3), 25 * character.Level + 25);
        if (RandomExtension::RollD100() < save) opponent = std::max(0, opponent - 1);
    }
    // No game ends level: a 3-3 tie becomes a 4-3 win for the prodigy's team.
    if (own == opponent) ++own;
    result->HomeScore = result->WasProdigyHome ? own : opponent;
    result->VisitorScore = result->WasProdigyHome ? opponent : own;
    result->OpponentTeamName = TextOf(&ProceduralTextMetadata::ListSportsTeamNames);
    character.LastGameResult = result;
    // Both scores must be set by now, because the reward asks HasPlayerWon.
    GiveRewardAfterGame(character, *result, gamescore);
    // Widening to 64 bits first keeps the product of hours, seconds and ticks from overflowing
    // int32.
    character.NextGameTime =
        Platform::GetClock().LocalNow().AddTicks(int64_t{m.TimeBetweenGames} * 3600 * Platform::DateTime::TICKS_PER_SECOND);
    character.GamesSinceLastPotentialEvent = std::min(MAX_EVENT_COUNTER, character.GamesSinceLastPotentialEvent + 1);
    ++character.GamesPlayedThisSeason;
    // Saving comes last so that the result, rewards, next game time and counters are stored
    // together.
    SaveProdigy();
}

void ProdigyEngine::GiveRewardAfterGame(ProdigyCharacter& character, ProdigyGameResult& gameResult, int32_t gamescore) {
    const auto& m = GetMetadata();
    const float f = static_cast<float>(10 * character.Level + 100);
    // A bad outing can push the game score below zero, so the curves may be evaluated at a
    // negative x.
    const float x = static_cast<float>(gamescore) / 100.0f;
    // At level 2 f is 120, so a curve value of 0.25 pays 30 points. The win bonus is added after
    // the cap.
    const int32_t points = std::min(MAX_POINTS_REWARD, Platform::TruncateToInt(CurveAt(m.RewardProdigyPointsCurve, x) * f));
    const int32_t skills = std::min(MAX_SKILLS_REWARD, Platform::TruncateToInt(CurveAt(m.RewardSkillsPointsCurve, x) * f));
    const int32_t w = gameResult.HasPlayerWon() ? 1 : 0;
    gameResult.ProdigyPointsReward = points + w;
    gameResult.ProdigySkillsReward = skills + w;
    character.AddProdigyPoints(points + w);
    character.AddSkillPoints(skills + w);
}

} // namespace VexoEngine20
