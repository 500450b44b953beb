// The football season's day: results, Elo, popularity, the rival, trades, the calendar's phases
// and the playoffs.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FootballSeasonFixtures.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/football/season/FootballPlayoffsEngine.h"
#include "platform/serialization/Nrbf.h"
#include "platform/system/RandomSource.h"

namespace FootballTest {
namespace {

// Records the rivals it is asked to make.
struct RivalRecorder : INeverendingEngine {
    // Holds the id of the team named as rival, one entry per call and in call order, so an empty
    // list means no rival was asked for.
    std::vector<std::string> rivals;
    void Init(std::shared_ptr<NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                           int32_t, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>& team,
                        const std::shared_ptr<SportsTeam>& rivalTeam, IPostmanEngine&) override {
        rivals.push_back(rivalTeam->Id);
        // The rivalry is also written to the team, as a caller may read it back after the call.
        team->RivalTeamId = rivalTeam->Id;
    }
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                          bool, IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&) override {}
};

using FootballSeasonDay = FootballSeasonTest;

// Between equal ratings the expected score is one half, so the change is half the factor: 32 gives
// 16, 24 gives 12, 16 gives 8. In the last case the home team is about 1100 points ahead and its
// win is worth a few hundredths of a point, which leaves 0 as a whole number.
TEST_F(FootballSeasonDay, EloTakesItsFactorFromTheHomeTeamAlone) {
    struct Case {
        int homeElo, visitorElo;
        bool homeWins;
        int homeChange;
    } cases[] = {
        {1500, 1500, true, 16},  // equal Elo, K 32
        {1500, 1500, false, -16},
        {2100, 2100, true, 16},  // still K 32
        {2101, 2101, true, 12},  // K 24
        {2400, 2400, true, 8},   // K 16
        {2101, 1000, true, 0},   // K from the home team whatever the visitor's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.homeElo) + " v " + std::to_string(c.visitorElo));
        FootballTeam home(Platform::LoadTag{}), visitor(Platform::LoadTag{});
        home.Id = "H";
        visitor.Id = "V";
        home.Elo = c.homeElo;
        visitor.Elo = c.visitorElo;
        FootballSeason::UpdateEloFromGame(home, visitor, c.homeWins ? "H" : "V");
        EXPECT_EQ(home.Elo - c.homeElo, c.homeChange);
        // Elo moves between the two teams without being created or lost: the visitor's change is
        // the home team's with the sign turned.
        EXPECT_EQ(visitor.Elo - c.visitorElo, -c.homeChange);
    }
}

// Both figures follow the loser's popularity, divided by 20 for the gain and by 21 for the loss.
// The rival factor comes before truncation: 2.5 x 1.2 is 3, while cutting 2.5 to 2 first would end
// at 2.
TEST_F(FootballSeasonDay, PopularityIsTruncatedWithoutAMinimum) {
    struct Case {
        int winnerPopularity, loserPopularity;
        bool rivals;
        int gain, loss;
    } cases[] = {
        {50, 50, true, 3, 2},   // 50 / 20 x 1.2 = 3; 50 / 21 x 1.2 = 2.86
        {50, 19, false, 0, 0},  // 19 / 20 below 1; 19 / 21 below 1
        {50, 20, false, 1, 0},  // a loser of 20 loses 0
        {50, 42, false, 2, 2},  // a loser of 42 loses 2
    };
    for (const auto& c : cases) {
        FootballTeam winner(Platform::LoadTag{}), loser(Platform::LoadTag{});
        winner.Id = "W";
        loser.Id = "L";
        winner.SetPopularity(c.winnerPopularity);
        loser.SetPopularity(c.loserPopularity);
        if (c.rivals) {
            // The rivalry is set on both sides, so the factor applies whichever team's field is
            // read.
            winner.RivalTeamId = "L";
            loser.RivalTeamId = "W";
        }
        EXPECT_EQ(FootballSeason::PopularityWon(winner, loser), c.gain) << c.loserPopularity;
        EXPECT_EQ(FootballSeason::PopularityLost(loser, winner), c.loss) << c.loserPopularity;
    }
}

// One day followed from its games to the standings: every game played once, booked on the day
// and in both rows, the points on both teams, the day moved on.
TEST_F(FootballSeasonDay, ADayPlaysEachGameOnceAndBooksItOnTheDayTheRowsAndTheTeams) {
    // A fixed seed makes the simulated games the same on every run.
    Platform::ScopedRandomSeed seed(4);
    auto season = League(4);
    auto day = season->GetCurrentGameDay();
    // Eight teams make four games, so each team plays exactly once on this day; the row checks
    // below depend on that.
    ASSERT_EQ(day->GetListGameScores().size(), 4u);
    // A game already played is not played again.
    auto played = day->GetListGameScores().front();
    played->finalHomeTeamScore = 10;
    played->finalVisitorTeamScore = 3;
    played->summary = "played";
    season->FinishCurrentGameDay(nullptr, "W0", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(season->CurrentDay, 1);
    int wins = 0, losses = 0;
    for (const auto& row : season->ListTeamsStats) {
        wins += row->Wins;
        losses += row->Loses;
    }
    // Three and not four: the game that was already played keeps its score but adds nothing to the
    // rows.
    EXPECT_EQ(wins, 3);
    EXPECT_EQ(losses, 3);
    EXPECT_EQ(played->summary, "played");
    EXPECT_EQ(played->finalHomeTeamScore, 10);
    for (const auto& score : day->GetListGameScores()) {
        if (score == played) continue;
        EXPECT_NE(score->finalHomeTeamScore, score->finalVisitorTeamScore) << "a finished football game has a winner";
        const auto home = season->getTeamById(score->homeTeamId);
        const auto winnerRow = season->getTeamStatsById(score->GetWinnerTeamId());
        const auto loserRow = season->getTeamStatsById(score->GetLoserTeamId());
        EXPECT_EQ(winnerRow->Wins, 1);
        EXPECT_EQ(loserRow->Loses, 1);
        // The totals can equal this one score because it is the team's first game of the season.
        EXPECT_EQ(home->PointsScored, score->finalHomeTeamScore);
        EXPECT_EQ(home->PointsAllowed, score->finalVisitorTeamScore);
    }
}

// W0 is the team passed to the day's finish, and it loses to E0 in every case. A rival needs three
// things together: day index 4 or later, a margin of at least 10, and no rival yet. Each of the
// last three cases breaks just one of them.
TEST_F(FootballSeasonDay, AHeavyLossFromDayFourMakesTheWinnerTheRival) {
    struct Case {
        int day;
        int margin;
        bool hasRival;
        bool rival;
    } cases[] = {
        {4, 10, false, true},
        {4, 9, false, false},
        {3, 10, false, false},
        {4, 10, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + ", by " + std::to_string(c.margin));
        auto season = League(2, false);
        auto day = std::make_shared<FootballGameDay>();
        auto score = std::make_shared<FootballGameScore>();
        score->homeTeamId = "E0";
        score->visitorTeamId = "W0";
        // The margin is added to the visitor's 10, so a margin of 9 ends 19 to 10.
        score->finalHomeTeamScore = 10 + c.margin;
        score->finalVisitorTeamScore = 10;
        // Marked as played, the game is not simulated, and the margin set above stays as it is.
        score->summary = "played";
        day->AddGameScore(score);
        // Empty days fill the indexes before the prepared one: for day 4 they take 0 to 3, and the
        // prepared day lands at index 4, where CurrentDay points.
        for (int d = 0; d < c.day; ++d) season->AddGameDay(std::make_shared<FootballGameDay>());
        season->AddGameDay(day);
        season->CurrentDay = c.day;
        // The existing rival is E1, not the winner E0, so a replacement would show in the
        // recorder.
        if (c.hasRival) season->getTeamById("W0")->RivalTeamId = "E1";
        auto story = std::make_shared<RivalRecorder>();
        // The local shared pointer keeps the inbox alive while the season works with the raw
        // pointer.
        auto inbox = DataContainer::Instance().GetPostmanEngine(); // never written to by the recorder
        season->FinishCurrentGameDay(nullptr, "W0", nullptr, nullptr, inbox.get(), story.get(), nullptr, nullptr);
        EXPECT_EQ(story->rivals, c.rival ? std::vector<std::string>{"E0"} : std::vector<std::string>{});
    }
}

TEST_F(FootballSeasonDay, TradeOffersAreMadeOnDaySevenAndEmptiedEveryLaterDay) {
    auto season = League(2, false);
    for (int d = 0; d < 10; ++d) season->AddGameDay(std::make_shared<FootballGameDay>());
    auto& dc = DataContainer::Instance();
    // One bare offer is enough: a list that is still filled afterwards was not emptied by the day.
    const auto stale = std::vector<std::shared_ptr<TradeOffer>>{std::make_shared<TradeOffer>(Platform::LoadTag{})};
    struct Case {
        int day;
        bool emptied;
    } cases[] = {{6, false}, {7, true}, {8, true}, {9, true}};
    for (const auto& c : cases) {
        // Saved again for every case, since the case before may have emptied the list.
        dc.saveTradeOffers(stale);
        season->CurrentDay = c.day;
        season->FinishCurrentGameDay(nullptr, "W0", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(dc.getListTradeOffers().empty(), c.emptied) << "day " << c.day;
    }
}

// Day 7 is still open and day 8 is closed. The offseason goes by its own day count: CurrentDay is
// 0 in both of those cases, which would be open in the regular season, yet offseason day 3 is
// closed and day 4 open.
TEST_F(FootballSeasonDay, TradesAreOpenToDaySevenAndInTheOffseasonOnlyAfterItsThirdDay) {
    FootballSeason season;
    struct Case {
        int day;
        bool offseason;
        int offseasonDay;
        bool open;
    } cases[] = {{7, false, 0, true}, {8, false, 0, false}, {0, true, 3, false}, {0, true, 4, true}};
    for (const auto& c : cases) {
        season.CurrentDay = c.day;
        season.IsOffseason = c.offseason;
        season.OffseasonDay = c.offseasonDay;
        EXPECT_EQ(season.AreTradesOpen(), c.open) << c.day << " " << c.offseasonDay;
    }
}

TEST_F(FootballSeasonDay, SpringTrainingEndsAfterItsFourthDayAndTheRegularCalendarStartsAtDayZero) {
    Platform::ScopedRandomSeed seed(8);
    auto season = League(4, false);
    season->StartSpringTraining("W0", nullptr, nullptr);
    ASSERT_EQ(season->ListGamedaysIds.size(), 4u);
    for (int d = 0; d < 4; ++d) {
        // Checked before each finish, so the flag has to last until the fourth day has been
        // played.
        EXPECT_TRUE(season->IsPreseason);
        season->FinishCurrentGameDay(nullptr, "W0", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    EXPECT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    // The regular calendar replaces the four training days instead of following them; otherwise
    // the list would hold 21.
    EXPECT_EQ(season->ListGamedaysIds.size(), 17u);
    for (const auto& row : season->ListTeamsStats) EXPECT_EQ(row->Wins + row->Loses, 0) << "spring training's games leave no record";
}

// Adds nothing to the fixture; it only groups the playoff tests under a suite name of their own.
class FootballPlayoffs : public FootballSeasonTest {};

TEST_F(FootballPlayoffs, SeedsPairOneAgainstFourAndTwoAgainstThreeInEachConference) {
    // Five teams in each conference leave one out of the four seeds.
    auto season = League(5, false);
    // West W0..W4 then East E0..E4; W3 and E4 lead their conferences.
    Record(*season, {9, 8, 7, 12, 2, 5, 6, 7, 8, 13});
    // The list is read in pairs, West first. By wins the West ranks W3 12, W0 9, W1 8, W2 7, which
    // gives W3 against W2 and W0 against W1. The East ranks E4 13, E3 8, E2 7, E1 6, which gives
    // E4 against E1 and E3 against E2. W4 and E0 miss out.
    EXPECT_EQ(FootballPlayoffsEngine::Seeding(*season), (std::vector<std::string>{"W3", "W2", "W0", "W1", "E4", "E1", "E3", "E2"}));
}

TEST_F(FootballPlayoffs, AConferenceTooSmallToSeedIsRefusedBeforeAnythingChanges) {
    auto season = League(4, false);
    // The move leaves five teams in the West and three in the East. The league still has eight, so
    // only a count per conference can notice.
    season->getTeamById("E3")->Conference = SportsTeam::CONFERENCE_WEST;
    season->CurrentDay = FootballSeason::SEASON_LENGTH;
    // Comparing the serialized season covers its whole written state, so a change made before the
    // throw would show without naming each field.
    const auto before = Platform::Nrbf::Write(season);
    EXPECT_THROW(season->startPlayoffs(), std::invalid_argument);
    EXPECT_EQ(Platform::Nrbf::Write(season), before);
}

TEST_F(FootballPlayoffs, TheRegularSeasonThenThreeSingleGameRoundsToAChampion) {
    Platform::ScopedRandomSeed seed(12);
    auto season = League(4);
    int days = 0;
    while (!season->IsSeasonComplete()) {
        // Read before the day is played, because finishing it adds wins and may move on to the
        // next step.
        const bool secondRound = season->CurrentPlayoffsStep == FootballSeason::PlayoffsStep::SecondRound;
        if (secondRound) {
            for (const auto& id : season->ListPlayoffsSecondRoundTeamIds)
                EXPECT_EQ(season->getTeamStatsById(id)->PlayoffsWins, 0) << "a round starts from no wins";
        }
        season->FinishCurrentGameDay(nullptr, "W0", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // True after the last regular day is finished: that same call must already have started
        // the playoffs.
        if (season->CurrentDay == FootballSeason::SEASON_LENGTH) {
            EXPECT_TRUE(season->IsInPlayoffs()) << "the playoffs start the evening of the last day";
            EXPECT_FALSE(season->IsSeasonComplete());
        }
        // Ends the test if the season never completes; the expected count is well below this
        // limit.
        ASSERT_LT(++days, 40);
    }
    EXPECT_EQ(days, FootballSeason::SEASON_LENGTH + 3);
    EXPECT_EQ(season->ListGamedaysIds.size(), 20u);
    EXPECT_EQ(season->CurrentPlayoffsStep, FootballSeason::PlayoffsStep::Finished);
    // The step is held twice, as the enum and as a plain integer, and the two must agree.
    EXPECT_EQ(season->currentPlayoffsStep, static_cast<int32_t>(FootballSeason::PlayoffsStep::Finished));
    ASSERT_EQ(season->ListPlayoffsFinaleTeamIds.size(), 2u);
    const auto& finalists = season->ListPlayoffsFinaleTeamIds;
    EXPECT_TRUE(season->PlayoffsChampionTeamId == finalists[0] || season->PlayoffsChampionTeamId == finalists[1]);
    // Day indexes start at zero, so 19 is the last of the 20 days and holds the final.
    const auto finale = season->GetGameDay(19)->GetListGameScores().front();
    EXPECT_EQ(finale->GetWinnerTeamId(), season->PlayoffsChampionTeamId);
    // The draft order: fewest regular-season wins first.
    for (const auto& a : season->ListTeamsStats)
        for (const auto& b : season->ListTeamsStats)
            if (a->Wins < b->Wins) { EXPECT_LT(season->getTeamById(a->TeamId)->DraftOrder, season->getTeamById(b->TeamId)->DraftOrder); }
}

TEST_F(FootballPlayoffs, ATiedFinaleRecordCrownsTheSecondFinalist) {
    auto season = League(4, false);
    season->ListPlayoffsFinaleTeamIds = {"W0", "E0"};
    // No playoff game has been played, so both finalists stand at 0 wins and the tie goes to the
    // second in the list.
    season->FinishPlayoffs(nullptr, nullptr);
    EXPECT_EQ(season->PlayoffsChampionTeamId, "E0");
    // One win puts the first finalist ahead, and the second call works out the champion afresh,
    // replacing E0.
    season->getTeamStatsById("W0")->PlayoffsWins = 1;
    season->FinishPlayoffs(nullptr, nullptr);
    EXPECT_EQ(season->PlayoffsChampionTeamId, "W0");
    EXPECT_TRUE(season->arePlayoffsFinished);
}

} // namespace
} // namespace FootballTest
