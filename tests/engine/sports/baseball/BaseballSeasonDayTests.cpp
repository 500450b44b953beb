// The steps of the day loop on their own: the pitching level, Elo, popularity and rest.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "BaseballSeasonFixtures.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "platform/system/ResetRegistry.h"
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

// Batters hitting .245 over their careers; pitchers whose careers have come to `drift` times the
// runs of the career ERA they were generated with (0: no pitchers).
TEST(BaseballSeasonDay, ThePitchersCareersMoveThePitchingLevelToo) {
    struct Case {
        double drift;
        int32_t level;
    };
    // .245 x sqrt(drift) against the batters' thresholds .238, .243, .253, .258, .268.
    for (const Case& c : {Case{0, 0}, Case{1.0, 0}, Case{1.06, 0}, Case{1.07, 1}, Case{1.12, 2}, Case{1.20, 3},
                          Case{0.99, 0}, Case{0.97, -1}, Case{0.93, -2}}) {
        auto season = LeagueOf(2);
        for (const auto& team : season->ListTeams) {
            auto batter = VexoEngine20::BaseballBatter::GenerateBatter("Ada Stone", "C", 1, 0);
            batter->initialAtBat = 2000;
            batter->initialHits = 490;
            batter->seasonAtBat = batter->seasonHits = 0;
            team->AddNewPlayer(batter, false);
            if (c.drift <= 0) continue;
            auto pitcher = VexoEngine20::BaseballPitcher::GeneratePitcher("Bo Reed", 1, true, 0);
            pitcher->InitialInningsPlayed = 900;
            pitcher->BaseCareerEra = 3.0;
            pitcher->SeasonInningsPlayed = 0;
            pitcher->seasonRuns = 0;
            pitcher->initialRuns = static_cast<int32_t>(std::lround(300 * c.drift)); // 3.0 x 900 / 9 = 300 at the start
            team->AddNewPlayer(pitcher, true);
        }
        season->BalancePitching();
        EXPECT_EQ(season->ShouldBalancePitching, c.level) << "drift " << c.drift;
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

struct InjuryMail : VexoEngine20::BaseballPostmanEngine {
    int reports = 0;
    void SendInjuryReport(const VexoEngine20::SportsTeam&, const VexoEngine20::SportsPlayer&) override { ++reports; }
};

// A roll of 29 or less hurts a random player of a random team for 1 to 7 days: an AI team puts
// him at the back of its lineup, the user's team keeps its order and gets a report. None in the
// first week, the last week, the playoffs, or with injuries off; a legend or a player already
// hurt is spared.
TEST(BaseballSeasonDay, AnInjuryHurtsOneRandomPlayerAndOnlyTheAiReorders) {
    struct Case {
        std::string name;
        int day = 20;
        int roll = 29;
        bool enabled = true, playoffs = false, legend = false, hurtAlready = false;
        int team = 1; // T0 is the user's
        int injuryDays, reports;
        bool reordered;
    };
    const Case cases[] = {
        {"an AI batter", 20, 29, true, false, false, false, 1, 5, 0, true},
        {"the user's batter", 20, 1, true, false, false, false, 0, 5, 1, false},
        {"a roll of 30", 20, 30, true, false, false, false, 1, 0, 0, false},
        {"day 7", 7, 1, true, false, false, false, 1, 0, 0, false},
        {"day 75, the last week", 75, 1, true, false, false, false, 1, 0, 0, false},
        {"day 74", 74, 1, true, false, false, false, 1, 5, 0, true},
        {"injuries off", 20, 1, false, false, false, false, 1, 0, 0, false},
        {"the playoffs", 20, 1, true, true, false, false, 1, 0, 0, false},
        {"a legend", 20, 1, true, false, true, false, 1, 0, 0, false},
        {"already hurt for 9 days", 20, 1, true, false, false, true, 1, 9, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::ResetAllForTests();
        auto season = LeagueOf(2);
        for (const auto& team : season->ListTeams)
            for (int i = 0; i < 3; ++i) team->listBatters.push_back(RatedBatter(team->Id + "B" + std::to_string(i), "1B", 70 - i));
        season->AreInjuriesEnabled = c.enabled;
        season->CurrentDay = c.day;
        if (c.playoffs) season->seasonType = VexoEngine20::Season::SEASON_TYPE_PLAYOFFS;
        const auto team = season->ListTeams[static_cast<size_t>(c.team)];
        const auto first = team->listBatters.front();
        if (c.legend) first->UniqueId = "legend";
        if (c.hurtAlready) first->InjuryDays = 9;
        // The roll, the team, batters (not pitchers), the first of them, then 5 days.
        Platform::RandomSource::ScriptInts({c.roll, c.team, 1, 0, 5});
        InjuryMail inbox;
        season->ManageInjuries(&inbox, "T0");
        Platform::RandomSource::ClearScript();
        EXPECT_EQ(first->InjuryDays, c.injuryDays);
        EXPECT_EQ(inbox.reports, c.reports);
        EXPECT_EQ(team->listBatters.front() != first, c.reordered);
    }
}

} // namespace
} // namespace VexoTest::Baseball
