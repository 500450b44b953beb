// The minor team: a fresh team, a season against its nine AI rivals, the division rank and the
// standings, rookie development, the revenue generators, the season end; and its coaches.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "TestLeague.h"
#include "common/RecordSweep.h"
#include "engine/league/minor/MinorTeam.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;

namespace VexoEngine20::Testing {

// A sport's minor team reduced to what the base needs; its own result is a coin flip.
class TestMinorTeam : public MinorTeam {
    VEXO_RECORD(TestMinorTeam)
public:
    std::vector<std::shared_ptr<TestPlayer>> ListPlayers;
    // The value returned for every player. The tests leave it at 0, so any further delay before
    // training comes from the base class.
    int32_t TrainingThreshold = 0;

    TestMinorTeam() = default;
    explicit TestMinorTeam(Platform::LoadTag t) : MinorTeam(t) {}

    // The base class's fields are visited first, then the two fields added here, so that both are
    // part of the sweep.
    void Visit(Platform::Archive& a) override {
        MinorTeam::Visit(a);
        a.Field("ListPlayers", ListPlayers);
        a.Field("TrainingThreshold", TrainingThreshold);
    }
    double GetCurrentPayroll() const override { return 0; }
    double GetNextYearPayroll() const override { return 0; }
    // A roll of at most 55 wins when hasWon is true and at most 45 when it is false, so the flip
    // leans ten points towards the side it is told about.
    bool DrawMinorGameResult(bool hasWon) override { return RandomExtension::RollD100() <= (hasWon ? 55 : 45); }
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override { return {ListPlayers.begin(), ListPlayers.end()}; }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override {
        for (const auto& p : ListPlayers)
            if (p->Id == playerId) return p;
        return nullptr;
    }
    // Players are matched by id and not by pointer, so a copy of a player removes the original.
    // Null entries in the argument are skipped.
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) override {
        std::erase_if(ListPlayers, [&](const auto& p) {
            return std::any_of(players.begin(), players.end(), [&](const auto& q) { return q && q->Id == p->Id; });
        });
    }
    // Lets everyone through, so this hook is not what keeps the veteran out of training in the
    // test below.
    bool CanPlayerBeTrained(const SportsPlayer&) const override { return true; }
    int32_t GetTrainingThreshold(const SportsPlayer&) const override { return TrainingThreshold; }
};

} // namespace VexoEngine20::Testing

namespace {

std::vector<std::shared_ptr<TeamName>> Names() {
    std::vector<std::shared_ptr<TeamName>> names;
    for (const char* n : {"Anglers", "Millers", "Comets", "Locked"}) {
        auto name = std::make_shared<TeamName>();
        name->name = n;
        name->logo = std::string("logo_") + n;
        // Both sides of == would be character pointers without the std::string, and the addresses
        // would be compared instead of the text.
        name->isLocked = std::string(n) == "Locked";
        names.push_back(name);
    }
    return names;
}

std::vector<std::shared_ptr<City>> Cities() {
    return {std::make_shared<City>("Ironvale", "iv", "#112233", 0), std::make_shared<City>("Tidewell", "tw", "#445566", 1)};
}

class MinorTeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The records are registered before the team is created. The static below runs its
        // registration once per process, although SetUp runs for each test.
        RegisterRecords();
        static bool registered = Platform::TypeRegistry::Instance().Register<TestMinorTeam>();
        (void)registered;
        team = MinorTeam::CreateNewMinorTeam<TestMinorTeam>(Names(), Cities(), {"Hollis", "Varga"});
    }
    void TearDown() override { Platform::ResetAllForTests(); }

    // As a member it is in force before SetUp creates the team, so the same team comes out on
    // every run.
    Platform::ScopedRandomSeed seed{144};
    std::shared_ptr<TestMinorTeam> team;
};

TEST_F(MinorTeamTest, AFreshTeamAndItsLeague) {
    EXPECT_DOUBLE_EQ(team->Fans, 4);
    EXPECT_DOUBLE_EQ(team->Money, 0);
    EXPECT_EQ(team->ListFansGenerators, std::vector<int32_t>{0});
    EXPECT_TRUE(team->City.empty());
    // The colour is taken from one of the two cities although the team's own City stays empty.
    EXPECT_TRUE(team->Color == "#112233" || team->Color == "#445566");
    ASSERT_TRUE(team->MinorCoach);
    EXPECT_TRUE(team->MinorCoach->IsImmortal);
    EXPECT_EQ(team->MinorCoach->Age, 32);
    ASSERT_EQ(team->ListAiTeams.size(), 9u);
    for (const auto& ai : team->ListAiTeams) {
        // One of the four names is marked as locked, and no AI team may carry it.
        EXPECT_NE(ai->Name, "Locked");
        EXPECT_GE(ai->CoachSkill, -10);
        EXPECT_LE(ai->CoachSkill, 10);
        EXPECT_EQ(ai->Id.size(), 7u);
    }
    EXPECT_EQ(team->GetDivisionRank(), 1); // no game played yet
    TestTeam parent("Harbor City", "Anglers");
    // With no city of its own, the team goes by the parent's city and its own name.
    EXPECT_EQ(team->GetTeamCompleteName(parent), "The Harbor City " + team->Name);
}

