// Box-score readers of a play record and the small game records: per-player result lists, batter
// and starter game scores, complete games, no-hitters, box-score lines, game days and scores.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseballFixtures.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/game/BaseballGameStats.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using H = BaseballGameHelper;
using G = GameHit;

namespace {

// Builds a play record inning by inning: each half-inning a list of (player id, code).
InningHitResults Record(std::initializer_list<std::vector<std::pair<std::string, int>>> innings) {
    InningHitResults record;
    // Innings are numbered from 1, and the box-score readers below are given records keyed that
    // way.
    int inning = 1;
    for (const auto& half : innings) {
        // Indexing creates the entry even when the half-inning has no plays, so Record({{}}) holds
        // one empty list and differs from an empty record. The reference is needed for the plays
        // to land in the record itself.
        auto& list = record[inning++];
        for (const auto& [id, code] : half) list.push_back(std::make_shared<GameHit>(id, code));
    }
    return record;
}

// A starter's quiet half-inning: his entry and three outs.
std::vector<std::pair<std::string, int>> Quiet(const std::string& pitcher) {
    // The third out is a strikeout, so a reader that counted only OUT codes would come up one
    // short in each half-inning.
    return {{pitcher, G::PITCHING}, {"a", G::OUT}, {"b", G::OUT}, {"c", G::STRIKEOUT}};
}

TEST(BaseballBoxScore, ResultsByPlayerAndTheBatterGameScore) {
    const auto record = Record({{{"sp", G::PITCHING}, {"a", G::SINGLE}, {"b", G::STRIKEOUT}, {"a", G::STEAL}},
                                {{"sp", G::PITCHING}, {"a", G::HOMERUN}, {"a", G::RUN}}});
    const auto map = H::GetMapPlayerAndHitResults(record);
    // Keys keep the order of first appearance, not the alphabet, and the pitcher is among them
    // because his entry is a play under his id.
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"sp", "a", "b"}));
    EXPECT_EQ(map.at("a"), (std::vector<int32_t>{G::SINGLE, G::STEAL, G::HOMERUN, G::RUN}));

    struct Case {
        std::vector<int32_t> codes;
        int expected;
    };
    // The score starts from 40. Sacrifices, errors, pitching entries and RBI codes add nothing, so
    // the third row stays at the starting value, as does the empty list.
    for (const Case& c : {Case{{G::SINGLE, G::HOMERUN, G::RUN, G::OUT, G::OUT, G::STRIKEOUT}, 44},
                          Case{{G::WALK, G::STEAL, G::DOUBLE, G::TRIPLE}, 48},
                          Case{{G::SACRIFICE, G::ERROR, G::PITCHING, G::RBI}, 40}, Case{{}, 40}})
        EXPECT_EQ(H::GetGameScoreForBatter(&c.codes), c.expected);
    // A null list is accepted and scores like an empty one.
    EXPECT_EQ(H::GetGameScoreForBatter(nullptr), 40);
}

