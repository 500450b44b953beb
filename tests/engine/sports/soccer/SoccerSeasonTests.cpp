// A season's game day played and applied to the table, the goal counters and the Elo ratings.
#include <gtest/gtest.h>

#include "SoccerFixtures.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace SoccerFixtures;

namespace {

// Follows results from the match to the tables. Each club plays just once on this day, so its
// season totals must equal the figures of that one match, which lets the loop compare them
// directly.
TEST(SoccerSeasonDay, AMatchDayMovesTheTableAndElo) {
    Platform::ScopedRandomSeed seed(8);
    SoccerSeason season;
    SoccerSeason::TeamMap byId;
    for (int i = 0; i < 20; ++i) {
        auto club = Club("C" + std::to_string(i), 50 + i);
        season.AddNewTeam(club);
        // The same shared club goes into the season and the map. GenerateScoreForGameScore gets
        // its teams from the map, while the checks below read them through the season, so both
        // must see one object.
        byId.set(club->Id, club);
    }
    // Two days are made, with the indexes 0 and 1. Asking for index 2 is the first step past the
    // end and has to give null.
    season.GenerateDaysForSeason(2);
    auto day = season.GetGameDay(0);
    ASSERT_TRUE(day);
    ASSERT_EQ(day->GetListGameScores().size(), 10u) << "every club plays every day";
    EXPECT_EQ(season.GetGameDay(2), nullptr);

    int draws = 0, goals = 0;
    for (const auto& score : day->GetListGameScores()) {
        season.GenerateScoreForGameScore(*score, byId, "");
        EXPECT_EQ(score->Summary, "Completed");
        const auto home = season.getTeamById(score->homeTeamId);
        const auto visitor = season.getTeamById(score->visitorTeamId);
        goals += score->FinalHomeTeamScore + score->FinalVisitorTeamScore;
        EXPECT_EQ(home->PointsScored(), score->FinalHomeTeamScore);
        // The visitor has conceded exactly what the home side scored, so a swap of the two scores
        // on the way into the team totals would show here.
        EXPECT_EQ(visitor->PointsAllowed(), score->FinalHomeTeamScore);
        if (score->IsDraw()) {
            ++draws;
            EXPECT_EQ(home->Elo, SportsTeam::ELO_START) << "a draw moves no Elo";
            EXPECT_EQ(season.GetSoccerTeamStatsById(home->Id)->Ties, 1);
            EXPECT_EQ(season.GetSoccerTeamStatsById(visitor->Id)->Ties, 1);
        } else {
            const bool homeWon = score->FinalHomeTeamScore > score->FinalVisitorTeamScore;
            // What one side gains the other loses, so the sum of the two ratings stays at twice
            // the start value.
            EXPECT_EQ(home->Elo + visitor->Elo, 2 * SportsTeam::ELO_START);
            EXPECT_EQ(home->Elo > SportsTeam::ELO_START, homeWon);
            // Equal ratings: the winner takes floor(32 x 0.5) = 16.
            EXPECT_EQ(std::abs(home->Elo - SportsTeam::ELO_START), 16);
            EXPECT_EQ(season.GetSoccerTeamStatsById(homeWon ? home->Id : visitor->Id)->Wins, 1);
            EXPECT_EQ(season.GetSoccerTeamStatsById(homeWon ? visitor->Id : home->Id)->Loses, 1);
        }
    }
    int points = 0;
    for (const auto& row : season.ListTeamsStats) points += row->GetSeasonPoints();
    // A decided match hands out three points in all and a draw two, one for each side. With three
    // draws among the ten matches that is 3 x 7 + 2 x 3 = 27.
    EXPECT_EQ(points, 3 * (10 - draws) + 2 * draws);
    const auto table = season.GetSortedListTeamStats();
    // Neighbouring rows may be level on points, so the check is for an order that never rises and
    // not for a strict one.
    for (size_t i = 1; i < table.size(); ++i) EXPECT_GE(table[i - 1]->GetSeasonPoints(), table[i]->GetSeasonPoints());
    // A day without a single goal would pass many of the comparisons above as zero against zero;
    // this makes sure there were real numbers to compare.
    EXPECT_GT(goals, 0);
}

// A stored result and a table row read as their rules say, draws and goalless matches included.
TEST(SoccerStoredResult, DrawsGoallessMatchesCopiesAndTableRows) {
    SoccerGameScore level;
    level.homeTeamId = "H";
    level.visitorTeamId = "V";
    level.FinalHomeTeamScore = level.FinalVisitorTeamScore = 1;
    // The ids of a draw name the visitor as winner; the table reads the match itself, where a draw
    // has no winner (the season test above).
    EXPECT_TRUE(level.IsDraw());
    EXPECT_EQ(level.GetWinnerTeamId(), "V");
    EXPECT_EQ(level.GetLoserTeamId(), "H");
    EXPECT_EQ(level.GetWinnerScore(), 1);
    EXPECT_EQ(level.GetLoserScore(), 1);

    Platform::ScopedRandomSeed seed(5);
    auto goalless = Match(Club("A"), Club("B"));
    SoccerGameScore stored;
    // The match has not been advanced, so its score is 0-0. InitFromGame marks the result as
    // completed all the same, while HasBeenPlayed goes by the goals; for a goalless match Summary
    // is the one that tells.
    stored.InitFromGame(goalless.get());
    EXPECT_EQ(stored.Summary, "Completed");
    EXPECT_FALSE(stored.HasBeenPlayed()) << "0-0 reads as not played";
    SoccerGameScore copy;
    copy.homeTeamId = "keep";
    // Copy carries over the result but leaves the team ids of the target alone, so a calendar
    // entry can take in a score without losing its fixture.
    copy.Copy(level);
    EXPECT_EQ(copy.homeTeamId, "keep");
    EXPECT_EQ(copy.FinalVisitorTeamScore, 1);

    SoccerGameDay day;
    day.AddGameScore(std::make_shared<SoccerGameScore>(level));
    // A match is found by the visitor's id as well as the home id, and an id that plays in no
    // match of the day gives null.
    EXPECT_NE(day.GetGameScoreByTeamId("V"), nullptr);
    EXPECT_EQ(day.GetGameScoreByTeamId("X"), nullptr);

    SoccerTeamStats row("H");
    row.Wins = 5;
    row.Ties = 3;
    row.Loses = 2;
    row.Streak = "W2";
    // Five wins at three points and three draws at one make 18; the two defeats add nothing.
    EXPECT_EQ(row.GetSeasonPoints(), 18);
    // Clears the counters in place and puts the streak back to its dash, so a row can be used
    // again for a new season.
    row.ReinitStats();
    EXPECT_EQ(row.GetSeasonPoints(), 0);
    EXPECT_EQ(row.Loses, 0);
    EXPECT_EQ(row.Streak, "-");
}

// Equal ratings expect one half, so the change is half the factor: 16, 12 and 8 mean 32, 24 and
// 16. At 1400 against 1200 the favourite is expected to take about 0.76, and 32 x 0.24 = 7.69 is
// cut to 7.
TEST(SoccerSeasonDay, EloKFactorFallsWithTheHomeRating) {
    struct Case { int homeElo, visitorElo, change; };
    for (const Case c : {Case{1200, 1200, 16}, Case{2200, 2200, 12}, Case{2400, 2400, 8}, Case{1400, 1200, 7}}) {
        auto home = Club("H");
        auto visitor = Club("V");
        home->Elo = c.homeElo;
        visitor->Elo = c.visitorElo;
        // The last argument names the winner, here the home side in all cases. The ratings are
        // changed on the two clubs themselves, and the visitor loses exactly what the home side
        // gains.
        SoccerSeason::UpdateEloFromGame(*home, *visitor, home->Id);
        EXPECT_EQ(home->Elo - c.homeElo, c.change) << c.homeElo;
        EXPECT_EQ(visitor->Elo - c.visitorElo, -c.change);
    }
}

} // namespace