TEST_F(MinorTeamTest, ASeasonAgainstTheNineAiTeams) {
    TestTeam parent("Harbor City", "Anglers");
    parent.Id = "parent";
    const int days = 40;
    // The parent's result alternates, so both thresholds of DrawMinorGameResult are used for 20
    // days each.
    for (int day = 0; day < days; ++day) team->HandleMinorTeam(parent, day % 2 == 0, nullptr);
    EXPECT_EQ(team->Wins + team->Losses, days);
    int64_t wins = team->Wins, losses = team->Losses;
    for (const auto& ai : team->ListAiTeams) {
        EXPECT_EQ(ai->Wins + ai->Loses, days) << "every AI team plays once a day";
        wins += ai->Wins;
        losses += ai->Loses;
    }
    // Ten teams playing once a day make five games, so after 40 days there should be 200 wins and
    // 200 losses. A game booked on one side only would break the balance.
    EXPECT_EQ(wins, losses);
    // The coach has been there since the first day, so his record must equal the team's.
    EXPECT_EQ(team->MinorCoach->Wins, team->Wins);
    EXPECT_EQ(team->MinorCoach->Loses, team->Losses);

    const auto table = team->GetStandings(parent);
    // Nine AI teams and the minor team itself, whose row carries the parent's id and city.
    ASSERT_EQ(table.size(), 10u);
    for (size_t i = 1; i < table.size(); ++i) EXPECT_GE(table[i - 1]->GetWinPercentage(), table[i]->GetWinPercentage());
    const auto row = std::find_if(table.begin(), table.end(), [](const auto& t) { return t->Id == "parent"; });
    ASSERT_NE(row, table.end());
    EXPECT_EQ((*row)->City, "Harbor City");

    // The season end: a champion's title, records back to 0, a new difficulty and new candidates.
    const bool champion = team->GetDivisionRank() == 1;
    // Whether the team is champion is read before this call, because the call sets the records
    // back to 0 and the rank would be lost.
    team->UpgradeTeamAfterSeason(false);
    EXPECT_EQ(team->ListTitles.size(), champion ? 1u : 0u);
    EXPECT_EQ(team->Wins + team->Losses, 0);
    for (const auto& ai : team->ListAiTeams) EXPECT_EQ(ai->Wins + ai->Loses, 0);
    EXPECT_GE(team->Difficulty, 0);
    EXPECT_LE(team->Difficulty, 10);
    EXPECT_GE(team->listAvailableCoaches.size(), 10u);
    EXPECT_LE(team->listAvailableCoaches.size(), 11u);
    // The starting age of 32 goes up by one with the season.
    EXPECT_EQ(team->MinorCoach->Age, 33);
    EXPECT_TRUE(team->MinorCoach->IsImmortal); // the default coach never retires
}

TEST_F(MinorTeamTest, TiesFavourTheMinorTeamInItsRankButNotInTheTable) {
    for (size_t i = 0; i < team->ListAiTeams.size(); ++i) {
        // AI team 4 gets the same 6 wins and 4 losses as the minor team; the other eight stay far
        // below on 2 and 8.
        team->ListAiTeams[i]->Wins = i == 4 ? 6 : 2;
        team->ListAiTeams[i]->Loses = i == 4 ? 4 : 8;
    }
    team->Wins = 6;
    team->Losses = 4;
    // Only teams with a better record push the rank down, so a tie at 0.600 still counts as first.
    EXPECT_EQ(team->GetDivisionRank(), 1);
    TestTeam parent("Harbor City", "Anglers");
    parent.Id = "parent";
    const auto table = team->GetStandings(parent);
    // The table puts the AI team ahead on the same tie, so a champion by rank can stand second in
    // the standings.
    EXPECT_EQ(table[0]->Id, team->ListAiTeams[4]->Id);
    EXPECT_EQ(table[1]->Id, "parent");
    team->ListAiTeams[0]->Wins = 9;
    team->ListAiTeams[0]->Loses = 1;
    // 9 wins of 10 beat 0.600, so exactly one team is now ahead.
    EXPECT_EQ(team->GetDivisionRank(), 2);
}

