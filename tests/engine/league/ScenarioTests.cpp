// Scenario goals against a season, and the difficulty director's day and season end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestLeague.h"
#include "engine/core/DataContainer.h"
#include "engine/core/ValidationReport.h"
#include "engine/league/scenarios/Scenario.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using GameType = DataContainer::GameType;
using Type = VictoryCondition::VictoryConditionType;

namespace {

// Three teams with fixed short ids, a config and a seeded random source. The members are built
// before SetUp runs and in the order they are declared, so the seed is in force before the season
// and its teams exist.
class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* id : {"coach", "rival", "other"}) {
            auto team = std::make_shared<TestTeam>(std::string("City of ") + id, id);
            // The id is replaced before the team joins the season, because the tests look up teams
            // and their rows by these short strings. The city keeps its longer form, "City of
            // other", which the goal about another team refers to.
            team->Id = id;
            season.AddNewTeam(team);
        }
        // The director test reads the difficulty flags through this config pointer, so it has to
        // be set.
        season.SetConfig(std::make_shared<SeasonConfig>());
    }
    void TearDown() override {
        // The source is static and would outlive the test: without this line the stadium lambda of
        // one test could answer goals in the next.
        VictoryCondition::SetStadiumMoneySource(nullptr);
        Platform::ResetAllForTests();
    }
    // Dereferences the lookup directly, so the id must be one of the three from SetUp. Writes
    // through the reference land in the season's own row, which the director then reads.
    SportsTeamStats& Row(const std::string& id) { return *season.GetTeamStatsById(id); }
    // Relies on "coach" being first in SetUp's list.
    TestTeam& Coach() { return *season.ListTeams[0]; }

    Platform::ScopedRandomSeed seed{147};
    TestSeason season;
};

// Goals that need neither a number nor a text leave both at their defaults.
VictoryCondition Goal(Type type, int32_t value = 0, std::string text = {}) {
    VictoryCondition c;
    c.Type = type;
    c.ConditionIntValue = value;
    c.ConditionStringValue = std::move(text);
    return c;
}

TEST_F(ScenarioTest, GoalsAgainstTheSeason) {
    DataContainer::Instance().Type = GameType::Soccer;
    EXPECT_TRUE(Goal(Type::KEEP_PLAYER).IsConditionSatisfied(season, "coach"));
    EXPECT_FALSE(Goal(Type::KEEP_PLAYER).IsConditionSatisfied(season, "nobody"));

    EXPECT_FALSE(Goal(Type::CUPS_WON, 1).IsConditionSatisfied(season, "coach"));
    season.PlayoffsChampionTeamId = "coach"; // the playoff title counts as one cup
    EXPECT_TRUE(Goal(Type::CUPS_WON, 1).IsConditionSatisfied(season, "coach"));
    EXPECT_FALSE(Goal(Type::CUPS_WON, 2).IsConditionSatisfied(season, "coach"));
    // The title above gives one cup and this award a second, so a goal of 2 is now met. The
    // baseball award counts although the sport is set to soccer.
    Coach().AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    EXPECT_TRUE(Goal(Type::CUPS_WON, 2).IsConditionSatisfied(season, "coach"));

    EXPECT_FALSE(Goal(Type::COACH_TEAM_PLAYOFFS).IsConditionSatisfied(season, "coach"));
    // The coach's team stands second, so being in the list is enough and the position does not
    // matter. The list holds ids, while the goal for another team below names it by its city.
    season.ListPlayoffsTeamIds = {"other", "coach"};
    EXPECT_TRUE(Goal(Type::COACH_TEAM_PLAYOFFS).IsConditionSatisfied(season, "coach"));
    EXPECT_TRUE(Goal(Type::OTHER_TEAM_PLAYOFFS, 0, "City of other").IsConditionSatisfied(season, "coach"));
    EXPECT_FALSE(Goal(Type::OTHER_TEAM_PLAYOFFS, 0, "City of rival").IsConditionSatisfied(season, "coach"));

    // Sports without their own candidates: no MVP, and all-star goals met only at 0 or less.
    auto star = std::make_shared<TestPlayer>();
    // The player has a top rating and the all-star level, so a goal that is refused below is
    // refused because of the sport and not for lack of a good player.
    star->Rating = 99;
    star->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    Coach().ListPlayers.push_back(star);
    for (auto type : {GameType::Football, GameType::Hockey, GameType::Soccer}) {
        DataContainer::Instance().Type = type;
        EXPECT_FALSE(Goal(Type::MVP).IsConditionSatisfied(season, "coach"));
        EXPECT_TRUE(Goal(Type::ALL_STAR, 0).IsConditionSatisfied(season, "coach"));
        EXPECT_FALSE(Goal(Type::ALL_STAR, 1).IsConditionSatisfied(season, "coach"));
    }

    // The stadium's money, truncated; no stadium: not met.
    EXPECT_FALSE(Goal(Type::STADIUM_MONEY, 0).IsConditionSatisfied(season, "coach"));
    // 99.9 becomes 99, which meets a goal of 99 but not one of 100; rounding would have met both.
    // An empty optional stands for a team without a stadium, which is different from a stadium
    // with no money.
    VictoryCondition::SetStadiumMoneySource([](const std::string& teamId) -> std::optional<double> {
        if (teamId == "coach") return 99.9;
        return std::nullopt;
    });
    EXPECT_TRUE(Goal(Type::STADIUM_MONEY, 99).IsConditionSatisfied(season, "coach"));
    EXPECT_FALSE(Goal(Type::STADIUM_MONEY, 100).IsConditionSatisfied(season, "coach"));
    // A goal of a type this build does not know is never met.
    EXPECT_FALSE(Goal(static_cast<Type>(42)).IsConditionSatisfied(season, "coach"));
}

