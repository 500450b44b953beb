// A game's result applied to the league: Elo, popularity, standings rows, free training and the
// season's summaries.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "HockeyFixtures.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using VexoTest::HockeyLeague;

namespace {

// A finished game between the league's first two clubs with the given score.
HockeyGame Finished(const HockeySeason& season, int home, int visitor, bool overtime = false) {
    // Only the result is filled in, no play is simulated: T0 is the home club and T1 the visitor.
    HockeyGame game(season.ListTeams[0], season.ListTeams[1]);
    game.HomeTeamScore = home;
    game.VisitorTeamScore = visitor;
    game.WentToOvertime = overtime;
    game.IsFinished = true;
    return game;
}

TEST(HockeyResults, EloMovesByTheHomeClubsFactorRoundedDown) {
    struct Case {
        int home, visitor;
        bool homeWon;
        int homeAfter, visitorAfter;
    };
    // When 1300 beats 1200 the expected score is 0.64, so 32 x 0.36 = 11.5 gives 11. The same club
    // losing moves by -20.48, and rounding down makes that -21, not -20. At 2101 the factor is 24:
    // 24 x 0.36 = 8.6 gives 8. The visitor moves by the exact opposite, so the sum of both ratings
    // stays the same.
    const Case cases[] = {
        {1200, 1200, true, 1216, 1184}, {1200, 1200, false, 1184, 1216}, {1300, 1200, true, 1311, 1189},
        {1300, 1200, false, 1279, 1221}, {2101, 2000, true, 2109, 1992},
        // K = 16 from 2400 on, whatever the visitor: the expected score is almost 1, the gain 0.
        {2400, 1000, true, 2400, 1000}, {2400, 1000, false, 2384, 1016},
    };
    for (const auto& c : cases) {
        HockeyTeam home("A", "A", "red"), visitor("B", "B", "blue");
        // The winner is passed by Id, so the two clubs need different ones.
        home.Id = "A";
        visitor.Id = "B";
        home.Elo = c.home;
        visitor.Elo = c.visitor;
        HockeySeason::UpdateEloFromGame(home, visitor, c.homeWon ? "A" : "B");
        EXPECT_EQ(home.Elo, c.homeAfter) << c.home << " v " << c.visitor;
        EXPECT_EQ(visitor.Elo, c.visitorAfter) << c.home << " v " << c.visitor;
    }
}

TEST(HockeyResults, PopularityFromTheBeatenClubOrTheLosersOwn) {
    struct Case {
        int winnerPopularity, loserPopularity;
        bool rivals;
        int winnerGain, loserLoss;
    };
    // The winner gains a twentieth of the loser's popularity and the loser drops about 1/22 of its
    // own, times 1.2 between rivals, cut to whole numbers and at least 1. For 5000 that is 250 and
    // 227.27, between rivals 300 and 272.7.
    const Case cases[] = {
        {100, 10, false, 1, 1},    // 10 / 20 is less than 1: still 1
        {100, 21, true, 1, 1},     // 21 / 20 x 1.2 = 1.26
        {100, 5000, false, 250, 227},
        {100, 5000, true, 300, 272},
    };
    for (const auto& c : cases) {
        const auto season = HockeyLeague(2);
        auto& winner = *season->ListTeams[0];
        auto& loser = *season->ListTeams[1];
        winner.SetPopularity(c.winnerPopularity);
        loser.SetPopularity(c.loserPopularity);
        if (c.rivals) {
            winner.createNewRival(loser.Id);
            loser.createNewRival(winner.Id);
        }
        const auto game = Finished(*season, 3, 1);
        // The winner goes first, while the loser's popularity is still at its starting value: a
        // twentieth of the reduced 4773 would be 238, not 250.
        season->UpdateTeamStatsAfterGame(game, winner, *season->GetHockeyTeamStatsById(winner.Id), true);
        season->UpdateTeamStatsAfterGame(game, loser, *season->GetHockeyTeamStatsById(loser.Id), false);
        EXPECT_EQ(winner.Popularity(), c.winnerPopularity + c.winnerGain) << c.loserPopularity << (c.rivals ? " rival" : "");
        EXPECT_EQ(loser.Popularity(), c.loserPopularity - c.loserLoss) << c.loserPopularity << (c.rivals ? " rival" : "");
    }
}

TEST(HockeyResults, StandingsRowsCountWinsLossesAndOvertimeLossesByPhase) {
    struct Case {
        bool playoffs, overtime;
        int wins, loses, overtimeLoses, playoffsWins, playoffsLoses, points;
    };
    // A win is worth 2 points. An overtime loss counts in both Loses and OvertimeLoses and brings
    // 1 point, hence 3 in the second case. In the playoffs only the playoffs counters move, and an
    // overtime loss is an ordinary loss.
    const Case cases[] = {
        {false, false, 1, 1, 0, 0, 0, 2},
        {false, true, 1, 1, 1, 0, 0, 3},
        {true, true, 0, 0, 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        const auto season = HockeyLeague(2);
        season->seasonType = c.playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        // The same two clubs meet twice: each wins once, the second loss in overtime when asked.
        season->UpdateTeamsFromGame(Finished(*season, 4, 2), "", nullptr);
        season->UpdateTeamsFromGame(Finished(*season, 2, 3, c.overtime), "", nullptr);
        const auto home = season->GetHockeyTeamStatsById("T0");
        EXPECT_EQ(home->Wins, c.wins);
        EXPECT_EQ(home->Loses, c.loses);
        EXPECT_EQ(home->OvertimeLoses, c.overtimeLoses);
        EXPECT_EQ(home->PlayoffsWins, c.playoffsWins);
        EXPECT_EQ(home->PlayoffsLoses, c.playoffsLoses);
        EXPECT_EQ(home->GetSeasonPoints(), c.points);
        EXPECT_EQ(home->Streak, season->ListTeams[0]->Streak);
        // Goals are added up in the playoffs too: 4 + 2 scored, 2 + 3 allowed.
        EXPECT_EQ(season->ListTeams[0]->PointsScored, 6);
        EXPECT_EQ(season->ListTeams[0]->PointsAllowed, 5);
    }
}

TEST(HockeyResults, TheStandingsRankByPointsAndEqualPointsKeepTheLeagueOrder) {
    const auto season = HockeyLeague(4);
    auto row = [&](int i) { return season->GetHockeyTeamStatsById("T" + std::to_string(i)); };
    // T1: 3 wins (6 points); T2: 2 wins and 2 overtime losses (6 points); T3: 2 wins; T0: none.
    row(1)->Wins = 3;
    row(2)->Wins = 2;
    row(2)->OvertimeLoses = 2;
    row(3)->Wins = 2;
    // T0 stands first in the league order and ends last, and T2 passes T3 through its two overtime
    // losses alone.
    const auto sorted = season->GetSortedListTeamStats();
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0]->TeamId, "T1");
    EXPECT_EQ(sorted[1]->TeamId, "T2");
    EXPECT_EQ(sorted[2]->TeamId, "T3");
    EXPECT_EQ(sorted[3]->TeamId, "T0");
}