// Innings 1 to 4 earn 3 each and later ones 5, credited as soon as the starter's entry appears.
// The seventh thus gives 5 less 2 for the single, although he gets no out in it. The homeruns
// after the reliever's entry do not touch his 63.
TEST(BaseballBoxScore, TheStartersGameScoreStopsWhenHeIsRelieved) {
    // Six innings: 5 hits, 2 runs, 1 walk, 7 strikeouts; then a reliever in the 7th.
    auto record = Record({{{"sp", G::PITCHING}, {"a", G::STRIKEOUT}, {"b", G::STRIKEOUT}, {"c", G::STRIKEOUT}},
                          {{"sp", G::PITCHING}, {"a", G::SINGLE}, {"b", G::DOUBLE}, {"a", G::RUN}, {"c", G::OUT}},
                          {{"sp", G::PITCHING}, {"a", G::WALK}, {"b", G::STRIKEOUT}, {"c", G::STRIKEOUT}},
                          {{"sp", G::PITCHING}, {"a", G::HOMERUN}, {"a", G::RUN}, {"b", G::STRIKEOUT}},
                          {{"sp", G::PITCHING}, {"a", G::SINGLE}, {"b", G::SINGLE}, {"c", G::STRIKEOUT}},
                          {{"sp", G::PITCHING}, {"a", G::OUT}, {"b", G::OUT}, {"c", G::OUT}},
                          {{"sp", G::PITCHING}, {"a", G::SINGLE}, {"rp", G::PITCHING}, {"b", G::HOMERUN}},
                          {{"rp", G::PITCHING}, {"a", G::HOMERUN}}});
    // Innings 1-6: 50 + 4 x 3 + 2 x 5 - 10 - 8 - 1 + 7 = 60; the 7th adds his entry and a single.
    EXPECT_EQ(H::GetGameScoreForStarter(record), 60 + 5 - 2);

    Logger::ScopedCanLogForTests quiet(false);
    // Without a starter to judge, the result is 0 and not the opening 50, both for an empty record
    // and for one whose only half-inning has no plays.
    EXPECT_EQ(H::GetGameScoreForStarter(InningHitResults{}), 0);
    EXPECT_EQ(H::GetGameScoreForStarter(Record({{}})), 0);
}

// Only records of exactly nine half-innings qualify; eight or ten give no credit at all. A run on
// an error costs the shutout but keeps both other marks, a single does the reverse, and a hit
// after the reliever's entry is not held against the starter.
TEST(BaseballBoxScore, CompleteGamesNoHittersAndPerfectGames) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> extra; // added to the 9th half-inning
        int halfInnings;
        bool noHit, perfect;
        int completeGames, shutouts;
    };
    const std::vector<Case> cases{
        {"perfect", {}, 9, true, true, 1, 1},
        {"two walks", {{"a", G::WALK}, {"b", G::WALK}}, 9, true, false, 1, 1},
        {"run on an error, no hit", {{"a", G::ERROR}, {"a", G::RUN}}, 9, true, true, 1, 0},
        {"a single", {{"a", G::SINGLE}}, 9, false, false, 1, 1},
        {"a hit off the reliever", {{"rp", G::PITCHING}, {"a", G::SINGLE}}, 9, true, true, 1, 1},
        {"eight half-innings", {}, 8, false, false, 0, 0},
        {"extra innings", {}, 10, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        InningHitResults record;
        for (int i = 1; i <= c.halfInnings; ++i)
            for (const auto& [id, code] : Quiet("sp")) record[i].push_back(std::make_shared<GameHit>(id, code));
        // Indexing would create a ninth half-inning, so a row with fewer than nine must leave its
        // extra list empty, as the eight-inning row does.
        for (const auto& [id, code] : c.extra) record[9].push_back(std::make_shared<GameHit>(id, code));
        auto pitcher = Pitcher(100, 30);
        const auto result = H::IsNoHitterOrPerfectGame(record, *pitcher, true);
        EXPECT_EQ(result.Item1, c.noHit) << c.name;
        EXPECT_EQ(result.Item2, c.perfect) << c.name;
        EXPECT_EQ(pitcher->SeasonCompleteGames, c.completeGames) << c.name;
        EXPECT_EQ(pitcher->SeasonShutouts, c.shutouts) << c.name;

        // The last argument decides whether the pitcher's season counters are written. A second,
        // fresh pitcher shows that false leaves the complete games at zero.
        auto untouched = Pitcher(100, 30);
        H::IsNoHitterOrPerfectGame(record, *untouched, false);
        EXPECT_EQ(untouched->SeasonCompleteGames, 0) << c.name;
    }
}