TEST_F(ScenarioTest, TheDirectorFollowsTheStreakInBaseballAndThePercentageElsewhere) {
    DataContainer::Instance().Type = GameType::Baseball;
    Row("coach").Streak = "W3";
    // Day 10 leaves the level at 0 despite three wins in a row, and the same streak on day 11
    // raises it by one.
    season.CurrentDay = 10;
    AiDirector::OnSeasonDayEnded(season, "coach");
    EXPECT_EQ(season.DdaLevel, 0);
    season.CurrentDay = 11;
    AiDirector::OnSeasonDayEnded(season, "coach");
    EXPECT_EQ(season.DdaLevel, 1);
    // Two days ending on a losing streak take the level from 1 through 0 to -1, one step for each
    // call.
    Row("coach").Streak = "L2";
    AiDirector::OnSeasonDayEnded(season, "coach");
    AiDirector::OnSeasonDayEnded(season, "coach");
    EXPECT_EQ(season.DdaLevel, -1);
    // In preseason the losing streak no longer moves the level.
    season.IsPreseason = true;
    AiDirector::OnSeasonDayEnded(season, "coach");
    EXPECT_EQ(season.DdaLevel, -1);
    season.IsPreseason = false;

    DataContainer::Instance().Type = GameType::Soccer;
    struct Step {
        int32_t wins, losses;
        bool hard, extreme;
    };
    // 0.60 hard, 0.63 extreme, 0.50 keeps it, 0.39 back to regular, 0.55 keeps regular.
    for (const auto& s : std::vector<Step>{{60, 40, true, false}, {63, 37, false, true}, {50, 50, false, true},
                                           {39, 61, false, false}, {55, 45, false, false}}) {
        // Wins and losses add up to 100 in each step, so the wins read directly as the percentage:
        // 63 and 37 give 0.63.
        Row("coach").Wins = s.wins;
        Row("coach").Loses = s.losses;
        AiDirector::OnSeasonDayEnded(season, "coach");
        EXPECT_EQ(season.SeasonConfig->IsHardMode, s.hard) << s.wins;
        EXPECT_EQ(season.SeasonConfig->IsExtremeMode, s.extreme) << s.wins;
    }
}

// The cases fit a chance of 100 minus the win percentage, halved for the champion, with the roll
// strictly below it. At 50-50 the chance is 50, so 49 receives and 50 does not; for the champion
// it is 25, so 24 receives and 25 does not.
TEST_F(ScenarioTest, PayrollBonusChanceAtItsBounds) {
    struct Case {
        int32_t wins, losses;
        bool champion;
        int32_t roll;
        bool receives;
    };
    for (const auto& c : std::vector<Case>{{50, 50, false, 49, true},
                                           {50, 50, false, 50, false},
                                           {50, 50, true, 24, true},
                                           {50, 50, true, 25, false},
                                           {82, 0, false, 1, false},
                                           {0, 82, true, 49, true},
                                           {0, 82, false, 100, false}}) {
        Row("coach").Wins = c.wins;
        Row("coach").Loses = c.losses;
        // An empty id means that no team has won the title.
        season.PlayoffsChampionTeamId = c.champion ? "coach" : "";
        // One scripted roll for the one decision below, so the outcome does not depend on the
        // seed.
        Platform::RandomSource::ScriptInts({c.roll});
        EXPECT_EQ(AiDirector::CanReceivePayrollBonus(season, "coach"), c.receives) << c.wins << " " << c.roll;
    }
}

TEST_F(ScenarioTest, TheCatalogueFindsScenariosAndNamesBadGoals) {
    ScenarioMetadatas catalogue;
    auto scenario = std::make_shared<Scenario>();
    // A new scenario already carries an id of seven characters; the test then replaces it with one
    // it can look up.
    EXPECT_EQ(scenario->Id.size(), 7u);
    scenario->Id = "SCN1";
    scenario->Name = "A season";
    scenario->Description = "Play it.";
    scenario->SeasonConfig = std::make_shared<SeasonConfig>();
    auto goal = std::make_shared<VictoryCondition>();
    // The cast gives the goal a number outside the known types. Validate reports it as a problem
    // instead of throwing.
    goal->Type = static_cast<Type>(9);
    scenario->ListVictoryConditions = {goal};
    catalogue.ListScenarios = {scenario};
    EXPECT_EQ(catalogue.GetScenarioById("SCN1"), scenario);
    EXPECT_EQ(catalogue.GetScenarioById("nope"), nullptr);
    ValidationReport report;
    catalogue.Validate(report, "ScenarioMetadatas.json");
    // Asserted rather than expected, because the next line indexes the first problem. The text
    // must lead to the exact goal, with the file name, both list positions and the bad number.
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems()[0].Text(), "ScenarioMetadatas.json: ListScenarios[0].ListVictoryConditions[0].Type: unknown goal type 9");
}

} // namespace