TEST_F(MinorTeamTest, TheFirstOfAPairWinsBySkill) {
    // The chance of a win is one half plus the skill in hundredths: 10 gives 0.6 and -10 gives
    // 0.4.
    for (const auto& [skill, expected] : std::vector<std::pair<int32_t, double>>{{10, 0.6}, {-10, 0.4}, {0, 0.5}}) {
        auto sitsOut = std::make_shared<AiMinorTeam>(), first = std::make_shared<AiMinorTeam>(), second = std::make_shared<AiMinorTeam>();
        first->CoachSkill = skill;
        second->CoachSkill = 10; // plays no part
        const int games = 20000;
        // The first team of the list has no game here and the two after it play each other, which
        // is why a third team is needed to fill the first place.
        for (int i = 0; i < games; ++i) MinorTeam::GenerateAiGames({sitsOut, first, second});
        EXPECT_EQ(sitsOut->Wins + sitsOut->Loses, 0);
        EXPECT_EQ(first->Wins + second->Wins, games);
        // Over 20000 games the share of wins has a standard deviation of about 0.0035, so 0.015
        // leaves more than four of them as room for chance.
        EXPECT_NEAR(first->GetWinPercentage(), expected, 0.015) << skill;
    }
}

TEST_F(MinorTeamTest, RookiesAreTrainedAndEntriesDecay) {
    auto rookie = std::make_shared<TestPlayer>();
    rookie->Id = "rookie";
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    rookie->TrainingBonus = 0;
    auto veteran = std::make_shared<TestPlayer>();
    veteran->Id = "veteran";
    veteran->InjuryDays = 2;
    team->ListPlayers = {rookie, veteran};
    const std::vector<std::shared_ptr<SportsPlayer>> players = team->GetListPlayers();
    // Each call adds one point for the rookie. Ten calls bring him to 10, which is not yet enough,
    // so his bonus is still 0 afterwards.
    for (int call = 1; call <= 10; ++call) team->GivePotentialTrainingToPlayers(players);
    EXPECT_EQ(team->MapPlayerIdAndTraining.at("rookie"), 10);
    EXPECT_EQ(rookie->TrainingBonus, 0);
    EXPECT_EQ(team->MapPlayerIdAndTraining.find("veteran"), nullptr);
    // The same calls also shorten injuries, even for a player who gets no training entry.
    EXPECT_LT(veteran->InjuryDays, 2);
    team->GivePotentialTrainingToPlayers(players); // 11 > 10: trained, the entry removed
    EXPECT_EQ(rookie->TrainingBonus, 1);
    EXPECT_EQ(team->MapPlayerIdAndTraining.find("rookie"), nullptr);
    team->GivePotentialTrainingToPlayers(players);
    // Counting starts again from nothing after a training, so the next call makes 1.
    EXPECT_EQ(team->MapPlayerIdAndTraining.at("rookie"), 1);

    // The rookie leaves: one point less a call, removed at 0.
    team->MapPlayerIdAndTraining["rookie"] = 2;
    // The rookie is still in ListPlayers; what counts is that he is absent from the list passed
    // in. His 2 points go to 1, and the second call removes the entry.
    team->GivePotentialTrainingToPlayers({veteran});
    EXPECT_EQ(team->MapPlayerIdAndTraining.at("rookie"), 1);
    team->GivePotentialTrainingToPlayers({veteran});
    EXPECT_EQ(team->MapPlayerIdAndTraining.find("rookie"), nullptr);
}

