// The league's statistics on a small hand-made league: team figures, levels and advice, the
// league rates, leader boards, award candidates and career similarity.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using E = BaseballStatsEngine;

namespace {

// The counters default to 0, so a test lists just the leading figures it needs, as in {"x", 10, 3}
// for 3 hits in 10 at-bats.
struct BatterLine {
    std::string id;
    int atBats = 0;
    int hits = 0;
    int homeruns = 0;
    int rbi = 0;
    int runs = 0;
    int steals = 0;
};

// Id and name are the same text, so expected lists can name players directly. Level 0 makes a
// rookie, and as many attempts as steals means he was never caught.
std::shared_ptr<BaseballBatter> SeasonBatter(const BatterLine& l, int age = 28, int level = 1) {
    auto b = SinglesHitter(1000, 260, level);
    b->Id = l.id;
    b->Name = l.id;
    b->Age = age;
    b->seasonAtBat = l.atBats;
    b->seasonHits = l.hits;
    b->seasonHomeruns = l.homeruns;
    b->seasonRbi = l.rbi;
    b->seasonRuns = l.runs;
    b->seasonSteals = l.steals;
    b->seasonStealsAttempts = l.steals;
    // Twenty games clear the award rule that wants more than ten; a test that needs fewer
    // overwrites the value.
    b->SeasonGames = 20;
    return b;
}

// ERA follows from the two figures as 9 x runs / innings, so 25 runs in 50 innings give 4.5. With
// 0 innings the ERA reads as 0, which several tests below depend on.
std::shared_ptr<BaseballPitcher> SeasonPitcher(const std::string& id, double innings, int runsAllowed, bool starter = true,
                                               int wins = 0, int strikeouts = 0) {
    auto p = Pitcher(300, 100, 1, starter);
    p->Id = id;
    p->Name = id;
    p->Age = 28;
    p->SeasonInningsPlayed = innings;
    p->seasonRuns = runsAllowed;
    p->SeasonWins = wins;
    p->seasonStrikeouts = strikeouts;
    return p;
}

std::shared_ptr<BaseballTeam> Club(const std::string& id, std::vector<std::shared_ptr<BaseballBatter>> batters,
                                   std::vector<std::shared_ptr<BaseballPitcher>> pitchers) {
    auto t = EmptyTeam(id);
    t->listBatters = std::move(batters);
    t->listPitchers = std::move(pitchers);
    return t;
}

// Works on lists of teams and of players alike, as both have an Id. A null entry becomes "-", so a
// gap shows up in the comparison instead of crashing it.
template <class List>
std::vector<std::string> Ids(const List& list) {
    std::vector<std::string> ids;
    for (const auto& p : list) ids.push_back(p ? p->Id : "-");
    return ids;
}

// Three clubs: A scores most, B and C tie on runs, C allows fewest.
std::shared_ptr<BaseballSeason> SmallLeague() {
    auto season = std::make_shared<BaseballSeason>();
    season->AddNewTeam(Club("A",
                            {SeasonBatter({"a1", 100, 30, 5, 20, 15, 4}), SeasonBatter({"a2", 100, 25, 2, 10, 10, 1}),
                             SeasonBatter({"a3", 0, 0, 0, 0, 0, 0})},
                            {SeasonPitcher("ap1", 50, 25), SeasonPitcher("ap2", 20, 4, false), SeasonPitcher("ap3", 0, 0)}));
    season->AddNewTeam(Club("B", {SeasonBatter({"b1", 100, 28, 5, 15, 12, 0})},
                            {SeasonPitcher("bp1", 60, 20), SeasonPitcher("bp2", 10, 6, false)}));
    // C has no reliever at all, which matters for the bullpen ranking.
    season->AddNewTeam(Club("C", {SeasonBatter({"c1", 80, 20, 3, 8, 12, 6})}, {SeasonPitcher("cp1", 40, 10)}));
    return season;
}

TEST(BaseballStatsTeams, FiguresRatesAndRankingsOfASmallLeague) {
    auto season = SmallLeague();
    const auto& a = *season->ListTeams[0];
    // 15 + 10 + 0 runs from the three batters of A; steals are 4 + 1 and home runs 5 + 2.
    EXPECT_DOUBLE_EQ(E::GetTeamTotalRuns(a), 25);
    EXPECT_DOUBLE_EQ(E::GetTeamTotalSteals(a), 5);
    EXPECT_DOUBLE_EQ(E::GetTeamTotalHomeruns(a), 7);
    EXPECT_DOUBLE_EQ(E::GetTeamRunsAllowed(a), 29);
    // a3 has no season at-bat and ap3 no inning: both stay out of the means.
    EXPECT_DOUBLE_EQ(E::GetTeamSeasonBattingAverageAverage(a), (0.30 + 0.25) / 2);
    // With false all pitchers count, 9 x 25 / 50 = 4.5 and 9 x 4 / 20 = 1.8; with true just the
    // starters. The mean is taken per pitcher and is not weighted by innings.
    EXPECT_DOUBLE_EQ(E::GetTeamSeasonEraAverage(a, false), (4.5 + 1.8) / 2);
    EXPECT_DOUBLE_EQ(E::GetTeamSeasonEraAverage(a, true), 4.5);
    EXPECT_DOUBLE_EQ(E::GetTeamSeasonBullpenEraAverage(a), 1.8);
    // An empty list gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(E::GetAverageOnList({}, [](const BaseballBatter& b) { return b.Average(); }), 0);

    // The league allowed 25 + 4 + 20 + 6 + 10 = 65 runs in 50 + 20 + 60 + 10 + 40 = 180 innings,
    // or 3.25 per nine.
    EXPECT_DOUBLE_EQ(E::GetAverageRuns9Average(*season), 9.0 * 65 / 180);
    double created = 0;
    for (const auto& b : season->AllListBatters()) created += b->SeasonRunsCreated();
    // Outs are at-bats less hits: 100 + 100 + 100 + 80 = 380 at-bats and 30 + 25 + 28 + 20 = 103
    // hits leave 277.
    EXPECT_DOUBLE_EQ(E::GetAverageRunsPerOut(*season), created / (380 - 103));
    EXPECT_DOUBLE_EQ(E::GetAverageRunsPerOut(BaseballSeason{}), 0) << "no out yet: no rate";
    EXPECT_DOUBLE_EQ(E::GetAverageRuns9Average(BaseballSeason{}), 0);

    struct Case {
        const char* name;
        std::vector<std::shared_ptr<BaseballTeam>> ranked;
        std::vector<std::string> expected;
    };
    // Batting figures rank highest first, runs allowed and ERA lowest first. B and C both have 12
    // runs and stay in league order. C leads the bullpens because a team without relievers has a
    // mean of 0, ahead of 1.8 for A and 5.4 for B.
    for (const auto& c : {Case{"runs", E::GetSortedTeamsByRuns(*season), {"A", "B", "C"}},
                          Case{"steals", E::GetSortedTeamsBySteals(*season), {"C", "A", "B"}},
                          Case{"homeruns", E::GetSortedTeamsByHomeruns(*season), {"A", "B", "C"}},
                          Case{"runs allowed", E::GetSortedTeamsByRunsAllowed(*season), {"C", "B", "A"}},
                          Case{"starters era", E::GetSortedTeamsByEra(*season), {"C", "B", "A"}},
                          Case{"bullpen era", E::GetSortedTeamsByBullpenEra(*season), {"C", "A", "B"}},
                          Case{"average", E::GetSortedTeamsByBattingAverage(*season), {"B", "A", "C"}}})
        EXPECT_EQ(Ids(c.ranked), c.expected) << c.name;
    // C's one batter now has 25 runs, equal to A's 15 + 10. A was added first and so stays ahead,
    // while C passes B's 12.
    season->ListTeams[2]->listBatters[0]->seasonRuns = 12 + 13; // C now ties A
    EXPECT_EQ(Ids(E::GetSortedTeamsByRuns(*season)), (std::vector<std::string>{"A", "C", "B"})) << "ties keep league order";
}

TEST(BaseballStatsTeams, LevelsAsTheCoachSeesThemAndTheAdvice) {
    // Nine batters of career average .240 (a weak batting level).
    auto team = TeamWith(9, 0, 0);
    for (auto& b : team->listBatters) {
        b->initialAtBat = 1000;
        b->initialHits = 240;
    }
    // A lower level is better, 0 being the best. The number is the coach's skill, and the flag
    // says whether that skill blurs what he sees.
    EXPECT_EQ(E::GetBattingTeamLevel(*team, 100, true), 2);
    // At skill 50 the average looks a tenth better, .240 x 1.1 = .264, enough to move up a level.
    // With the flag off, the same skill gives the true level 2.
    EXPECT_EQ(E::GetBattingTeamLevel(*team, 50, true), 1) << ".240 seen as .264";
    EXPECT_EQ(E::GetBattingTeamLevel(*team, 50, false), 2);
    EXPECT_EQ(E::GetBattingTeamLevel(*team, 99, true), 2) << "a skill of 99 sees it as it is";
    // The eight left would hit .400, yet the level stays at 2: without nine batters the averages
    // don't help.
    team->listBatters.pop_back();
    for (auto& b : team->listBatters) b->initialHits = 400;
    EXPECT_EQ(E::GetBattingTeamLevel(*team, 100, true), 2) << "eight batters are too few";

    // No season ERA anywhere: a mean of 0 and the best pitching level.
    auto pitchers = TeamWith(9, 3, 2);
    EXPECT_DOUBLE_EQ(E::GetTeamSeasonEraAverage(*pitchers, true), 0);
    EXPECT_EQ(E::GetPitchingTeamLevel(*pitchers, 100, true), 0);
    // A null opponent is accepted and gives level 0.
    EXPECT_EQ(E::GetPlatoonAdviceLevel(*pitchers, nullptr), 0);

    // Advice: batting .260 (1); starters' ERA, bullpen ERA and lineup OPS set per case.
    struct Case {
        double starterEra;
        double bullpenEra;
        int opsHits; // season hits of each lineup batter in 100 at-bats
        bool doesCoaching;
        int advice;
    };
    // The weakest area decides. 37 hits keep the OPS good enough, so the plain batting advice is
    // left; 30 make OPS the topic; ERAs of 5.0 outweigh that low OPS; a bad bullpen behind good
    // starters gives the bullpen advice, even with a coach who trains.
    for (const Case c : {Case{4.0, 4.0, 37, false, E::ADVICE_TYPE_AVG}, Case{4.0, 4.0, 30, false, E::ADVICE_TYPE_OPS},
                         Case{5.0, 5.0, 30, false, E::ADVICE_TYPE_ERA}, Case{4.0, 5.0, 37, true, E::ADVICE_TYPE_BULLPEN}}) {
        auto t = TeamWith(9, 1, 1);
        for (auto& b : t->listBatters) {
            b->initialAtBat = 1000;
            // Career hits make up for the season's: 249 + 37 and 256 + 30 are both 286 in 1100
            // at-bats, or .260. The OPS can thus change from case to case while the batting level
            // stays put.
            b->initialHits = 286 - c.opsHits; // a career .260 with the season
            b->seasonAtBat = 100;
            b->seasonHits = c.opsHits;
        }
        // Over nine innings the ERA equals the runs allowed. The cast cuts off decimals, so the
        // ERAs in the table have to be whole numbers.
        t->listPitchers[0]->SeasonInningsPlayed = 9;
        t->listPitchers[0]->seasonRuns = static_cast<int>(c.starterEra);
        t->listPitchers[1]->SeasonInningsPlayed = 9;
        t->listPitchers[1]->seasonRuns = static_cast<int>(c.bullpenEra);
        EXPECT_EQ(E::GetAdviceType(*t, c.doesCoaching), c.advice) << c.starterEra << " " << c.bullpenEra << " " << c.opsHits;
    }
    // Every area good: coaching when the coach trains, else the batting advice.
    auto good = TeamWith(9, 1, 1);
    // A career of 340 hits in 1100 at-bats is about .309, and ten home runs lift the OPS. The
    // pitchers have no innings, so their ERA of 0 counts as good too.
    for (auto& b : good->listBatters) {
        b->initialAtBat = 1000;
        b->initialHits = 300;
        b->seasonAtBat = 100;
        b->seasonHits = 40;
        b->seasonHomeruns = 10;
    }
    EXPECT_EQ(E::GetAdviceType(*good, true), E::ADVICE_TYPE_COACHING);
    EXPECT_EQ(E::GetAdviceType(*good, false), E::ADVICE_TYPE_AVG);
}

TEST(BaseballStatsLeaders, QualificationGrowsWithTheDay) {
    auto season = std::make_shared<BaseballSeason>();
    season->AddNewTeam(Club("A", {SeasonBatter({"ab29", 29, 9}), SeasonBatter({"ab30", 30, 5}), SeasonBatter({"ab60", 60, 10})},
                            {SeasonPitcher("ip0", 0, 0), SeasonPitcher("ip4", 4.6, 0), SeasonPitcher("ip5", 5, 1),
                             SeasonPitcher("ip10", 10, 9)}));
    struct Case {
        int day;
        std::vector<std::string> batters;
        std::vector<std::string> pitchers;
    };
    // From day 10 a batter needs 3 at-bats per day, so 30 is just enough on day 10 and too few on
    // day 11, when 33 are asked. Innings are half the day in whole numbers: day 11 asks 11 / 2 =
    // 5, which "ip5" still meets, and day 20 asks 10. Before day 10 everyone qualifies.
    for (const auto& c : {Case{9, {"ab29", "ab30", "ab60"}, {"ip0", "ip4", "ip5", "ip10"}},
                          Case{10, {"ab30", "ab60"}, {"ip5", "ip10"}}, Case{11, {"ab60"}, {"ip5", "ip10"}},
                          Case{20, {"ab60"}, {"ip10"}}}) {
        season->CurrentDay = c.day;
        EXPECT_EQ(Ids(E::GetListEligibleBatters(*season)), c.batters) << c.day;
        EXPECT_EQ(Ids(E::GetListEligiblePitchers(*season, true)), c.pitchers) << c.day;
        // With false the innings threshold is dropped and all four stay in on every day.
        EXPECT_EQ(E::GetListEligiblePitchers(*season, false).size(), 4u) << c.day;
    }
    season->CurrentDay = 9;
    // Without innings his ERA is 0. "ip4" has 0 as well, but the earlier one in the list wins the
    // tie.
    EXPECT_EQ(E::GetBestEraPlayerSync(*season)->Id, "ip0") << "on day 9 a pitcher without an inning can lead";
    season->CurrentDay = 10;
    // Now both of them are below 5 innings, and an ERA of 1.8 beats the 8.1 of "ip10".
    EXPECT_EQ(E::GetBestEraPlayerSync(*season)->Id, "ip5");
}

TEST(BaseballStatsLeaders, LeadersTiesAndTheWorkerForms) {
    auto season = SmallLeague();
    // Before day 10 nobody is filtered out, so the small totals of this league can lead.
    season->CurrentDay = 5;
    EXPECT_EQ(E::GetBestHrPlayerSync(*season)->Id, "a1") << "a tie goes to the earlier team";
    EXPECT_EQ(E::GetBestBattingAveragePlayerSync(*season)->Id, "a1");
    EXPECT_EQ(E::GetBestStealsPlayerSync(*season)->Id, "c1");
    // The forms without Sync hand back a result to wait for with get(), which has to give the same
    // leader as a direct call would.
    EXPECT_EQ(E::GetBestRbiPlayer(*season).get()->Id, "a1");
    EXPECT_EQ(E::GetBestRunsPlayer(*season).get()->Id, "a1");
    // "ap3" never pitched, so his ERA of 0 leads while no threshold applies.
    EXPECT_EQ(E::GetBestEraPlayer(*season).get()->Id, "ap3");

    auto& bp1 = season->ListTeams[1]->listPitchers[0];
    bp1->SeasonWins = 7;
    bp1->seasonStrikeouts = 50;
    // Day 130 asks for 130 / 2 = 65 innings and 390 at-bats, while the league's highest are 60 and
    // 100.
    season->CurrentDay = 130; // nobody has 65 innings, but strikeouts and wins ignore the threshold
    EXPECT_EQ(E::GetBestStrikeoutsPlayerSync(*season), bp1);
    EXPECT_EQ(E::GetBestWinsPlayerSync(*season), bp1);
    // The two ways to ask for wins differ: the Sync call above found bp1, this one filters by
    // innings first and ends with null.
    EXPECT_EQ(E::GetBestPitcherWins(*season).get(), nullptr) << "the innings threshold applies";
    EXPECT_EQ(E::GetBestBatterWar(*season).get(), nullptr);

    // Back to an early day, so that the missing game scores alone explain the null result.
    season->CurrentDay = 5;
    EXPECT_EQ(E::GetBestPitcherGamescore(*season).get(), nullptr) << "nobody has a game score";
    // The best single game counts: 71 beats the 70 of "ap1", whereas the mean of 55 and 71, 63,
    // would lose to it.
    season->ListTeams[2]->listPitchers[0]->ListSeasonGameScores = {55, 71};
    season->ListTeams[0]->listPitchers[0]->ListSeasonGameScores = {70};
    EXPECT_EQ(E::GetBestPitcherGamescoreSync(*season)->Id, "cp1");

    EXPECT_EQ(E::GetBestBatterCareerHits({}), nullptr);
    auto veteran = SinglesHitter(5000, 1500);
    veteran->Id = "vet";
    // The call ranks the list it is given, so a player who belongs to no team can win.
    EXPECT_EQ(E::GetBestBatterCareerHits({season->AllListBatters()[0], veteran})->Id, "vet");
}

TEST(BaseballStatsAwards, CandidatesFollowTheirRankings) {
    auto season = std::make_shared<BaseballSeason>();
    auto young = SeasonBatter({"young", 100, 40, 10, 30, 20, 5}, 24);
    auto exactly25 = SeasonBatter({"twentyfive", 100, 35, 8, 25, 18, 2}, 25);
    auto tenGames = SeasonBatter({"tengames", 100, 45, 12, 30, 25, 0}, 30);
    // "tengames" has the most hits and home runs, so a ranking that forgot the games rule would
    // put him first.
    tenGames->SeasonGames = 10;
    auto regular = SeasonBatter({"regular", 100, 30, 2, 25, 10, 1}, 30);
    auto rookie = SeasonBatter({"rookie", 100, 20, 1, 5, 5, 0}, 22, 0);
    auto rookieReliever = SeasonPitcher("rookieRP", 40, 2, false);
    rookieReliever->PlayerLevel = 0;
    // At 20 runs in 40 innings his ERA is 4.5 against 0.45 for the rookie reliever, so he can win
    // the rookie award just because relievers are left out.
    auto rookieStarter = SeasonPitcher("rookieSP", 40, 20, true);
    rookieStarter->PlayerLevel = 0;
    season->AddNewTeam(Club("A", {young, exactly25}, {SeasonPitcher("ace", 90, 10, true, 10, 90), rookieReliever}));
    season->AddNewTeam(Club("B", {tenGames, regular, rookie}, {SeasonPitcher("closer", 30, 3, false), rookieStarter}));

    const auto stars = E::GetAllStarBatters(*season, false);
    ASSERT_EQ(stars.size(), 3u) << "fewer than nine in the pool: all of them";
    // The all-star ranking has no rule on games played, so the man with ten games leads it. Item1
    // is the team and Item2 the player.
    EXPECT_EQ(stars[0].Item2, tenGames);
    EXPECT_EQ(stars[1].Item2, exactly25) << "25 is in the regular pool";
    EXPECT_EQ(stars[0].Item1->Id, "B");
    const auto youngStars = E::GetAllStarBatters(*season, true);
    // The young pool ends below 25: it takes the players aged 24 and 22 and leaves "twentyfive" to
    // the other one.
    EXPECT_EQ(Ids(std::vector{youngStars[0].Item2, youngStars[1].Item2}), (std::vector<std::string>{"young", "rookie"}));

    const auto month = E::GetBatterOfMonth(*season);
    EXPECT_EQ(month.Item2, young) << "exactly ten games are not enough";
    EXPECT_EQ(month.Item1->Id, "A");
    // "tengames" is missing here too, and so is the rookie.
    EXPECT_EQ(Ids(E::GetBatterMvpCandidates(*season)), (std::vector<std::string>{"young", "twentyfive", "regular"}));

    EXPECT_EQ(E::GetBatterRookieOfTheYear(*season), rookie);
    EXPECT_EQ(E::GetPitcherRookieOfTheYear(*season), rookieStarter) << "a rookie reliever never wins it";
    const double runs9 = E::GetAverageRuns9Average(*season);
    // 0.45 over 40 innings beats the 0.9 over 30 of "closer"; being a rookie is no bar to this
    // award.
    EXPECT_EQ(E::GetCloserYear(*season, runs9).Item2, rookieReliever);
    // The ace wins with an ERA of 1.0 although the rookie reliever's is lower, so ERA alone
    // doesn't settle it.
    EXPECT_EQ(E::GetPitcherOfMonth(*season).Item2->Id, "ace");
    EXPECT_EQ(E::GetMvpPitcher(*season, runs9).Item2->Id, "ace");
    // The league has four pitchers in all, so the size of 8 counts slots, not different players.
    EXPECT_EQ(E::GetAllStarPitchers(*season, false).size(), 5u + 3u) << "five starters' slots, then the bullpen's";

    BaseballSeason empty;
    // Without players the pair comes back with null members, so callers must test the item before
    // they use it.
    EXPECT_EQ(E::GetBatterOfMonth(empty).Item2, nullptr);
    EXPECT_EQ(E::GetBestBatterPlayerWeek(empty).Item1, nullptr);
    EXPECT_TRUE(E::GetTripleCrownBatters(empty).empty());
}

TEST(BaseballStatsAwards, TripleCrownsRankFromThePreviousTitle) {
    auto season = std::make_shared<BaseballSeason>();
    auto lowAvg = SeasonBatter({"low", 300, 80, 20, 90});
    auto highAvg = SeasonBatter({"high", 300, 100, 20, 90});
    // He would lead all three rankings, but 245 at-bats are too few for a title. The pitcher
    // "short" plays the same part below.
    auto tooFew = SeasonBatter({"few", 245, 150, 40, 120});
    auto bestEra = SeasonPitcher("era", 90, 10, true, 8, 80);
    auto mostWins = SeasonPitcher("wins", 100, 40, true, 14, 80);
    auto shortInnings = SeasonPitcher("short", 81.6, 1, true, 20, 200);
    season->AddNewTeam(Club("A", {lowAvg, highAvg, tooFew}, {bestEra, mostWins, shortInnings}));
    const auto batters = E::GetTripleCrownBatters(*season);
    ASSERT_EQ(batters.size(), 3u);
    // 100 / 300 beats 80 / 300. "low" stands first in the team, so plain roster order would give
    // him the tied titles; the next ranking starts from the order of this one instead.
    EXPECT_EQ(batters[0].Item1, highAvg);
    EXPECT_EQ(batters[0].Item2, BaseballBatter::BATTER_TITLE_BATTING_TITLE);
    EXPECT_EQ(batters[1].Item1, highAvg) << "tied on runs batted in: the better average";
    EXPECT_EQ(batters[1].Item2, BaseballBatter::BATTER_TITLE_RBI_TITLE);
    // Both have 20 home runs as well, and here just the title is checked, not its winner.
    EXPECT_EQ(batters[2].Item2, BaseballBatter::BATTER_TITLE_HR_TITLE);
    const auto pitchers = E::GetTripleCrownPitchers(*season);
    ASSERT_EQ(pitchers.size(), 3u);
    EXPECT_EQ(pitchers[0].Item1, bestEra);
    EXPECT_EQ(pitchers[0].Item2, BaseballPitcher::PITCHER_TITLE_ERA_TITLE);
    // 14 wins beat 8. Both have 80 strikeouts, so the last title goes to whoever led the wins; had
    // the ERA order decided, it would have been "era".
    EXPECT_EQ(pitchers[1].Item1, mostWins);
    EXPECT_EQ(pitchers[2].Item1, mostWins) << "tied on strikeouts: the wins ranking decides, 81 2/3 innings stay out";
}

TEST(BaseballStatsAwards, FilteredListsMatchTheLowerCasedName) {
    auto season = std::make_shared<BaseballSeason>();
    auto b = SeasonBatter({"x", 10, 3});
    b->Name = "Corvin Ashgrove";
    season->AddNewTeam(Club("A", {b}, {SeasonPitcher("p", 10, 3, false)}));
    EXPECT_EQ(E::GetFilteredListBatters(*season, -1, std::string("ashg"), false).size(), 1u);
    // Just the player's name is lower-cased, not the search text, so a caller has to pass lower
    // case: "Ashg" is not found in "corvin ashgrove".
    EXPECT_EQ(E::GetFilteredListBatters(*season, -1, std::string("Ashg"), false).size(), 0u);
    // The -1 in the other calls sets no restriction; 0 is a real choice that this batter doesn't
    // meet.
    EXPECT_EQ(E::GetFilteredListBatters(*season, 0, std::nullopt, false).size(), 0u);
    // The last flag drops the lone reliever when set and keeps him when clear.
    EXPECT_EQ(E::GetFilteredListPitchers(*season, -1, std::nullopt, false, true).size(), 0u);
    EXPECT_EQ(E::GetFilteredListPitchers(*season, -1, std::nullopt, false, false).size(), 1u);
    EXPECT_TRUE(E::GetFilteredListBatters(*season, -1, std::nullopt, true).empty()) << "an empty free-agent pool";
    // Each filter takes the list and returns the one to go on with, so a filter that returns
    // nothing empties the result even without a search text.
    const std::vector<E::BatterFilter> none{[](const E::Batters&) { return E::Batters{}; }};
    EXPECT_TRUE(E::GetFilteredListBatters(*season, -1, std::nullopt, false, &none).empty());
}

TEST(BaseballStatsSimilarity, BatterScores) {
    auto target = SinglesHitter(2000, 560);
    target->preferedPosition = "C";
    auto twin = SinglesHitter(2000, 560);
    twin->preferedPosition = "C";
    EXPECT_EQ(E::GetSimilarityScore(*target, twin.get()), 1000);
    // No one to compare with scores 0 instead of failing, and so does a career that is too short.
    EXPECT_EQ(E::GetSimilarityScore(*target, nullptr), 0);
    EXPECT_EQ(E::GetSimilarityScore(*target, SinglesHitter(249, 60).get()), 0);
    struct Case {
        std::string a;
        std::string b;
        int cost;
    };
    // Since the two careers are equal, what is missing from 1000 is the price of the positions
    // alone. "LF" and "OF" cost nothing, so a corner outfielder matches a general one.
    for (const auto& c : {Case{"C", "SS", 72}, Case{"DH", "1B", 12}, Case{"LF", "OF", 0}, Case{"2B", "3B", 48}}) {
        target->preferedPosition = c.a;
        twin->preferedPosition = c.b;
        EXPECT_EQ(E::GetSimilarityScore(*target, twin.get()), 1000 - c.cost) << c.a << "/" << c.b;
    }
    // Equal positions again, or the 48 from the last case would be added to the costs below.
    twin->preferedPosition = target->preferedPosition;
    // Divisions drop the remainder: 39 games / 20 cost 1, 40 steals / 20 cost 2, and each point of
    // defence costs 1, which makes 990.
    twin->InitialGames += 39;
    twin->initialSteals = 40;
    twin->DefenseRating = target->DefenseRating + 7;
    EXPECT_EQ(E::GetSimilarityScore(*target, twin.get()), 1000 - 1 - 2 - 7) << "games per 20, steals per 20, defence";
}

TEST(BaseballStatsSimilarity, PitcherScoresAndLists) {
    struct Case {
        int runsB; // over 90 innings: ERA 0.1 x runs
        int cost;
    };
    // Each full run of ERA gap costs 50, up to 100: 1.9 counts as 1, 2.0 as 2, 3.5 stops at the
    // cap and 0.9 is free.
    for (const Case c : {Case{19, 50}, Case{20, 100}, Case{35, 100}, Case{9, 0}}) {
        auto a = Pitcher(90, 0);
        auto b = Pitcher(90, c.runsB);
        EXPECT_EQ(E::GetSimilarityScore(*a, b.get()), 1000 - c.cost) << "ERA gap " << c.runsB / 10.0;
    }
    auto starter = Pitcher(90, 10);
    auto other = Pitcher(90, 10);
    other->hand = BaseballPlayer::HAND_LEFT;
    // The other throwing hand costs a starter 10.
    EXPECT_EQ(E::GetSimilarityScore(*starter, other.get()), 990);
    auto reliever = Pitcher(90, 10, 1, false);
    // Against a left-handed starter, a reliever loses 25 in all for role and hand together.
    EXPECT_EQ(E::GetSimilarityScore(*reliever, other.get()), 975);
    EXPECT_EQ(E::GetSimilarityScore(*starter, Pitcher(49, 10).get()), 0);
    // One who won all his decisions against one who won none: 50 on the percentage alone.
    auto winner = Pitcher(90, 10);
    winner->InitialWins = 1;
    auto loser = Pitcher(90, 10);
    loser->InitialLoses = 1;
    // One win apart costs 1, one loss apart costs 0, and 1.000 against .000 costs 50.
    EXPECT_EQ(E::GetSimilarityScore(*winner, loser.get()), 1000 - 1 - 0 - 50);

    auto season = std::make_shared<BaseballSeason>();
    auto target = SinglesHitter(2000, 560);
    target->Id = "target";
    auto close = SinglesHitter(2000, 570);
    close->Id = "close";
    auto far = SinglesHitter(4000, 1400);
    far->Id = "far";
    far->initialHomeruns = 2400; // scores far below 0
    // His figures equal the target's, so he would come first if level 0 were not left out.
    auto rookie = SinglesHitter(2000, 560, 0);
    rookie->Id = "rookie";
    auto fresh = SinglesHitter(100, 30);
    fresh->Id = "fresh";
    season->AddNewTeam(Club("A", {far, target, rookie}, {}));
    season->AddNewTeam(Club("B", {fresh, close}, {}));
    // Candidates come from both clubs, the target's own included. "fresh" stays in the list with 0
    // instead of being dropped, so a long list may end with players who are not alike at all.
    EXPECT_EQ(Ids(E::GetListSimilarPlayers(*target, *season, 5)), (std::vector<std::string>{"close", "fresh", "far"}))
        << "no rookie, not himself; too short a career scores 0 and beats a negative score";
    // The last argument caps the length, here below the three that are available.
    EXPECT_EQ(E::GetListSimilarPlayers(*target, *season, 1).size(), 1u);
}

} // namespace
