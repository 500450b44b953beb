// The baseball team: roster changes, look-ups, payroll, needs and defence, and its saved form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;

namespace {

// Every test here runs under a fixed seed, so draws that a test does not script itself repeat from
// run to run. Most tests start from a plain roster in which everybody rates 60, change one or two
// players, call the team and compare ids, numbers or pointers.
struct BaseballTeamTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{31};
};

TEST_F(BaseballTeamTest, ConstructionDrawsTheDraftPreferencesThenTheLearner) {
    // The script is consumed strictly in order: 4 and 1 become the batters' and pitchers' draft
    // strategies, then 3, 0, 2 and 3 the learner's OPS, OBP, SLG and wOBA efficiencies. An empty
    // script afterwards proves that the constructor takes at least these six integers, so a new
    // draw or a reordering in the constructor shows up here.
    RandomSource::ScriptInts({4, 1, 3, 0, 2, 3});
    BaseballTeam team("Harbor City", "Gulls", "#224466");
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(team.draftBattersStrategy, 4);
    EXPECT_EQ(team.draftPitchersStrategy, 1);
    ASSERT_TRUE(team.teamStrategyLearner);
    EXPECT_EQ(team.teamStrategyLearner->lineupOpsEfficiency, 3);
    EXPECT_EQ(team.teamStrategyLearner->lineupObpEfficiency, 0);
    EXPECT_EQ(team.teamStrategyLearner->lineupSlgEfficiency, 2);
    EXPECT_EQ(team.teamStrategyLearner->lineupWobaEfficiency, 3);
    EXPECT_EQ(team.stealStrategy, 2);
    EXPECT_EQ(team.pitchingStrategy, BaseballTeam::PITCHING_STRATEGY_REGULAR);
    EXPECT_TRUE(team.listBatters.empty() && team.listPitchers.empty());
    EXPECT_EQ(team.teamCompleteName(), "The Harbor City Gulls");
    EXPECT_EQ(team.getTeamCompleteName(true), "the Harbor City Gulls");
    EXPECT_EQ(team.getTeamCompleteName(false), "The Harbor City Gulls");
}

TEST_F(BaseballTeamTest, ANewStarterJoinsTheRotationAndAReliefArmTheEndOfTheStaff) {
    // The staff starts as S0 to S4 followed by R0 to R3, so index 5 is the first slot behind the
    // rotation and in front of the bullpen.
    auto team = TeamWith(0, 5, 4);
    auto starter = RatedPitcher("S-new", 70, true);
    // Both role flags are set beforehand so that the test can see them cleared; a starter who kept
    // the reliever flag would arrive with a role that contradicts his place in the rotation.
    starter->IsSetAsReliever = true;
    starter->IsSetAsCloser = true;
    team->AddNewPlayer(starter, false);
    EXPECT_EQ(team->listPitchers.at(5), starter) << "sixth, before the relievers";
    EXPECT_FALSE(starter->IsSetAsReliever);
    EXPECT_FALSE(starter->IsSetAsCloser);
    EXPECT_EQ(team->ListStarters().size(), 6u);

    auto reliever = RatedPitcher("R-new", 70, false);
    reliever->IsSetAsCloser = true;
    team->addNewPitcher(reliever);
    EXPECT_EQ(team->listPitchers.back(), reliever);
    EXPECT_FALSE(reliever->IsSetAsCloser) << "a new arm is nobody's closer yet";

    // A staff whose rotation is not in front: the newcomer goes in at the rotation's count (index
    // 1, ahead of S1), and reorganizing then puts the rotation in front.
    auto mixed = TeamWith(0, 0, 0);
    // The insertion alone gives R1, S2, S1. Moving the rotation to the front while keeping the
    // order within each group then gives S2, S1, R1, which is why the newcomer ends up ahead of
    // S1.
    mixed->listPitchers = {RatedPitcher("R1", 60, false), RatedPitcher("S1", 60, true)};
    mixed->AddNewPitcher(RatedPitcher("S2", 60, true), true);
    EXPECT_EQ(PitcherIds(*mixed), (std::vector<std::string>{"S2", "S1", "R1"}));
}