TEST_F(MinorTeamTest, GeneratorsCostMoreEachTimeUpToTheirLevel) {
    IdleGeneratorsData data;
    for (int32_t type : {MinorTeam::REVENUE_TYPE_TRAINING, MinorTeam::REVENUE_TYPE_MONEY, MinorTeam::REVENUE_TYPE_FANS}) {
        auto g = std::make_shared<IdleGenerator>();
        // All three types get the same numbers, so the expected costs and revenue below hold for
        // each of them.
        g->revenueType = type;
        g->initialCost = 10;
        g->coefficient = 1.5;
        g->initialRevenue = 2.5;
        g->maxLevel = 4;
        data.listGenerators.push_back(g);
    }
    // A new team already owns one fan generator. Without clearing it, the first purchase would not
    // cost the initial 10.
    team->ListFansGenerators.clear();
    team->Fans = 46;
    // 10, 15, then 22 (22.5 cut): 46 fans buy two and are 1 short of the third.
    EXPECT_TRUE(team->addFanGenerator(data));
    EXPECT_TRUE(team->addFanGenerator(data));
    // 46 less 10 and 15 leaves 21, one short of the 22 for the third.
    EXPECT_DOUBLE_EQ(team->Fans, 21);
    EXPECT_FALSE(team->addFanGenerator(data));
    // A refused purchase must leave the fans as they were.
    EXPECT_DOUBLE_EQ(team->Fans, 21);
    team->Fans = 1000;
    EXPECT_TRUE(team->addFanGenerator(data));
    // The third costs 10 x 1.5 x 1.5 = 22.5, cut to 22, so 1000 becomes 978.
    EXPECT_DOUBLE_EQ(team->Fans, 978);
    EXPECT_TRUE(team->addFanGenerator(data));
    EXPECT_FALSE(team->addFanGenerator(data)); // at its level: refused and free
    // The fourth costs 33.75, cut to 33, and 978 becomes 945. The refused fifth takes nothing.
    EXPECT_DOUBLE_EQ(team->Fans, 945);
    EXPECT_EQ(team->ListFansGenerators.size(), 4u);
    EXPECT_FALSE(team->addTrainingGenerator(data)); // paid with money, and there is none
    // Fills the other two lists up to the maximum of 4 without payment, although the team has no
    // money.
    team->LevelUpMaxGenerators(data);
    EXPECT_EQ(team->ListTrainingPointsGenerators.size(), 4u);
    EXPECT_EQ(team->ListMoneyGenerators.size(), 4u);
    // Revenue: fans and money grow, the training points are returned (trunc of 4 x 2.5).
    const double fans = team->Fans;
    EXPECT_EQ(team->GeneratePoints(data), 10);
    EXPECT_DOUBLE_EQ(team->Fans, fans + 10);
    EXPECT_DOUBLE_EQ(team->Money, 10);
}

TEST_F(MinorTeamTest, CareerMoveAndRetirements) {
    TestTeam other("Stonemouth", "Badgers");
    team->Fans = 300;
    team->ListMoneyGenerators = {0, 0};
    // The move starts the business over: the city comes from the new parent, the fans drop from
    // 300 to 10, the money generators go and one fan generator remains.
    team->ChangeTeamInCareerMode(other);
    EXPECT_EQ(team->City, "Stonemouth");
    EXPECT_DOUBLE_EQ(team->Fans, 10);
    EXPECT_EQ(team->ListFansGenerators.size(), 1u);
    EXPECT_TRUE(team->ListMoneyGenerators.empty());
    ASSERT_TRUE(team->MinorCoach);

    // A coach who reaches his retirement age is replaced by the default coach.
    auto coach = MinorCoach::GenerateMinorCoach("Oldham", "", 20);
    // The season end adds a year, so 69 becomes 70 and meets the retirement age exactly.
    coach->Age = 69;
    coach->RetirementAge = 70;
    team->RecruitCoach(coach);
    team->MapPlayerIdAndTraining["x"] = 3;
    // Recruiting a coach clears all training progress, even when he is the coach already in place.
    team->RecruitCoach(coach);
    EXPECT_EQ(team->MapPlayerIdAndTraining.size(), 0u);
    team->UpgradeTeamAfterSeason(false);
    EXPECT_NE(team->MinorCoach, coach);
    EXPECT_TRUE(team->MinorCoach->IsImmortal);

    // A hall-of-famer joins the candidates on a roll of 10 or less, not on 11.
    auto star = std::make_shared<TestPlayer>();
    star->Name = "Brannock";
    star->Age = 41;
    // The list is fetched before a roll is queued, so nothing drawn while it is filled can use up
    // the scripted 11.
    const size_t before = team->GetListAvailableCoaches(false).size();
    Platform::RandomSource::ScriptInts({11});
    EXPECT_FALSE(team->OnPlayerRetires(*star));
    Platform::RandomSource::ScriptInts({10});
    EXPECT_TRUE(team->OnPlayerRetires(*star));
    // One more than before, although there were two calls: the roll of 11 must not have added
    // anybody.
    ASSERT_EQ(team->listAvailableCoaches.size(), before + 1);
    const auto& hired = *team->listAvailableCoaches.back();
    EXPECT_TRUE(hired.IsLegendary);
    // The new coach keeps the player's age instead of drawing one.
    EXPECT_EQ(hired.Age, 41);
    EXPECT_EQ(hired.Bio, "Brannock is a former player and Hall of Famer, now ready to coach for you!");
    EXPECT_GE(hired.CoachingBonus, 6);
    EXPECT_GE(hired.BatterBonus, 60);
}

