// The AI team's draft pick: pitcher or batter by the team's weakest area, corrected by a rating gap
// of 20, the best of each kind by the team's strategy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/baseball/season/BaseballDraftEngine.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;

namespace DraftEngineTest {

// AVG and OPS call for a batter, ERA and BULLPEN for a pitcher, unless the rating gap overrules
// the advice.
constexpr int AVG = BaseballStatsEngine::ADVICE_TYPE_AVG;
constexpr int ERA = BaseballStatsEngine::ADVICE_TYPE_ERA;
constexpr int OPS = BaseballStatsEngine::ADVICE_TYPE_OPS;
constexpr int BULLPEN = BaseballStatsEngine::ADVICE_TYPE_BULLPEN;

TEST(BaseballDraftEngine, WeakestAreaPicksTheKindAndAGapOfTwentyOverrulesIt) {
    struct Case {
        int advice;
        int pitcherRating;
        int batterRating;
        const char* expected;
    };
    // The pairs stand on both sides of the limit. With BULLPEN advice 60 against 79 is a gap of 19
    // and the pitcher stays, while 60 against 80 is exactly 20 and the batter is taken. The AVG
    // and OPS rows check the same limit the other way round.
    const Case cases[] = {
        {BULLPEN, 60, 79, "P"}, {BULLPEN, 60, 80, "B"}, {ERA, 60, 79, "P"}, {ERA, 60, 80, "B"},
        {ERA, 70, 60, "P"},     {AVG, 79, 60, "B"},     {AVG, 80, 60, "P"}, {OPS, 79, 60, "B"},
        {OPS, 80, 60, "P"},     {OPS, 60, 70, "B"},
    };
    for (const auto& c : cases) {
        // The ids "P" and "B" are what the expected column is compared with, so they must stay in
        // step with the table.
        const auto pitcher = RatedPitcher("P", c.pitcherRating, true);
        const auto batter = RatedBatter("B", "1B", c.batterRating);
        const auto chosen = BaseballDraftEngine::Choose(c.advice, pitcher, batter);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->Id, c.expected) << "advice " << c.advice << ", pitcher " << c.pitcherRating << ", batter "
                                          << c.batterRating;
    }
}

TEST(BaseballDraftEngine, AMissingKindLeavesTheOtherWhateverTheAdvice) {
    const auto pitcher = RatedPitcher("P", 40, true);
    const auto batter = RatedBatter("B", "1B", 40);
    // With one candidate missing there is no gap to measure, so the one present is returned for
    // each advice. With both missing the answer is null, which the caller has to expect.
    for (int advice : {AVG, ERA, OPS, BULLPEN}) {
        EXPECT_EQ(BaseballDraftEngine::Choose(advice, nullptr, batter), batter);
        EXPECT_EQ(BaseballDraftEngine::Choose(advice, pitcher, nullptr), pitcher);
        EXPECT_EQ(BaseballDraftEngine::Choose(advice, nullptr, nullptr), nullptr);
    }
}

TEST(BaseballDraftEngine, BestByStrategyKeyAndEqualKeysKeepDraftOrder) {
    // Strategy 3 ranks batters by defence alone.
    auto first = RatedBatter("first", "1B", 50);
    auto second = RatedBatter("second", "1B", 90);
    auto third = RatedBatter("third", "1B", 30);
    first->DefenseRating = second->DefenseRating = 40;
    // The third batter has the lowest rating, 30 against 50 and 90, so he can win only if the key
    // looks at his defence and nothing else.
    third->DefenseRating = 70;
    EXPECT_EQ(BaseballDraftEngine::GetBestBatter({first, second, third}, 3)->Id, "third");
    third->DefenseRating = 40;
    // All three now tie on a defence of 40. The first in the list wins although the second is
    // rated 90, so neither the rating nor the sort may break a tie.
    EXPECT_EQ(BaseballDraftEngine::GetBestBatter({first, second, third}, 3)->Id, "first");
    // An unknown strategy keys everybody 0: the first in the list.
    const std::vector<std::shared_ptr<BaseballPitcher>> pitchers = {RatedPitcher("p1", 40, true), RatedPitcher("p2", 90, true)};
    EXPECT_EQ(BaseballDraftEngine::GetBestPitcher(pitchers, 42)->Id, "p1");
    // Strategy 0 uses the pitcher's rating, so the 90 beats the 40. This shows that p1 won above
    // through the tie and not for his quality.
    EXPECT_EQ(BaseballDraftEngine::GetBestPitcher(pitchers, 0)->Id, "p2");
    // An empty list gives null, which Choose takes as a missing kind.
    EXPECT_EQ(BaseballDraftEngine::GetBestPitcher({}, 0), nullptr);
}

TEST(BaseballDraftEngine, TheTeamsTurnDraftsFromTheClassWithoutRemovingAnyone) {
    BaseballDraftEngine engine;
    auto team = TeamWith(9, 5, 7);
    BaseballDraftClass draftClass;
    // A class without players gives null, not an error, so the result must be checked before it is
    // used.
    EXPECT_EQ(engine.ChoosePlayerToDraft(draftClass, nullptr, *team), nullptr);
    draftClass.listPitchers = {RatedPitcher("p1", 40, true), RatedPitcher("p2", 90, true)};
    // The strategy is set by hand because the pick depends on it: an unknown one would tie the two
    // pitchers and return p1.
    team->draftPitchersStrategy = 0;
    const auto chosen = engine.ChoosePlayerToDraft(draftClass, nullptr, *team);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Id, "p2");
    // Choosing only reads the class. Both pitchers are still listed afterwards, so taking the
    // chosen one out is left to the caller.
    EXPECT_EQ(draftClass.listPitchers.size(), 2u);
    // With both kinds within 20 of each other, the team's weakest area decides.
    draftClass.listBatters = {RatedBatter("b1", "SS", 99)};
    // The advice is worked out from the team rather than assumed, so the test holds whichever area
    // the fixture leaves weakest. The ratings 90 and 99 are only 9 apart, so the gap of 20 cannot
    // overrule it.
    const int advice = BaseballStatsEngine::GetAdviceType(*team, false);
    const bool pitching = advice == ERA || advice == BULLPEN;
    EXPECT_EQ(engine.ChoosePlayerToDraft(draftClass, nullptr, *team)->Id, pitching ? "p2" : "b1");
}

} // namespace DraftEngineTest