TEST_F(BaseballTeamTest, APlayerAlreadyOnTheTeamOnlyGetsANewJerseyNumber) {
    auto team = TeamWith(3, 1, 1);
    // Numbers 1 to 3 are taken, the middle one by the player who is added again, so any number
    // below 4 would be a clash or his old one.
    for (size_t i = 0; i < team->listBatters.size(); ++i) team->listBatters[i]->JerseyNumber = static_cast<int32_t>(i + 1);
    auto again = team->listBatters[1];
    const auto before = BatterIds(*team);
    team->AddNewPlayer(again, true);
    EXPECT_EQ(BatterIds(*team), before);
    EXPECT_GE(again->JerseyNumber, 4) << "not a number a teammate or he himself wore";
    EXPECT_LE(again->JerseyNumber, BaseballTeam::MAX_JERSEY_NUMBER);

    // This is a different object with another rating but the same id as S0. The staff stays at
    // two, so membership is decided by id and not by pointer.
    auto twin = RatedPitcher(team->listPitchers[0]->Id, 50, true);
    team->AddNewPlayer(twin, false);
    EXPECT_EQ(team->listPitchers.size(), 2u);

    // Every number from 1 to 98 worn: the newcomer gets 0.
    auto full = TeamWith(0, 0, 0);
    // The batters are pushed straight into the list, since adding them through the team would hand
    // out numbers of its own. Each has a distinct id and number, which leaves nothing free in the
    // range.
    for (int n = 1; n <= BaseballTeam::MAX_JERSEY_NUMBER; ++n) {
        auto b = RatedBatter("B" + std::to_string(n), "1B", 50);
        b->JerseyNumber = n;
        full->listBatters.push_back(b);
    }
    auto newcomer = RatedBatter("new", "C", 50);
    full->AddNewPlayer(newcomer, false);
    EXPECT_EQ(newcomer->JerseyNumber, 0);
    EXPECT_EQ(full->listBatters.back(), newcomer);
}

TEST_F(BaseballTeamTest, LookUpsMovesAndReleases) {
    auto team = TeamWith(4, 2, 1);
    // Two batters hold the same position in different letter case. The look-up ignores case and
    // returns the first match in list order, so B2 wins over B3.
    team->listBatters[2]->currentPosition = "SS";
    team->listBatters[3]->currentPosition = "ss";
    team->listBatters[1]->Name = "Marsh";
    team->listPitchers[1]->Name = "Marsh";
    EXPECT_EQ(team->getBatterByPosition("Ss"), team->listBatters[2]);
    EXPECT_EQ(team->getBatterByPosition("LF"), nullptr);
    EXPECT_EQ(team->getPlayerByName("Marsh"), team->listBatters[1]) << "batters are searched first";
    EXPECT_EQ(team->getPitcherByName("Marsh"), team->listPitchers[1]);
    EXPECT_EQ(team->getPlayerById("S0"), team->listPitchers[0]);
    EXPECT_EQ(team->getPlayerById("nobody"), nullptr);
    EXPECT_EQ(team->GetListAllPlayers().size(), 7u);
    EXPECT_EQ(team->GetListAllPlayers().front(), team->listBatters[0]);

    // B0 takes the index that B2 had before the move, which is 2. Taking B0 out shifts B2 down to
    // index 1, so B0 lands behind him and not in front of him.
    team->InsertAtPlayerPosition(team->listBatters[0], team->listBatters[2]);
    EXPECT_EQ(BatterIds(*team), (std::vector<std::string>{"B1", "B2", "B0", "B3"}));
    team->InsertAtPlayerPosition(team->listBatters[3], team->listPitchers[0]);
    EXPECT_EQ(BatterIds(*team), (std::vector<std::string>{"B1", "B2", "B0", "B3"})) << "not across kinds";

    // Three ways to remove a player are chained: by id, by the player himself and by a list that
    // mixes a batter with a pitcher. The survivors keep the order that the move above gave them.
    team->RemovePlayerById("B2");
    team->releasePlayer(*team->listPitchers[1]);
    team->RemoveGivenPlayers({team->getPlayerById("B3"), team->getPlayerById("R0")});
    EXPECT_EQ(BatterIds(*team), (std::vector<std::string>{"B1", "B0"}));
    EXPECT_EQ(PitcherIds(*team), (std::vector<std::string>{"S0"}));
}

TEST_F(BaseballTeamTest, TheBestPlayerIsTheBatterWithTheBestCareerWoba) {
    auto team = TeamWith(0, 0, 0);
    EXPECT_EQ(team->GetBestPlayer(), nullptr);
    // With only a pitcher on the roster the answer must still be null, so callers have to expect
    // null from a team that has players but no batters.
    team->listPitchers = {RatedPitcher("ace", 99, true)};
    EXPECT_EQ(team->GetBestPlayer(), nullptr) << "pitchers are not considered";
    // Equal ratings give identical batting lines here, because the builder always returns the
    // first singles count that reaches the rating. The tie between b and c is therefore exact and
    // list order alone decides it.
    team->listBatters = {RatedBatter("a", "1B", 60), RatedBatter("b", "1B", 75), RatedBatter("c", "1B", 75)};
    EXPECT_EQ(team->GetBestPlayer(), team->listBatters[1]) << "the earlier of two equals";
}