TEST_F(MinorTeamTest, EveryMemberSurvivesEveryFormat) {
    // The sweep finds the type by its name, so this test uses the fixture, whose SetUp registers
    // it.
    for (const auto& problem : VexoTest::SweepRecordType("TestMinorTeam")) ADD_FAILURE() << problem;
}

TEST(MinorCoachTest, LevelsPricesAndAttitudes) {
    Platform::ScopedRandomSeed seed{145};
    // Levels 0 and 1 need no wins; from level 2 on the requirement rises unevenly, so each level
    // is listed.
    for (const auto& [level, wins] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {2, 100}, {3, 200}, {4, 400}, {5, 600}})
        EXPECT_EQ(MinorCoach::GetRequiredWinsForLevel(level), wins) << level;
    MinorCoach coach;
    // One win short of the 100 that level 2 asks for, then exactly at it.
    coach.Wins = 99;
    EXPECT_FALSE(coach.CanLevelUp());
    coach.Wins = 100;
    EXPECT_TRUE(coach.CanLevelUp());
    coach.Level = 5;
    coach.Wins = 100000;
    // Level 5 is the highest, so no number of wins is enough to go further.
    EXPECT_FALSE(coach.CanLevelUp());
    coach.Level = 0;
    coach.Wins = 0;
    // The question also repairs the coach: a level of 0 is raised to 1, as the next line shows,
    // while the answer is still no.
    EXPECT_FALSE(coach.CanLevelUp());
    EXPECT_EQ(coach.Level, 1);

    coach.CoachingBonus = 10;
    // Starts the bonuses just below their ceiling, so that the level-up has to cut them at 100.
    // The coaching bonus has its own ceiling of 10 and is already there.
    coach.PitchingBonus = coach.BatterBonus = coach.DefenseBonus = 98;
    coach.LevelUp();
    EXPECT_EQ(coach.CoachingBonus, 10);
    EXPECT_EQ(coach.PitchingBonus, 100);
    EXPECT_EQ(coach.Level, 2);
    EXPECT_EQ(coach.GetNextTrainingLevelPrice(), 900);

    coach.CoachingBonus = 5;
    coach.PitchingBonus = coach.BatterBonus = 50;
    coach.DefenseBonus = 0;
    EXPECT_EQ(coach.GetPrice(), 809);
    coach.IsLegendary = true;
    // A legendary coach has a flat price: the same bonuses cost 809 a moment ago.
    EXPECT_EQ(coach.GetPrice(), 5000);

    for (int32_t archetype = 0; archetype <= 12; ++archetype) {
        coach.Personality = static_cast<Npc::PersonalityArchetype>(archetype);
        // Six of the thirteen archetypes count as negative. They are written out here so that a
        // changed classification shows up with its number.
        const bool negative = archetype == 2 || archetype == 3 || archetype == 4 || archetype == 5 || archetype == 9 || archetype == 11;
        EXPECT_EQ(coach.HasPositiveAttitude(), !negative) << archetype;
    }
    // With no first name the complete name is the surname alone, without a leading space.
    coach.FirstName.clear();
    coach.Name = "Marrow";
    EXPECT_EQ(coach.GetCompleteName(), "Marrow");
    coach.Gender = MinorCoach::GENDER_FEMALE;
    // The three words are joined into one string, "she", "her" and "her", so a single comparison
    // covers them all.
    EXPECT_EQ(coach.GetGenderArticle() + coach.GetGenderQualifier() + coach.GetGenderOwning(), "sheherher");
}

TEST(MinorCoachTest, ARandomCoachRetiresAtLeastThreeYearsOn) {
    Platform::ScopedRandomSeed seed{146};
    // Gender, personality, age 80, retirement age 64; then the bonuses and the university.
    Platform::RandomSource::ScriptInts({1, 3, 80, 64});
    auto coach = MinorCoach::GenerateMinorCoach("Oldham", "At AGE, Oldham says AGE is young.", 20);
    EXPECT_EQ(coach->Age, 80);
    // The scripted retirement age of 64 lies below the age of 80, so it is raised to three years
    // after it: 80 + 3 = 83.
    EXPECT_EQ(coach->RetirementAge, 83);
    // Each AGE in the text is replaced, not just the first.
    EXPECT_EQ(coach->Bio, "At 80, Oldham says 80 is young.");
    EXPECT_GE(coach->CoachingBonus, 0);
    EXPECT_LE(coach->CoachingBonus, 10);
    EXPECT_GE(coach->UniversityId, 0);
    // The last argument is the number of universities, so 20 itself is out of range and the ids
    // run from 0 to 19.
    EXPECT_LT(coach->UniversityId, 20);
    EXPECT_EQ(coach->Id.size(), 7u);
}

} // namespace
