// What a finished season leaves behind: every player's frozen season line and the year's record of
// champions, MVPs, averages and notable records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/sports/baseball/season/BaseballSeasonHistory.h"
#include "engine/sports/baseball/season/BaseballSeasonStatsHistory.h"
#include "platform/serialization/Nrbf.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using HT = SportsSeasonHistory::HistoryType;

namespace {

// Starts from a stock hitter and overwrites his season counters. Games default to 20 because
// batters without games stay out of the league averages; pass 0 to get such a batter.
std::shared_ptr<BaseballBatter> Hitter(const std::string& id, int atBats, int hits, int homeruns, int games = 20) {
    auto b = SinglesHitter(1000, 260);
    b->Id = id;
    b->Name = "N" + id;
    b->seasonAtBat = atBats;
    b->seasonHits = hits;
    b->seasonHomeruns = homeruns;
    b->SeasonGames = games;
    return b;
}

// Innings and runs fix the earned run average as runs times 9 over innings, so 45 innings with 15
// runs give 3.0.
std::shared_ptr<BaseballPitcher> Arm(const std::string& id, double innings, int runs, int strikeouts = 0) {
    auto p = Pitcher(300, 100);
    p->Id = id;
    p->Name = "N" + id;
    p->SeasonInningsPlayed = innings;
    p->seasonRuns = runs;
    p->seasonStrikeouts = strikeouts;
    return p;
}

// Fills the rosters directly instead of adding players one by one, so the same player object can
// sit in two clubs, as the duplicate case below needs.
std::shared_ptr<BaseballTeam> Club(const std::string& id, std::vector<std::shared_ptr<BaseballBatter>> batters,
                                   std::vector<std::shared_ptr<BaseballPitcher>> pitchers) {
    auto t = EmptyTeam(id);
    t->listBatters = std::move(batters);
    t->listPitchers = std::move(pitchers);
    return t;
}

TEST(BaseballSeasonStatsHistory, LinesOfEveryLeaguePlayerAndTheUsersMinorTeam) {
    // This player is on both teams, to show which of two lines for one id is kept.
    auto shared = Hitter("shared", 50, 10, 1);
    auto runner = Hitter("runner", 90, 27, 2);
    runner->seasonSteals = 2;
    runner->seasonStealsAttempts = 3;
    runner->seasonDoubleHits = 4;
    runner->seasonTripleHits = 1;
    runner->seasonWalks = 10;
    auto arm = Arm("arm", 45, 15, 30);
    arm->SeasonWins = 3;
    arm->SeasonQualityStartsCount = 2;
    BaseballSeason season;
    season.AddNewTeam(Club("A", {shared}, {}));
    season.AddNewTeam(Club("Mine", {shared, runner}, {arm}));
    auto prospect = Hitter("prospect", 10, 3, 0);

    // The last two arguments are the minor team's batters and pitchers; their lines are filed
    // under the user's team id, here "Mine".
    const BaseballSeasonStatsHistory year(season, 4, "Mine", {prospect}, {});
    EXPECT_EQ(year.Year, 4);
    EXPECT_EQ(year.MapPlayerIdAndHistory.keys(), (std::vector<std::string>{"shared", "runner", "arm", "prospect"}));
    EXPECT_EQ(year.MapPlayerIdAndHistory.at("shared")->TeamId, "A") << "the first team's line wins";
    EXPECT_EQ(year.MapPlayerIdAndHistory.at("prospect")->TeamId, "Mine");
    // With no minor players passed in, the prospect gets no line, since he is on neither league
    // team.
    EXPECT_FALSE(BaseballSeasonStatsHistory(season, 4, "A", {}, {}).MapPlayerIdAndHistory.contains("prospect"));

    const auto& r = *year.MapPlayerIdAndHistory.at("runner");
    // 2 steals in 3 attempts are 66.67 percent, and the fraction is cut off, not rounded up to 67.
    EXPECT_EQ(r.SeasonStealsPercentage(), 66);
    EXPECT_DOUBLE_EQ(r.SeasonAverage(), 0.3);
    // On-base counts walks on both sides: 27 hits and 10 walks over 90 at-bats and 10 walks.
    EXPECT_DOUBLE_EQ(r.SeasonObp(), 37.0 / 100);
    // Total bases are the hits plus the extra bases: 4 for the doubles, 2 for the one triple and 3
    // for each of the 2 home runs, which makes 39 over 90.
    EXPECT_DOUBLE_EQ(r.SeasonSluggingAverage(), (27.0 + 4 + 2 + 6) / 90);
    EXPECT_DOUBLE_EQ(r.SeasonEra(), 0) << "a batter has no innings";
    EXPECT_DOUBLE_EQ(r.SeasonInnings, 0);
    const auto& a = *year.MapPlayerIdAndHistory.at("arm");
    EXPECT_DOUBLE_EQ(a.SeasonAverage(), 0) << "a pitcher has no at-bats";
    // 15 runs times 9 over 45 innings give 3.0; the strikeouts per nine on the next line work the
    // same way, 30 times 9 over 45.
    EXPECT_DOUBLE_EQ(a.SeasonEra(), 3.0);
    EXPECT_DOUBLE_EQ(a.SeasonK9(), 6.0);
    EXPECT_EQ(a.SeasonWins, 3);
    EXPECT_EQ(a.SeasonQualityStarts, 2);
    EXPECT_EQ(a.SeasonAtBat, 0);
    EXPECT_EQ(a.ToString(), "History for arm playing for Mine in 0 games");

    // Writing and reading back shows that the map and the lines it points to survive the save
    // format.
    auto copy = Platform::Nrbf::Read<std::shared_ptr<BaseballSeasonStatsHistory>>(
        Platform::Nrbf::Write(std::make_shared<BaseballSeasonStatsHistory>(year)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->MapPlayerIdAndHistory.at("runner")->SeasonStealMades, 2);
}

TEST(BaseballSeasonHistory, TheYearsChampionsAveragesAndRecords) {
    // The two hitters split the titles: slugger leads in home runs, 30 to 5, while contact leads
    // in average, 110 hits to 80 over the same 300 at-bats, and in steals.
    auto slugger = Hitter("slugger", 300, 80, 30);
    slugger->seasonDoubleHits = 12;
    auto contact = Hitter("contact", 300, 110, 5);
    contact->seasonSteals = 25;
    contact->seasonStealsAttempts = 30;
    // No games at all, so he must not pull down the league's average OPS.
    auto bench = Hitter("bench", 0, 0, 0, 0);
    // His average is 30 times 9 over 150, or 1.8, against the veteran's 50 times 9 over 120, or
    // 3.75.
    auto ace = Arm("ace", 150, 30, 160);
    ace->SeasonWins = 15;
    // The game score record takes the best single game, 81, not a sum or the first entry.
    ace->ListSeasonGameScores = {60, 81};
    auto veteran = Arm("veteran", 120, 50, 90);
    // Strikeouts from before this season put him ahead in the career record, although the ace has
    // more this year.
    veteran->initialStrikeouts = 2500;
    auto unused = Arm("unused", 0, 0);
    auto season = std::make_shared<BaseballSeason>();
    season->AddNewTeam(Club("A", {slugger, bench}, {ace, unused}));
    season->AddNewTeam(Club("B", {contact}, {veteran}));
    season->ListTeamsStats[0]->Wins = 50;
    season->CurrentDay = 40;
    // No player has this id, while the pitcher's id below is found on team A; the two cover both
    // outcomes of the MVP lookup.
    season->MvpBatterId = "retired-long-ago";
    season->MvpPitcherId = "ace";
    season->CoachYearTeamId = "B";
    season->ListTeams[1]->CoachName = "Coach B";

    BaseballSeasonHistory history(3, "A", true, 50, 32);
    history.SetSeasonStats(*season);
    ASSERT_NE(history.HomerunsChampionAndTeamId, nullptr);
    EXPECT_EQ(history.HomerunsChampionAndTeamId->Item1, "slugger");
    EXPECT_EQ(history.HomerunsChampionAndTeamId->Item2, "A");
    EXPECT_EQ(history.MostHomeruns, 30);
    EXPECT_EQ(history.AvgChampionName, "Ncontact");
    EXPECT_EQ(history.StealsChampionAndTeamId->Item2, "B");
    EXPECT_EQ(history.MostSteals, 25);
    EXPECT_EQ(history.BatterMvpAndTeamId, nullptr) << "an MVP no league team holds leaves the fields empty";
    EXPECT_EQ(history.BatterMvpName, "");
    ASSERT_NE(history.PitcherMvpAndTeamId, nullptr);
    EXPECT_EQ(history.PitcherMvpName, "Nace");
    // The unused pitcher's average of 0 does not win the title, though it does enter the league
    // average below.
    EXPECT_EQ(history.EraChampionName, "Nace");
    EXPECT_DOUBLE_EQ(history.BestEra, 1.8);
    EXPECT_EQ(history.MostStrikeouts, 160);
    EXPECT_DOUBLE_EQ(history.AverageOps, (slugger->SeasonOps() + contact->SeasonOps()) / 2) << "batters without games stay out";
    // The three values sum to 5.55, so the unused pitcher brings the average down to 1.85 from the
    // 2.775 of the two who pitched.
    EXPECT_DOUBLE_EQ(history.AverageEra, (1.8 + 0 + 3.75) / 3) << "pitchers without innings count as 0";
    EXPECT_EQ(history.ListTeamStats.size(), 2u);
    EXPECT_EQ(history.CoachYearTeamName, "Coach B");

    ASSERT_NE(history.GetRecordByType(HT::BatterDoubles), nullptr);
    EXPECT_EQ(history.GetRecordByType(HT::BatterDoubles)->PlayerId, "slugger");
    EXPECT_DOUBLE_EQ(history.GetRecordByType(HT::PitcherGameScore)->RecordValue, 81);
    EXPECT_DOUBLE_EQ(history.GetRecordByType(HT::Wins)->RecordValue, 15);
    const auto careerK = history.GetRecordByType(HT::CareerK);
    ASSERT_NE(careerK, nullptr);
    EXPECT_EQ(careerK->PlayerId, "veteran");
    EXPECT_DOUBLE_EQ(careerK->RecordValue, veteran->Strikeouts()) << "his own career total";
    EXPECT_EQ(careerK->TeamId, "B");
    const auto triples = history.GetRecordByType(HT::BatterTriples);
    ASSERT_NE(triples, nullptr) << "the triples record has no floor";
    EXPECT_DOUBLE_EQ(triples->RecordValue, 0);
    EXPECT_EQ(triples->PlayerId, "slugger") << "a tie at 0 goes to the first in league order";

    auto copy = Platform::Nrbf::Read<std::shared_ptr<BaseballSeasonHistory>>(
        Platform::Nrbf::Write(std::make_shared<BaseballSeasonHistory>(history)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->HomerunsChampionAndTeamId->Item1, "slugger");
    EXPECT_EQ(copy->ListHistoryRecords.size(), history.ListHistoryRecords.size());
}

// With no teams there is nothing to divide by or choose from: averages come out as 0, champions
// stay null and no records are added, not even the triples record that has no floor.
TEST(BaseballSeasonHistory, AnEmptyLeagueLeavesEveryChampionEmpty) {
    BaseballSeason season;
    BaseballSeasonHistory history;
    history.SetSeasonStats(season);
    EXPECT_EQ(history.HomerunsChampionAndTeamId, nullptr);
    EXPECT_EQ(history.EraChampionAndTeamId, nullptr);
    EXPECT_TRUE(history.ListHistoryRecords.empty());
    EXPECT_DOUBLE_EQ(history.AverageEra, 0);
}

} // namespace