TEST_F(BaseballTeamTest, NeedsByPosition) {
    // Each row sets the first basemen and the pitching staff and gives the expected need at 1B, SP
    // and RP. A need can drop below zero: two men rated 60 and 70 give -0.3, while three give a
    // flat 0. The bullpen rows with three arms fit (350 - sum of ratings) / 100, so 3 x 60 gives
    // 1.7 and 3 x 70 gives 1.4.
    struct Case {
        const char* what;
        std::vector<int> firstBasemen;
        int starters, relievers, relieverRating;
        double firstBase, sp, rp;
    };
    for (const Case& c : std::vector<Case>{
             {"one first baseman rated 80", {80}, 5, 3, 60, 1.2, 0, 1.7},
             {"two rated 60 and 70 share the need", {60, 70}, 4, 2, 60, -0.3, 2, 2},
             {"three are plenty", {60, 60, 60}, 5, 6, 60, 0, 0, 0},
             {"nobody at first", {}, 5, 3, 70, 2, 0, 1.4},
         }) {
        // The relievers are added by hand below because TeamWith rates everybody 60 and the last
        // row needs them at 70.
        auto team = TeamWith(0, c.starters, 0);
        for (size_t i = 0; i < c.firstBasemen.size(); ++i)
            team->listBatters.push_back(RatedBatter("1B" + std::to_string(i), "1B", c.firstBasemen[i]));
        for (int i = 0; i < c.relievers; ++i)
            team->listPitchers.push_back(RatedPitcher("RP" + std::to_string(i), c.relieverRating, false));
        const auto needs = team->listTeamNeeds();
        ASSERT_EQ(needs.size(), 11u) << c.what;
        // The needs come back in a fixed order whatever the roster, and the checks below rely on
        // it: index 0 is first base, 9 the starters and 10 the relievers.
        const std::vector<std::string> order{"1B", "2B", "3B", "RF", "CF", "LF", "SS", "C", "DH", "SP", "RP"};
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(needs[i].Item1, order[i]) << c.what;
        EXPECT_NEAR(needs[0].Item2, c.firstBase, 1e-9) << c.what;
        EXPECT_EQ(needs[1].Item2, 2) << c.what << ": nobody at second";
        EXPECT_NEAR(needs[9].Item2, c.sp, 1e-9) << c.what;
        EXPECT_NEAR(needs[10].Item2, c.rp, 1e-9) << c.what;
    }
}

TEST_F(BaseballTeamTest, InternationalSigningsAreNotCountedAsCoverage) {
    auto team = TeamWith(0, 5, 3);
    auto signing = RatedBatter("intl", "C", 90);
    // The contract is otherwise an ordinary one-year deal; only the international flag set on the
    // next line takes the player out of the count. His rating of 90 would lower the need at
    // catcher clearly if he were counted.
    signing->CurrentContract = std::make_shared<SportsContract>(1, 8, false, false);
    signing->CurrentContract->isInternational = true;
    team->listBatters.push_back(signing);
    // One of the five starters is made international as well. With the other four rated 60 the
    // expected need is (350 - 240) / 100 = 1.1, unlike the flat 2 that a rotation of only four
    // gets in the table above.
    team->listPitchers[0]->CurrentContract = std::make_shared<SportsContract>(1, 8, false, false);
    team->listPitchers[0]->CurrentContract->isInternational = true;
    const auto needs = team->listTeamNeeds();
    EXPECT_EQ(needs[7].Item2, 2) << "the catcher on an international deal leaves the need open";
    // Four domestic starters, but five in the rotation: the need comes from their ratings.
    EXPECT_NEAR(needs[9].Item2, (350 - 4 * team->listPitchers[1]->GetPlayerRating()) / 100.0, 1e-9);
}