TEST(HockeyResults, AComputerClubsWinBuysTrainingOnlyWhenItCoversThePrice) {
    Platform::ScopedRandomSeed seed(3);
    // A win brings between 15 and 22 points. From 10 the club reaches 32 at most, from 10,000 it
    // has plenty, so the two starts aim at the two branches below.
    for (const int startPoints : {10, 10'000}) {
        const auto season = HockeyLeague(2);
        auto& club = *season->ListTeams[0];
        club.TrainingPoints = startPoints;
        // Taken before the update, because training changes the player's bonus and may change who
        // would be picked next.
        const auto best = HockeySeason::BestTrainablePlayer(club);
        ASSERT_TRUE(best);
        const int price = best->GetNextTrainingLevelPrice();
        const int bonusBefore = best->TrainingBonus;
        season->UpdateTeamFromGame(Finished(*season, 5, 1), "", club, nullptr);
        // Here even the largest award leaves the club short, so it keeps what it earned; otherwise
        // the price comes off the same sum and the bonus rises by one.
        if (startPoints + 22 < price) {
            EXPECT_GE(club.TrainingPoints, startPoints + 15);
            EXPECT_LE(club.TrainingPoints, startPoints + 22);
            EXPECT_EQ(best->TrainingBonus, bonusBefore) << "too few points to train";
        } else {
            EXPECT_EQ(best->TrainingBonus, bonusBefore + 1);
            EXPECT_GE(club.TrainingPoints, startPoints + 15 - price);
            EXPECT_LE(club.TrainingPoints, startPoints + 22 - price);
        }
    }
    // The coach's club gets no free training; its rivalry record counts.
    const auto season = HockeyLeague(2);
    auto& coach = *season->ListTeams[0];
    coach.createNewRival("T1");
    const int points = coach.TrainingPoints;
    // The second argument names the coach's club. Here it is the club being updated, so it gets
    // neither the 15 to 22 points nor the training.
    season->UpdateTeamFromGame(Finished(*season, 5, 1), "T0", coach, nullptr);
    EXPECT_EQ(coach.TrainingPoints, points);
    HockeyTeam stranger("X", "X", "grey");
    stranger.Id = "X";
    // A club without a place in the league is refused rather than skipped.
    EXPECT_THROW(season->UpdateTeamFromGame(Finished(*season, 5, 1), "", stranger, nullptr), std::invalid_argument);
}

TEST(HockeyResults, TheCoachsTrainingTrainsOnePlayerOfEveryOtherClubForFree) {
    Platform::ScopedRandomSeed seed(4);
    const auto season = HockeyLeague(3);
    auto& coach = *season->ListTeams[0];
    coach.TrainingPoints = 10'000;
    const auto chosen = coach.ListPlayers[0];
    const int price = chosen->GetNextTrainingLevelPrice();
    // Looked up before the coach trains, since these are the players the call is expected to pick
    // for the other two clubs.
    const auto other1 = HockeySeason::BestTrainablePlayer(*season->ListTeams[1]);
    const auto other2 = HockeySeason::BestTrainablePlayer(*season->ListTeams[2]);
    const int points1 = season->ListTeams[1]->TrainingPoints;
    const int bonus1 = other1->TrainingBonus, bonus2 = other2->TrainingBonus;
    season->TrainPlayer(*chosen, coach);
    EXPECT_EQ(coach.TrainingPoints, 10'000 - price);
    EXPECT_EQ(other1->TrainingBonus, bonus1 + 1);
    EXPECT_EQ(other2->TrainingBonus, bonus2 + 1);
    EXPECT_EQ(season->ListTeams[1]->TrainingPoints, points1) << "free";
}

TEST(HockeyResults, TheSeasonScoreCountsWinsAndHowFarTheClubWent) {
    const auto season = HockeyLeague(3);
    season->GetHockeyTeamStatsById("T0")->Wins = 40;
    season->GetHockeyTeamStatsById("T1")->Wins = 30;
    // The lists are filled by hand. T0 scores 40 wins x 10, 50 for the playoffs, 75 for the final
    // and 100 for the title, 625 in all; T1 stops at 300 + 50.
    season->ListPlayoffsTeamIds = {"T0", "T1"};
    season->ListPlayoffsFinaleTeamIds = {"T0"};
    season->PlayoffsChampionTeamId = "T0";
    EXPECT_EQ(season->GetSeasonScore("T0"), 400 + 50 + 75 + 100);
    EXPECT_EQ(season->GetSeasonScore("T1"), 350);
    EXPECT_EQ(season->GetSeasonScore("T2"), 0);
    // An unknown id throws, which keeps it apart from a known club that scored 0.
    EXPECT_THROW(season->GetSeasonScore("nobody"), std::invalid_argument);
}

} // namespace