TEST(BaseballBoxScore, GameStatLines) {
    EXPECT_EQ(BaseballGameStats(4, 2, 1, 1, 0, 1, 1, 0).GetGamescore(), 44);
    const BaseballGameStats pitcher(6.6, 5, 2, 1, 7);
    // The digit after the point counts outs, not tenths: 6.6 innings are shown as six innings and
    // two outs.
    EXPECT_EQ(pitcher.Innings, "6.2");
    EXPECT_EQ(pitcher.Hits, 5);
    EXPECT_EQ(pitcher.Strikeouts, 7);
    EXPECT_EQ(pitcher.AtBat, 0);
}

TEST(BaseballBoxScore, TheNotableBatterAndTheBatterLines) {
    // "b" and "c" both reach 4 points; "c" scores first.
    auto record = Record({{{"P", G::PITCHING}, {"c", G::SINGLE}, {"b", G::DOUBLE}, {"c", G::RUN}},
                          {{"P", G::PITCHING}, {"b", G::SINGLE}, {"c", G::SINGLE}, {"c", G::RUN}, {"b", G::STRIKEOUT}}});
    EXPECT_EQ(H::GetNotableBatter(record), "c");
    EXPECT_EQ(H::GetNotableBatter(InningHitResults{}), "");
    // An out and a walk are not enough to be notable, so the id comes back empty.
    EXPECT_EQ(H::GetNotableBatter(Record({{{"P", G::PITCHING}, {"a", G::OUT}, {"a", G::WALK}}})), "");

    // Caught stealing: neither an at-bat nor a steal; a sacrifice and an error count for nothing.
    auto runner = SinglesHitter(100, 30);
    runner->Id = "r";
    auto plays = Record({{{"P", G::PITCHING}, {"r", G::SINGLE}, {"r", G::STEAL}, {"r", G::RUN}},
                         {{"P", G::PITCHING}, {"r", G::WALK}, {"r", G::STEAL}, {"r", G::OUT}, {"r", G::SACRIFICE}},
                         {{"P", G::PITCHING}, {"r", G::HOMERUN}, {"r", G::RUN}, {"r", G::RBI}, {"r", G::ERROR}},
                         {{"P", G::PITCHING}, {"r", G::STRIKEOUT}, {"r", G::OUT}}});
    auto& caught = plays[2];
    // Index 2 is the steal and index 3 the out that goes with it. Both must carry the flag,
    // otherwise the line would show a second steal and a fifth at-bat.
    caught[2]->IsCaughtStealing = true;
    caught[3]->IsCaughtStealing = true;
    const auto line = H::GetBoxscoreStatsForBatter(*runner, plays);
    EXPECT_EQ(line.AtBat, 4);
    EXPECT_EQ(line.Hits, 2);
    EXPECT_EQ(line.Hr, 1);
    EXPECT_EQ(line.Runs, 2);
    EXPECT_EQ(line.Walks, 1);
    EXPECT_EQ(line.Steals, 1);
    EXPECT_EQ(line.Rbis, 1);
    EXPECT_EQ(line.Strikeouts, 1);
    // The raw list keeps what the stat line leaves out, including the flagged plays, the sacrifice
    // and the error: 3 + 4 + 4 + 2 = 13.
    EXPECT_EQ(H::GetListHitResultsForBatter(plays, *runner).size(), 13u);
    // The placeholders are numbered by statistic, not by place in the text: {0} is at-bats and {1}
    // is hits, so "{1}-{0}" prints 2-4.
    EXPECT_EQ(H::GetGameStatsForBatter("{1}-{0}, {2} R, {3} HR, {4} BB", *runner, plays), "2-4, 2 R, 1 HR, 1 BB");
}