TEST_F(BaseballTeamTest, DefenceIsTheMeanOfTheFieldersOfTheLineup) {
    auto team = TeamWith(0, 0, 0);
    const std::vector<std::string> slots{"1B", "2B", "3B", "RF", "CF", "LF", "SS", "C"};
    for (size_t i = 0; i < slots.size(); ++i) {
        auto b = RatedBatter("F" + std::to_string(i), slots[i], 60);
        // The eight ratings add up to 428, and 428 / 8 = 53.5 is cut to 53. Eight different values
        // make a wrongly skipped or doubled fielder likely to move the mean.
        b->DefenseRating = 50 + static_cast<int32_t>(i); // 50..57
        team->listBatters.push_back(b);
    }
    EXPECT_EQ(team->TeamDefenseRating(), 0) << "eight batters cannot field a lineup";
    auto dh = RatedBatter("DH", "DH", 60);
    // The zero and the 99 on the bench are extremes on purpose. Counting the DH would give 428 / 9
    // = 47, and counting the bench player as a ninth fielder would give 527 / 9 = 58.
    dh->DefenseRating = 0;
    team->listBatters.push_back(dh);
    auto bench = RatedBatter("bench", "1B", 60);
    bench->DefenseRating = 99;
    team->listBatters.push_back(bench);
    EXPECT_EQ(team->TeamDefenseRating(), 53) << "(50 + .. + 57) / 8, truncated; the DH and the bench do not count";
    // With everybody at DH there is no fielder to average, and the result must be 0 although there
    // are enough batters.
    for (const auto& b : team->listBatters) b->currentPosition = "DH";
    EXPECT_EQ(team->TeamDefenseRating(), 0) << "nobody in the field";
}

TEST_F(BaseballTeamTest, PayrollCountsTheFarmTeamForTheUsersTeamOnly) {
    auto team = TeamWith(2, 1, 1);
    // The contract takes the years first and the yearly money second: 10 + 4 + 6.5 = 20.5. Next
    // year the 4 drops out because that deal has one year left. The reliever has no contract and
    // adds nothing.
    team->listBatters[0]->CurrentContract = std::make_shared<SportsContract>(2, 10, false, false);
    team->listBatters[1]->CurrentContract = std::make_shared<SportsContract>(1, 4, false, false);
    team->listPitchers[0]->CurrentContract = std::make_shared<SportsContract>(3, 6.5, false, false);
    EXPECT_DOUBLE_EQ(team->currentPayroll(), 20.5);
    EXPECT_DOUBLE_EQ(team->nextYearPayroll(), 16.5) << "the one-year deal ends";

    auto& container = DataContainer::Instance();
    container.Player = std::make_shared<PlayerProfile>();
    // The user's team is recognized by comparing the profile's team id with the team's own id, so
    // changing this id alone turns the same roster into an AI team further down.
    container.Player->TeamId = team->Id;
    EXPECT_DOUBLE_EQ(team->currentPayroll(), 20.5) << "no farm team yet";
    // The source supplies this year's and next year's farm payroll, in that order: 20.5 + 3 = 23.5
    // and 16.5 + 1 = 17.5.
    BaseballTeam::SetMinorTeamPayrollSource([] { return BaseballTeam::MinorTeamPayroll{3, 1}; });
    EXPECT_DOUBLE_EQ(team->currentPayroll(), 23.5);
    EXPECT_DOUBLE_EQ(team->nextYearPayroll(), 17.5);
    container.Player->TeamId = "someone else";
    EXPECT_DOUBLE_EQ(team->currentPayroll(), 20.5) << "an AI team has no farm team";
    // The payroll source is static and the container is a singleton, so both outlive this test.
    // Left in place, they could add farm money to payrolls checked by later tests in the same
    // process.
    BaseballTeam::SetMinorTeamPayrollSource(nullptr);
    container.Player.reset();
}

TEST_F(BaseballTeamTest, BonusesReachBattersAndPitchers) {
    auto team = TeamWith(2, 1, 1);
    for (const auto& p : team->GetListAllPlayers()) {
        // The starting values make both bonuses overshoot: 90 + 20 must stop at 100 and 50 - 60
        // must stop at 0.
        p->Morale = 90;
        p->Energy = 50;
    }
    team->ApplyMoraleBonus(20);
    team->ApplyEnergyBonus(-60);
    for (const auto& p : team->GetListAllPlayers()) {
        EXPECT_EQ(p->Morale, 100) << p->Id;
        EXPECT_EQ(p->Energy, 0) << p->Id;
    }
    for (const auto& p : team->GetListAllPlayers()) p->Morale = 50;
    // Any other coaching style must leave morale alone. The pitcher is still at 50 here, and only
    // the team-building style raises everybody by 5.
    team->CoachingStyle = BaseballTeam::COACHING_FOCUS_HR;
    team->applyCoachingTeamBuildingBonus();
    EXPECT_EQ(team->listPitchers[1]->Morale, 50);
    team->CoachingStyle = SportsTeam::COACHING_TEAM_BUILDING;
    team->applyCoachingTeamBuildingBonus();
    for (const auto& p : team->GetListAllPlayers()) EXPECT_EQ(p->Morale, 55) << p->Id;
}

