// The season's end: its titles and money bonuses, the yearly upgrade with the AI's rebuilding
// decision, the fans balanced for the new year and a team's season score.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/core/Logger.h"
#include "engine/league/SeasonConfig.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball {
namespace {

using VexoEngine20::SportsTeam;

std::vector<int32_t> TitlesOf(const BaseballTeam& team) { return team.ListTeamTitles; }

TEST(BaseballSeasonEnd, TheSeasonScoreAddsWinsPlayoffsFinalAndCup) {
    auto season = LeagueOf(4);
    for (int i = 0; i < 4; ++i) season->GetTeamStatsById("T" + std::to_string(i))->Wins = 50 - i;
    season->ListPlayoffsTeamIds = {"T0", "T1", "T2"};
    season->ListPlayoffsFinaleTeamIds = {"T0", "T1"};
    season->PlayoffsChampionTeamId = "T0";
    EXPECT_EQ(season->GetSeasonScore("T0"), 500 + 50 + 75 + 100);
    EXPECT_EQ(season->GetSeasonScore("T1"), 490 + 50 + 75);
    EXPECT_EQ(season->GetSeasonScore("T2"), 480 + 50);
    EXPECT_EQ(season->GetSeasonScore("T3"), 470);
    EXPECT_EQ(season->GetSeasonScore("nobody"), 0);
}

// First cup: 10; second: 11 and 10 again; third: 12 and 10; fourth: 10 only. Each conference's
// best team is its champion.
TEST(BaseballSeasonEnd, CupsBuildUpTheirTitlesAndEachConferenceHasItsChampion) {
    Logger::ScopedCanLogForTests quiet{false};
    auto season = LeagueOf(6);
    season->SetConfig(std::make_shared<VexoEngine20::BaseballSeasonConfig>());
    for (int i = 0; i < 6; ++i) {
        season->GetBaseballTeamById("T" + std::to_string(i))->Conference = i % 3;
        season->GetTeamStatsById("T" + std::to_string(i))->Wins = 10 + i;
        season->GetTeamStatsById("T" + std::to_string(i))->Loses = 30 - i;
    }
    season->PlayoffsChampionTeamId = "T0";
    const auto champion = season->GetBaseballTeamById("T0");
    const std::vector<std::vector<int32_t>> after = {
        {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION},
        {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_HALBRIN_AWARD, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION},
        {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_HALBRIN_AWARD, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION,
         SportsTeam::AWARD_TAVREL_AWARD, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION},
        {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_HALBRIN_AWARD, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION,
         SportsTeam::AWARD_TAVREL_AWARD, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION}};
    for (size_t cup = 0; cup < after.size(); ++cup) {
        SCOPED_TRACE("cup " + std::to_string(cup + 1));
        for (const auto& team : season->ListTeams) std::erase(team->ListTeamTitles, SportsTeam::AWARD_CONFERENCE_CHAMPION);
        season->AddTeamTitlesAtSeasonEnd(nullptr, nullptr);
        auto cups = TitlesOf(*champion);
        std::erase(cups, SportsTeam::AWARD_CONFERENCE_CHAMPION);
        EXPECT_EQ(cups, after[cup]);
        // T3, T4 and T5 won the most games of conferences 0, 1 and 2.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(season->GetBaseballTeamById("T" + std::to_string(i))->hasAward(SportsTeam::AWARD_CONFERENCE_CHAMPION), i >= 3) << i;
    }
}

// The coach team's bonuses: 0.5 for the playoffs and 1.0 for the cup, none in hard mode; under
// dynamic difficulty every other playoff team gets 0.5 whatever the mode.
// The souvenir of a cup and the user's team id go through the save folder.
class BaseballSeasonEndTest : public BaseballSaveFolderTest {};

TEST_F(BaseballSeasonEndTest, TheMoneyBonusesFollowTheModes) {
    Logger::ScopedCanLogForTests quiet{false};
    struct Case {
        bool hardMode, dynamicDifficulty;
        double coachBonus, otherBonus;
    };
    for (const Case& c : {Case{false, false, 1.5, 0.0}, Case{true, false, 0.0, 0.0}, Case{true, true, 0.0, 0.5}}) {
        SCOPED_TRACE(std::string(c.hardMode ? "hard" : "normal") + (c.dynamicDifficulty ? ", dynamic" : ""));
        auto season = LeagueOf(4);
        auto config = std::make_shared<VexoEngine20::BaseballSeasonConfig>();
        config->IsHardMode = c.hardMode;
        config->IsDynamicDifficultyOn = c.dynamicDifficulty;
        season->SetConfig(config);
        season->ListPlayoffsTeamIds = {"T0", "T1"};
        season->PlayoffsChampionTeamId = "T0";
        const auto coach = season->GetBaseballTeamById("T0");
        const auto other = season->GetBaseballTeamById("T1");
        const double coachMoney = coach->TeamMoney(), otherMoney = other->TeamMoney();
        season->AddTeamTitlesAtSeasonEnd(coach.get(), nullptr);
        if (!c.dynamicDifficulty) { EXPECT_DOUBLE_EQ(coach->TeamMoney() - coachMoney, c.coachBonus); }
        EXPECT_DOUBLE_EQ(other->TeamMoney() - otherMoney, c.otherBonus);
        if (c.hardMode) { EXPECT_DOUBLE_EQ(coach->TeamMoney(), coachMoney); }
    }
}

// An AI team with 34 wins starts rebuilding (and gets a new coach), with 35 it does not; a
// rebuilding team with 42 wins stops, with 41 it goes on. The records start again from zero.
TEST_F(BaseballSeasonEndTest, TheYearlyUpgradeDecidesWhoRebuilds) {
    Logger::ScopedCanLogForTests quiet{false};
    Platform::ScopedRandomSeed seed(3);
    auto season = LeagueOf(4);
    const std::vector<int> wins = {34, 35, 41, 42};
    const std::vector<bool> rebuildingBefore = {false, false, true, true};
    const std::vector<bool> rebuildingAfter = {true, false, true, false};
    for (size_t i = 0; i < wins.size(); ++i) {
        const auto team = season->GetBaseballTeamById("T" + std::to_string(i));
        team->CoachName = "Old";
        team->EconomyIsRebuilding = rebuildingBefore[i];
        season->GetTeamStatsById(team->Id)->Wins = wins[i];
    }
    season->UpgradeTeamsAfterSeason(false);
    for (size_t i = 0; i < wins.size(); ++i) {
        const auto team = season->GetBaseballTeamById("T" + std::to_string(i));
        EXPECT_EQ(team->EconomyIsRebuilding, rebuildingAfter[i]) << wins[i] << " wins";
        EXPECT_EQ(team->CoachName != "Old", i == 0) << wins[i] << " wins";
        EXPECT_EQ(season->GetTeamStatsById(team->Id)->Wins, 0);
    }
}

// Popularity summing to 100 a team or less stays; above it every team loses the same share of
// the excess, give or take a tenth.
TEST(BaseballSeasonEnd, TheFansAreBalancedOnlyAboveAHundredATeam) {
    struct Case {
        int popularity;
        int lossMin, lossMax;
    };
    for (const Case& c : {Case{100, 0, 0}, Case{60, 0, 0}, Case{110, 9, 10}}) {
        SCOPED_TRACE(c.popularity);
        for (uint64_t s = 1; s <= 20; ++s) {
            Platform::ScopedRandomSeed seed(s);
            auto season = LeagueOf(30);
            for (const auto& team : season->ListTeams) team->AddPopularity(c.popularity - team->Popularity());
            season->BalanceFansAfterSeason();
            const int loss = c.popularity - season->ListTeams.front()->Popularity();
            EXPECT_GE(loss, c.lossMin);
            EXPECT_LE(loss, c.lossMax);
            for (const auto& team : season->ListTeams) EXPECT_EQ(team->Popularity(), c.popularity - loss);
        }
    }
}

} // namespace
} // namespace VexoTest::Baseball
