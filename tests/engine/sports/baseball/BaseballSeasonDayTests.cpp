// The steps of the day loop on their own: the pitching level, Elo, popularity and rest.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BaseballSeasonFixtures.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball {
namespace {

TEST(BaseballSeasonDay, ThePitchingLevelFollowsTheLeaguesBattingAverage) {
    struct Case {
        double average;
        int32_t level;
    };
    for (const Case& c : {Case{0.270, 3}, Case{0.268, 2}, Case{0.26, 2}, Case{0.258, 1}, Case{0.255, 1}, Case{0.253, 0},
                          Case{0.243, 0}, Case{0.240, -1}, Case{0.238, -1}, Case{0.230, -2}}) {
        EXPECT_EQ(BaseballSeason::PitchingBalanceLevel(c.average), c.level) << c.average;
    }
}

TEST(BaseballSeasonDay, EloMovesByTheHomeSidesSurpriseAndBothSidesAlike) {
    struct Case {
        int32_t homeElo;
        int32_t visitorElo;
        bool homeWins;
        int32_t bonus; // what the home team gains and the visitor loses
    };
    for (const Case& c : {Case{1500, 1500, true, 16}, Case{1500, 1500, false, -16}, Case{2100, 2100, true, 16},
                          Case{2200, 2200, true, 12}, Case{2400, 2400, true, 8}, Case{1500, 1600, false, -12},
                          Case{1600, 1500, true, 11}}) {
        auto home = EmptyTeam("H");
        auto visitor = EmptyTeam("V");
        home->Elo = c.homeElo;
        visitor->Elo = c.visitorElo;
        BaseballSeason::UpdateEloFromGame(*home, *visitor, c.homeWins ? "H" : "V");
        EXPECT_EQ(home->Elo, c.homeElo + c.bonus) << c.homeElo << " v " << c.visitorElo;
        EXPECT_EQ(visitor->Elo, c.visitorElo - c.bonus) << c.homeElo << " v " << c.visitorElo;
    }
}

TEST(BaseballSeasonDay, TheWinnerTakesATwentiethOfTheLosersPopularity) {
    struct Case {
        bool rivals;
        int32_t homeRuns;
        int32_t visitorRuns;
        int32_t gained;
    };
    for (const Case& c : {Case{false, 5, 2, 4}, Case{true, 5, 2, 5}, Case{false, 1, 3, 3}}) {
        auto season = LeagueOf(2);
        season->FansTrend = BaseballSeason::FANS_TREND_NEUTRAL; // no roll counts
        auto home = season->ListTeams[0];
        auto visitor = season->ListTeams[1];
        home->SetPopularity(60);
        visitor->SetPopularity(80);
        if (c.rivals) visitor->RivalTeamId = home->Id;
        VexoEngine20::BaseballGame game(home, visitor);
        game.HomeTeamScore = c.homeRuns;
        game.VisitorTeamScore = c.visitorRuns;
        const bool homeWon = c.homeRuns > c.visitorRuns;
        season->UpdatePopularityAfterGame(*home, *visitor, game);
        EXPECT_EQ(home->Popularity(), 60 + (homeWon ? c.gained : -c.gained));
        EXPECT_EQ(visitor->Popularity(), 80 + (homeWon ? -c.gained : c.gained));
    }
}

TEST(BaseballSeasonDay, RestGivesEnergyToEveryPlayerOfTheTeamOnly) {
    auto season = LeagueOf(2);
    for (const auto& team : season->ListTeams) {
        team->AddNewPlayer(VexoEngine20::BaseballBatter::GenerateBatter("Ada Stone", "C", 1, 0), false);
        team->AddNewPlayer(VexoEngine20::BaseballPitcher::GeneratePitcher("Bo Reed", 1, true, 0), true);
        for (const auto& b : team->listBatters) b->changeEnergy(50);
        for (const auto& p : team->listPitchers) p->changeEnergy(50);
    }
    season->RelaxTeam("T0");
    EXPECT_EQ(season->ListTeams[0]->listBatters[0]->Energy, 50 + BaseballSeason::RELAX_TEAM_ENERGY);
    EXPECT_EQ(season->ListTeams[0]->listPitchers[0]->Energy, 50 + BaseballSeason::RELAX_TEAM_ENERGY);
    EXPECT_EQ(season->ListTeams[1]->listBatters[0]->Energy, 50);
    season->RelaxCompleteTeam("T1");
    EXPECT_EQ(season->ListTeams[1]->listBatters[0]->Energy, 100); // energy tops out at 100
    EXPECT_EQ(season->ListTeams[1]->listPitchers[0]->Energy, 100);
    season->RelaxTeam("nobody"); // an unknown team: nothing
}

} // namespace
} // namespace VexoTest::Baseball