TEST_F(BaseballTeamTest, APositionChangeCostsTrainingPointsOnce) {
    auto team = TeamWith(1, 0, 0);
    auto& batter = *team->listBatters[0];
    batter.DefenseRating = 60;
    const int price = batter.GetChangePositionPrice();
    // Holding exactly the price is not enough. With one point more the change goes through and
    // leaves 1 point, and the new position also lowers his defence from 60 to 50.
    team->TrainingPoints = price;
    team->ChangeBatterPosition(batter, "LF");
    EXPECT_EQ(batter.preferedPosition, "1B") << "the points must exceed the price";
    team->TrainingPoints = price + 1;
    team->ChangeBatterPosition(batter, "1B");
    EXPECT_EQ(team->TrainingPoints, price + 1) << "his own position costs nothing and changes nothing";
    team->ChangeBatterPosition(batter, "LF");
    EXPECT_EQ(batter.preferedPosition, "LF");
    EXPECT_EQ(team->TrainingPoints, 1);
    EXPECT_EQ(batter.DefenseRating, 50);
    // Ten times the price rules out money as the reason for the refusal, so only the earlier
    // change can block this one.
    team->TrainingPoints = 10 * price;
    team->ChangeBatterPosition(batter, "CF");
    EXPECT_EQ(batter.preferedPosition, "LF") << "once per career";
    EXPECT_EQ(team->TrainingPoints, 10 * price) << "and nothing is taken for a change that cannot happen";
}

TEST_F(BaseballTeamTest, AGeneratedTeamRoundTripsInBothFormats) {
    auto team = std::make_shared<BaseballTeam>("Cedar Falls", "Owls", "#556677");
    for (int i = 0; i < 10; ++i) team->AddNewPlayer(BaseballBatter::GenerateBatter("Bat" + std::to_string(i), "2B", 1, 0), false);
    // The first four arms are generated as starters and the other three as relievers, which is the
    // count of 4 checked on each copy.
    for (int i = 0; i < 7; ++i) team->AddNewPlayer(BaseballPitcher::GeneratePitcher("Arm" + std::to_string(i), 1, i < 4, 0), true);
    team->listPitchers[5]->IsSetAsCloser = true;
    team->listBatters[0]->CurrentContract = std::make_shared<SportsContract>(2, 11, false, false);
    team->OrganizePositions();
    // These values are set away from what a new team starts with, such as a steal strategy of 2
    // and regular pitching, so a field lost on the way through a format cannot pass by falling
    // back to its default.
    team->stealStrategy = 4;
    team->pitchingStrategy = BaseballTeam::PITCHING_STRATEGY_KEEP_LONGER;
    team->MvpBattersCount = 2;
    team->RookieYearCount = 1;
    team->teamStrategyLearner->onGameEnd(true);

    const auto fromNrbf = Platform::Nrbf::Read<std::shared_ptr<BaseballTeam>>(Platform::Nrbf::Write(team));
    const auto fromJson = Platform::Json::Read<std::shared_ptr<BaseballTeam>>(Platform::Json::Write(team));
    // Both copies are held to the same checks. The deep comparison names the first place that
    // differs, and the calls after it show that the copies also behave like the original: the
    // payroll is the single contract of 11.
    for (const auto& copy : {fromNrbf, fromJson}) {
        ASSERT_TRUE(copy);
        std::string where;
        EXPECT_TRUE(Platform::DeepEquals(team, copy, &where)) << where;
        EXPECT_EQ(BatterIds(*copy), BatterIds(*team));
        EXPECT_EQ(PitcherIds(*copy), PitcherIds(*team));
        EXPECT_EQ(copy->ListStarters().size(), 4u);
        EXPECT_EQ(copy->teamStrategyLearner->getLineupSortStrategy(), team->teamStrategyLearner->getLineupSortStrategy());
        EXPECT_DOUBLE_EQ(copy->currentPayroll(), 11);
        EXPECT_EQ(copy->TeamDefenseRating(), team->TeamDefenseRating());
    }
}

} // namespace