TEST(BaseballBoxScore, PitcherLinesFollowTheMound) {
    auto starter = Pitcher(100, 30);
    starter->Id = "S";
    auto reliever = Pitcher(100, 30, 1, false);
    reliever->Id = "R";
    // The reliever comes in mid-way through the third and starts the fourth.
    auto record = Record({Quiet("S"),
                          {{"S", G::PITCHING}, {"a", G::SINGLE}, {"b", G::WALK}, {"c", G::OUT}, {"d", G::STRIKEOUT},
                           {"e", G::SACRIFICE}},
                          {{"S", G::PITCHING}, {"a", G::HOMERUN}, {"a", G::RUN}, {"R", G::PITCHING}, {"b", G::OUT},
                           {"c", G::OUT}, {"d", G::OUT}},
                          {{"R", G::PITCHING}, {"a", G::OUT}, {"b", G::STRIKEOUT}, {"c", G::OUT}}});
    const auto mine = H::GetGameStatsForPitcher(*starter, record);
    // The sacrifice in the second half-inning is its third out, which completes two innings. The
    // third adds a hit and a run but no out before he is replaced.
    EXPECT_EQ(mine.Innings, "2");
    EXPECT_EQ(mine.Hits, 2);
    EXPECT_EQ(mine.Runs, 1);
    EXPECT_EQ(mine.Walks, 1);
    EXPECT_EQ(mine.Strikeouts, 2);
    const auto relief = H::GetGameStatsForPitcher(*reliever, record);
    // The three outs he got after coming in during the third are not credited, so he shows one
    // inning and not two.
    EXPECT_EQ(relief.Innings, "1") << "credited from the half-inning he starts";
    EXPECT_EQ(relief.Strikeouts, 1);
    EXPECT_EQ(H::GetGameStatsForPitcher("{0} IP, {1} H, {2} R, {3} BB, {4} K", *starter, record), "2 IP, 2 H, 1 R, 1 BB, 2 K");

    auto winners = std::make_shared<BaseballTeam>(Platform::LoadTag{});
    // The reliever is listed first, so picking the starter cannot come from list order.
    winners->listPitchers = {reliever, starter};
    const auto notable = H::FindNotablePitcher(*winners, record);
    EXPECT_EQ(notable.Item1, starter);
    EXPECT_DOUBLE_EQ(notable.Item2[0], 2.0) << "every out until the reliever's entry";
    EXPECT_EQ(notable.Item2[1], 2.0);
    EXPECT_EQ(notable.Item2[2], 1.0);

    auto batter = SinglesHitter(100, 30);
    batter->Id = "a";
    winners->listBatters = {batter};
    const auto star = H::FindNotableBatter(*winners, record);
    EXPECT_EQ(star.Item1, batter);
    // His plays are matched by id alone: out, single, homerun, run and out make four at-bats, two
    // hits, one homerun and one run.
    EXPECT_EQ(star.Item2, (std::array<int, 5>{4, 2, 1, 1, 0}));
    // A team without batters yields a null pointer, which callers have to check before using the
    // result.
    EXPECT_EQ(H::FindNotableBatter(BaseballTeam(Platform::LoadTag{}), record).Item1, nullptr);
}

TEST(BaseballBoxScore, PythagoreanProjection) {
    struct Case {
        int scored;
        int allowed;
        double expected;
    };
    // Plain squares would give 0.610 for 500-400, outside the tolerance, so the exponent itself is
    // tested. With no runs on either side the ratio would be 0 / 0, and an even 0.5 is returned
    // instead.
    for (const Case c : {Case{500, 400, 0.6011}, Case{400, 400, 0.5}, Case{0, 0, 0.5}, Case{0, 30, 0.0}, Case{30, 0, 1.0}}) {
        BaseballTeam team(Platform::LoadTag{});
        auto a = SinglesHitter(100, 30);
        auto b = SinglesHitter(100, 30);
        // Runs scored are summed over the batters and runs allowed over the pitchers. Splitting
        // the total between two batters makes the sum matter.
        a->seasonRuns = c.scored / 2;
        b->seasonRuns = c.scored - c.scored / 2;
        auto p = Pitcher(100, 30);
        p->seasonRuns = c.allowed;
        team.listBatters = {a, b};
        team.listPitchers = {p};
        EXPECT_NEAR(H::GetPythagoreanProjection(team), c.expected, 1e-3) << c.scored << "-" << c.allowed;
    }
}

} // namespace
