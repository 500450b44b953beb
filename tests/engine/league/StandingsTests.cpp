// The standings: conferences in the order they first appear, each by ranking points with equal
// points kept in input order; the sorting helpers. The sports' season points are tested on their
// own teams (tests/engine/league/sports).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestLeague.h"
#include "engine/league/standings/StandingsCalculator.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;

namespace {

// The id is written over the one made at construction, so that rows can refer to the team by a
// short readable name.
template <class T = TestTeam>
std::shared_ptr<T> Team(const std::string& id, int32_t conference) {
    auto t = std::make_shared<T>("City " + id, id);
    t->Id = id;
    t->Conference = conference;
    return t;
}

// The calculator gets teams and rows as separate lists, so the id given here must equal the team's
// for the two to be matched.
std::shared_ptr<SportsTeamStats> Row(const std::string& id, int32_t wins, int32_t losses) {
    auto r = std::make_shared<SportsTeamStats>(id);
    r->Wins = wins;
    r->Loses = losses;
    return r;
}

// Reduces a team list to its ids, so a wrong order shows up as readable text when a comparison
// fails.
template <class T>
std::vector<std::string> Ids(const std::vector<std::shared_ptr<T>>& teams) {
    std::vector<std::string> ids;
    for (const auto& t : teams) ids.push_back(t->Id);
    return ids;
}

// Rows are built so that input order and expected order differ where a rule must act. In the
// second, b and c both stand at 0.6 (6 of 10 and 3 of 5), so b stays first. In the last,
// conference 2 leads because e comes first in the input, even though f has the best record.
TEST(StandingsTest, EachRuleOfTheOrderInTurn) {
    struct Case {
        const char* rule;
        std::vector<std::pair<std::string, int32_t>> teams; // id, conference, in input order
        std::vector<std::tuple<std::string, int32_t, int32_t>> rows;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"by win percentage", {{"a", 0}, {"b", 0}, {"c", 0}}, {{"a", 3, 7}, {"b", 7, 3}, {"c", 5, 5}}, {"b", "c", "a"}},
        {"equal points keep input order", {{"a", 0}, {"b", 0}, {"c", 0}}, {{"a", 2, 8}, {"b", 6, 4}, {"c", 3, 2}}, {"b", "c", "a"}},
        {"ties stay in input order", {{"x", 0}, {"y", 0}}, {{"x", 5, 5}, {"y", 4, 4}}, {"x", "y"}},
        {"no game ranks behind a win", {{"n", 0}, {"w", 0}}, {{"n", 0, 0}, {"w", 1, 9}}, {"w", "n"}},
        {"conference of first appearance first", {{"e", 2}, {"f", 0}, {"g", 2}, {"h", 0}},
         {{"e", 1, 9}, {"f", 9, 1}, {"g", 8, 2}, {"h", 2, 8}}, {"g", "e", "f", "h"}},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<TestTeam>> teams;
        for (const auto& [id, conference] : c.teams) teams.push_back(Team(id, conference));
        std::vector<std::shared_ptr<SportsTeamStats>> rows;
        for (const auto& [id, w, l] : c.rows) rows.push_back(Row(id, w, l));
        StandingsCalculator<TestTeam> standings(teams, rows);
        EXPECT_EQ(Ids(standings.listTeams), c.expected) << c.rule;
        // The value stays 10 whatever the number of teams, down to the empty standings tested
        // below.
        EXPECT_EQ(standings.TeamsPerConference, 10) << c.rule;
        EXPECT_EQ(Ids(teams)[0], c.teams[0].first) << c.rule << ": the input list is left as it was";
    }
}

TEST(StandingsTest, RankingWithinEachConferenceAndEmptyStandings) {
    std::vector<std::shared_ptr<TestTeam>> teams = {Team("a", 0), Team("b", 1), Team("c", 0), Team("d", 1), Team("e", 1)};
    std::vector<std::shared_ptr<SportsTeamStats>> rows = {Row("a", 1, 9), Row("b", 5, 5), Row("c", 9, 1), Row("d", 6, 4), Row("e", 7, 3)};
    // Ranks count from 1 inside a conference: c and e each lead theirs, and b is third behind e
    // and d. An id that matches no team gets 0.
    EXPECT_EQ(StandingsCalculator<TestTeam>::GetRankingOfTeams(teams, rows, {"c", "e", "a", "b", "nobody"}, 8),
              (std::vector<int32_t>{1, 1, 2, 3, 0}));
    // Here conferences are ignored and the order follows the win percentages 0.9, 0.7, 0.6, 0.5
    // and 0.1.
    EXPECT_EQ(Ids(StandingsCalculator<TestTeam>::SortTeamsByWinPoints(teams, rows)),
              (std::vector<std::string>{"c", "e", "d", "b", "a"}));

    StandingsCalculator<TestTeam> empty(std::vector<std::shared_ptr<TestTeam>>{}, std::vector<std::shared_ptr<SportsTeamStats>>{});
    EXPECT_TRUE(empty.listTeams.empty());
    EXPECT_EQ(empty.TeamsPerConference, 10);
}

TEST(StandingsTest, ProbabilityFormulas) {
    EXPECT_DOUBLE_EQ(OrvalentStatsHelper::getLog5Probability(0.5, 0.5), 0.5);
    // By hand: 0.6 * 0.6 = 0.36 against 0.4 * 0.4 = 0.16, and 0.36 / 0.52 is about 0.6923.
    EXPECT_NEAR(OrvalentStatsHelper::getLog5Probability(0.6, 0.4), 0.6923, 5e-5);
    // When the second rate equals the league rate of 0.25, the two cancel out and the first rate
    // comes back unchanged.
    EXPECT_NEAR(OrvalentStatsHelper::getAdvancedLog5Probability(0.3, 0.25, 0.25), 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(OrvalentStatsHelper::getBasicProbability(0.5, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(OrvalentStatsHelper::getAverage(0.2, 0.4), 0.3);
}

} // namespace