#include "engine/sports/soccer/season/SoccerStatsEngine.h"

namespace {

TEST(SoccerLeaders, LeadersAndTeamTotalsFollowTheSeasonCounters) {
    SoccerSeason season;
    auto a = Club("A");
    auto b = Club("B");
    season.AddNewTeam(a);
    season.AddNewTeam(b);
    // Sets up a tie on four goals between the two clubs and gives a keeper the highest number of
    // all. The goals ranking has to pass over that nine, since a keeper's counter holds what he
    // let in.
    a->ListPlayers[9]->SeasonGoals = 4;
    b->ListPlayers[10]->SeasonGoals = 4;  // level with A's forward: the earlier in season order leads
    a->ListPlayers[0]->SeasonGoals = 9;   // a keeper's goals are goals against him
    b->ListPlayers[0]->SeasonGoals = 2;
    b->ListPlayers[0]->SeasonStops = 8;
    EXPECT_EQ(SoccerStatsEngine::GetBestGoalsPlayer(season), a->ListPlayers[9]);
    // B's keeper saved 8 of 10 shots, while A's has nine goals against him and no stop. The same
    // counters put B first for goals allowed, 2 against 9.
    EXPECT_EQ(SoccerStatsEngine::GetBestSavesPlayer(season), b->ListPlayers[0]);
    EXPECT_EQ(SoccerStatsEngine::GetSortedTeamsByGoalsAllowed(season).front(), b);
    // From day 10, half the days in games are needed.
    season.CurrentDay = 10;
    // Only A's players reach the five games that day 10 asks for; B's still have none. The
    // eligible list is therefore A's roster alone, and B's equally good forward drops out of the
    // race.
    for (const auto& p : a->ListPlayers) p->SeasonGames = 5;
    EXPECT_EQ(SoccerStatsEngine::GetEligiblePlayersForRankings(season, true).size(), a->ListPlayers.size());
    EXPECT_EQ(SoccerStatsEngine::GetBestGoalsPlayer(season), a->ListPlayers[9]);
    const auto stars = SoccerStatsEngine::GetAllStarPlayers(season, false);
    EXPECT_EQ(stars.size(), 11u) << "A's two forwards, four midfielders, four defenders and the keeper";
}

TEST(SoccerPlayerSearch, LevelQueryPoolAndFilters) {
    SoccerSeason season;
    auto a = Club("A");
    auto b = Club("B");
    season.AddNewTeam(a);
    season.AddNewTeam(b);
    a->ListPlayers[3]->Name = "Orrin Maddox";
    b->ListPlayers[7]->Name = "Tamsin MADDEN";
    b->ListPlayers[7]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    using S = SoccerStatsEngine;
    EXPECT_EQ(S::GetFilteredListPlayers(season, -1, std::nullopt, false).size(), 22u) << "every rostered player";
    // The names hold "Maddox" and "MADDEN", so a match on "madd" needs both lowered first. The
    // query itself must already come in lower case, as the next check shows.
    EXPECT_EQ(S::GetFilteredListPlayers(season, -1, "madd", false),
              (std::vector<S::PlayerPtr>{a->ListPlayers[3], b->ListPlayers[7]})) << "names are lowered, in season order";
    EXPECT_TRUE(S::GetFilteredListPlayers(season, -1, "Madd", false).empty()) << "the query is not lowered";
    EXPECT_EQ(S::GetFilteredListPlayers(season, SportsPlayer::PLAYER_LEVEL_ELITE, std::nullopt, false),
              (std::vector<S::PlayerPtr>{b->ListPlayers[7]}));
    // A filter takes the list by value and returns what is left, so it may erase from it freely
    // without touching the season's own rosters.
    const S::PlayerListFilter keepers = [](std::vector<S::PlayerPtr> list) {
        std::erase_if(list, [](const S::PlayerPtr& p) { return !p->IsGoalie(); });
        return list;
    };
    const S::PlayerListFilter firstOnly = [](std::vector<S::PlayerPtr> list) {
        if (list.size() > 1) list.resize(1);
        return list;
    };
    // The first filter leaves the two keepers and the second cuts that list to its first entry,
    // A's keeper. The result of one filter is the input of the next.
    EXPECT_EQ(S::GetFilteredListPlayers(season, -1, std::nullopt, false, {keepers, firstOnly}),
              (std::vector<S::PlayerPtr>{a->ListPlayers[0]})) << "filters apply in order";
    season.GetFreeAgentsTeam()->ListPlayers.clear(); // a new pool is drawn full: emptied here
    EXPECT_TRUE(S::GetFilteredListPlayers(season, -1, std::nullopt, true).empty()) << "an empty pool";
    auto agent = Player(Line::Attack, 50, "Free Maddock");
    // With the last argument true the search reads the pool instead of the clubs: the two club
    // players whose names also contain the text are not returned.
    season.GetFreeAgentsTeam()->ListPlayers.push_back(agent);
    EXPECT_EQ(S::GetFilteredListPlayers(season, -1, "madd", true), (std::vector<S::PlayerPtr>{agent}));
}

} // namespace

namespace {

TEST(SoccerTraining, TracksCapsAndTheAiTeamsWinBonus) {
    auto p = Player(Line::Attack, 60, "A");
    // Asks for more training than the track allows. The two surplus calls must be ignored and not
    // throw, so callers may train without first checking CanBeTrained.
    for (int i = 0; i < 12; ++i) p->TrainPlayer(SoccerPlayer::TrainingType::Shooting);
    EXPECT_EQ(p->TrainingBonus, 10) << "the shooting track goes to 10";
    EXPECT_FALSE(p->CanBeTrained(SoccerPlayer::TrainingType::Shooting));
    for (int i = 0; i < 7; ++i) p->TrainPlayer(SoccerPlayer::TrainingType::Passing);
    // Seven calls stop at level 5, half the limit of the shooting track. The getter adds the level
    // to the base skill, 60 + 5 = 65.
    EXPECT_EQ(p->TrainingAssistsLevel, 5);
    EXPECT_EQ(p->GetPassingRating(), 65);
    // The expected price works out as 87 x 3 + 85 = 346.
    EXPECT_EQ(p->GetNextTrainingLevelPrice(2), (27 + 60) * 3 + 85);

    Platform::ScopedRandomSeed seed(3);
    SoccerSeason season;
    auto club = Club("W");
    club->TrainingPoints = 0;
    // The second argument tells whether the club won. The balance is set to zero first so that
    // what the win below adds can be read off directly.
    season.DoAiTraining(*club, false);
    EXPECT_EQ(club->TrainingPoints, 0) << "nothing after a loss or a draw";
    season.DoAiTraining(*club, true);
    EXPECT_GE(club->TrainingPoints, 15);
    EXPECT_LE(club->TrainingPoints, 22);
    // A large balance rules out a lack of points as the reason for not training. All players of
    // the club are rated alike, so the choice falls on the first in the roster, and he gains one
    // level however much is left.
    club->TrainingPoints = 1000;
    season.DoAiTraining(*club, true);
    EXPECT_EQ(club->ListPlayers[0]->TrainingBonus, 1) << "the first of the equally rated trains";
}

} // namespace
