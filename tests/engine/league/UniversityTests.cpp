// The college league: a new league, three seasons of rankings with relegation and promotion,
// the best-friend mail, a saved league of the wrong size; and the user's own university.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TestLeague.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/ValidationReport.h"
#include "engine/league/DraftClass.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/universities/UniversityEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using List = UniversityEngine::UniversityList;

namespace {

// Makes 21 entries with ids 100 to 120, one more than the 20 a league needs. In a new league the
// university at index i has id 100 + i, which the tests rely on; a count of 19 is the case of too
// few.
std::shared_ptr<UniversityMetadatas> Metadatas(int count = 21) {
    auto m = std::make_shared<UniversityMetadatas>();
    for (int i = 0; i < count; ++i) {
        auto u = std::make_shared<UniversityMetadata>();
        u->Id = 100 + i;
        u->Name = "University " + std::to_string(i);
        u->City = "Town " + std::to_string(i);
        u->Motto = "Motto";
        m->ListMetadatas.push_back(u);
    }
    m->ProbabilityToBeFired = 50;
    m->AvailablePolicies = 2;
    m->AvailableBuildings = 1;
    return m;
}

// Fixture around the UniversityEngine singleton. SetUp resets the shared state first, then puts an
// initialised DataSaver into DataContainer before a test generates a league, because the league is
// saved. RestartGame drops the cached league and loads the saved one, which is how the tests see
// what was stored. root is declared before saver, so it is built earlier and destroyed later.
class UniversityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetAllForTests();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Basketball;
        engine().InitMetadata(Metadatas());
        coach.Id = "coach";
    }
    void TearDown() override {
        // A slot can hold a lambda that captures a test's local variables by reference; left in
        // place, it would outlive them.
        LeagueMessages::Slots() = {};
        Platform::ResetAllForTests();
    }
    static UniversityEngine& engine() { return UniversityEngine::GetInstance(); }
    std::vector<int32_t> FirstLeague() {
        std::vector<int32_t> ids;
        for (const auto& u : *engine().GetListUniversities())
            if (u->IsInFirstLeague) ids.push_back(u->Id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    ScopedSaveRoot root{"vexo-universities"};
    Platform::ScopedRandomSeed seed{163};
    std::shared_ptr<DataSaver> saver;
    TestTeam coach{"Harbor City", "Anglers"};
    const std::vector<std::string> names{"Hollis", "Varga", "Penrose"};
};

TEST_F(UniversityTest, ANewLeague) {
    EXPECT_EQ(engine().GetListUniversities(), nullptr);
    engine().GenerateUniversitiesForTeams(names);
    const auto& list = *engine().GetListUniversities();
    ASSERT_EQ(list.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(list[i]->Id, 100 + i);
        EXPECT_EQ(list[i]->Ranking, i);
        EXPECT_EQ(list[i]->IsInFirstLeague, i < 10);
        EXPECT_EQ(list[i]->LastYearRanking, -1);
        EXPECT_GE(list[i]->CoachYearAtUniversity, 1);
        EXPECT_LE(list[i]->FirstStrategy, 3);
    }
    // Saved: a restart loads the same league.
    const std::string coachName = list[7]->CoachName;
    // The records behind list are dropped here, which is why the coach's name was copied first.
    engine().RestartGame();
    ASSERT_NE(engine().GetListUniversities(), nullptr);
    EXPECT_EQ(engine().GetListUniversities()->at(7)->CoachName, coachName);
    EXPECT_EQ(engine().GetUniversityById(119)->Ranking, 19);
    EXPECT_EQ(engine().GetUniversityById(5), nullptr);
}

// Each season the expected result is worked out before the engine runs, because the ranking sets
// the points back to 0. The checks then use the pointers taken beforehand, so the engine must
// change its records in place and not replace them.
TEST_F(UniversityTest, ThreeSeasonsOfRankings) {
    engine().GenerateUniversitiesForTeams(names);
    for (int season = 0; season < 3; ++season) {
        auto& list = *engine().GetListUniversities();
        for (const auto& u : list) u->AddRankingPoints(Platform::RandomSource::Next(0, 30));
        // What the Part says must happen: the first league by points (ties in list order).
        List first, second;
        for (const auto& u : list) (u->IsInFirstLeague ? first : second).push_back(u);
        auto byPoints = [](const auto& a, const auto& b) { return a->RankingPoints > b->RankingPoints; };
        // A stable sort keeps list order between equal points, as the engine does. Ties are likely
        // with points from so small a range, and a plain sort could then name another university.
        std::stable_sort(first.begin(), first.end(), byPoints);
        std::stable_sort(second.begin(), second.end(), byPoints);
        const auto champion = first.front();
        const int32_t titles = champion->ChampionTitles;
        const std::set<std::shared_ptr<UniversityData>> down = {first[8], first[9]}, up = {second[0], second[1]};

        engine().GenerateUniversitiesRanking(coach, names, nullptr);

        EXPECT_EQ(champion->ChampionTitles, titles + 1) << season;
        EXPECT_EQ(champion->Ranking, 0) << season;
        for (const auto& u : down) {
            EXPECT_FALSE(u->IsInFirstLeague) << season;
            EXPECT_EQ(u->CoachYearAtUniversity, 0) << season;
            EXPECT_TRUE(u->Ranking == 8 || u->Ranking == 9) << season << " keeps its place until the next ranking";
        }
        for (const auto& u : up) {
            EXPECT_TRUE(u->IsInFirstLeague) << season;
            // Both promoted universities get 10 while the relegated ones keep 8 and 9. After a
            // season Ranking is therefore neither unique nor a sign of the league; IsInFirstLeague
            // is.
            EXPECT_EQ(u->Ranking, 10) << season;
        }
        int firstCount = 0;
        for (const auto& u : list) {
            EXPECT_EQ(u->RankingPoints, 0) << season << ": points reset";
            firstCount += u->IsInFirstLeague;
        }
        EXPECT_EQ(firstCount, 10) << season;
    }
    // Saved at each season end.
    const auto first = FirstLeague();
    engine().RestartGame();
    EXPECT_EQ(FirstLeague(), first);
}

// The bonus of 1000 puts the first league above the second when nobody has points. It stays in
// RankingPoints after the draft, while a season end clears them. The earlier place moves to
// LastYearRanking, so list[3] goes from -1 to 3.
TEST_F(UniversityTest, EqualPointsKeepListOrderAndTheDraftKeepsTheBonus) {
    engine().GenerateUniversitiesForTeams(names);
    engine().OnDraftEnded(); // nobody has points: the first league's bonus alone decides
    const auto& list = *engine().GetListUniversities();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list[i]->Ranking, i);
    EXPECT_EQ(list[0]->RankingPoints, 1000);
    EXPECT_EQ(list[15]->RankingPoints, 0);
    EXPECT_EQ(list[3]->LastYearRanking, 3);
}

TEST_F(UniversityTest, TheBestFriendMailOnlyForTheLastTwoOfTheFirstLeague) {
    for (const auto& [place, mailed] : std::vector<std::pair<int, bool>>{{7, false}, {8, true}, {9, true}}) {
        // Each round needs a new league, since the ranking call of the round before relegated two
        // universities and cleared the points.
        engine().GenerateUniversitiesForTeams(names);
        auto& list = *engine().GetListUniversities();
        // Points run from 100 down to 91, so place 7 is the last that stays up and 8 and 9 go
        // down.
        for (int i = 0; i < 10; ++i) list[i]->AddRankingPoints(100 - i); // list order is the ranking
        list[place]->SetFriendship(5);
        list[2]->SetFriendship(4); // 4 is no best friend
        std::vector<int32_t> mails;
        LeagueMessages::Slots().SendUniversityBestFriendFiredMessage =
            [&](IPostmanEngine&, const SportsTeam&, const UniversityData& u, const UniversityMetadata* m) {
                mails.push_back(u.Id);
                EXPECT_NE(m, nullptr);
            };
        engine().GenerateUniversitiesRanking(coach, names, reinterpret_cast<IPostmanEngine*>(&mails));
        EXPECT_EQ(mails, mailed ? std::vector<int32_t>{100 + place} : std::vector<int32_t>{}) << place;
    }
}

TEST_F(UniversityTest, FriendshipStaysWithinItsRange) {
    UniversityData u(1, "Hollis", 0, true);
    // The bonuses act on one object in turn: 0 + 3 = 3, 3 + 9 is held at 5, 5 - 2 = 3, and 3 - 40
    // is held at 0.
    for (const auto& [bonus, expected] : std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {9, 5}, {-2, 3}, {-40, 0}}) {
        u.AddFrienship(bonus);
        EXPECT_EQ(u.Friendship(), expected);
    }
    u.SetFriendship(5);
    u.FireCoach("Varga");
    EXPECT_EQ(u.Friendship(), 0);
    EXPECT_EQ(u.CoachName, "Varga");
}

TEST_F(UniversityTest, ALeagueOfTheWrongSizeIsNeverUsed) {
    engine().GenerateUniversitiesForTeams(names);
    // Copies the vector, so removing an entry leaves the engine's own list at 20, though both
    // share the universities.
    List short19 = *engine().GetListUniversities();
    short19.pop_back();
    EXPECT_THROW(engine().ImportGameSave(short19), std::invalid_argument);
    engine().RestartGame();
    EXPECT_EQ(engine().GetListUniversities()->size(), 20u) << "the refused import saved nothing";

    // Writing straight to the saver goes around the check in ImportGameSave, so loading has to
    // notice the 19 entries itself. It then leaves no list at all, and
    // UpgradeUniversityDataIfNeeded builds a full one.
    saver->Save(UniversityEngine::PREFS_UNIVERSITIES, short19, true);
    engine().RestartGame();
    EXPECT_EQ(engine().GetListUniversities(), nullptr);
    engine().UpgradeUniversityDataIfNeeded(); // made again from the family names
    EXPECT_EQ(engine().GetListUniversities()->size(), 20u);

    // Too few metadata raise an exception; a smaller league is never made.
    engine().InitMetadata(Metadatas(19));
    EXPECT_THROW(engine().GenerateUniversitiesForTeams(names), std::logic_error);
}

// The demands rise with the place: 100 wins for the second league, a cup title for rank 8, two for
// rank 4. The coach's record builds up from step to step, so the order of the checks matters.
TEST_F(UniversityTest, TakingOverAUniversity) {
    engine().GenerateUniversitiesForTeams(names);
    auto& list = *engine().GetListUniversities();
    const auto& top = *list[4];     // ranked 4
    const auto& middle = *list[8];  // ranked 8
    const auto& second = *list[15]; // second league
    coach.OverallWins = 99;
    EXPECT_FALSE(engine().CanTakeOwnership(second, coach));
    coach.OverallWins = 100;
    EXPECT_TRUE(engine().CanTakeOwnership(second, coach));
    EXPECT_FALSE(engine().CanTakeOwnership(middle, coach));
    coach.AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    EXPECT_TRUE(engine().CanTakeOwnership(middle, coach));
    EXPECT_FALSE(engine().CanTakeOwnership(top, coach));
    coach.AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    EXPECT_TRUE(engine().CanTakeOwnership(top, coach));
    // Replaces the whole title list, so this one title opens the top university without the two
    // cups.
    coach.ListTeamTitles = {SportsTeam::AWARD_COACH_YEAR};
    EXPECT_TRUE(engine().CanTakeOwnership(top, coach));

    engine().CoachTakesOwnership(coach, top.Id, nullptr);
    EXPECT_TRUE(engine().IsManagingUniversity());
    // Managing one university closes the others, even one whose demands the coach meets.
    EXPECT_FALSE(engine().CanTakeOwnership(second, coach));
    engine().LeaveMyUniversity();
    // The ids are copied because the references do not survive the restart. That the coach left is
    // saved too: the old university stays closed although his title would be enough, while the
    // other is open again.
    const int32_t topId = top.Id, secondId = second.Id;
    engine().RestartGame(); // the records above are gone with the cache
    EXPECT_FALSE(engine().IsManagingUniversity());
    EXPECT_FALSE(engine().CanTakeOwnership(*engine().GetUniversityById(topId), coach)) << "not the one that was left";
    EXPECT_TRUE(engine().CanTakeOwnership(*engine().GetUniversityById(secondId), coach));
}

TEST_F(UniversityTest, PoliciesBuildingsAndTheBudget) {
    UniversityMetadatas m;
    // The same object goes into m and back to the test, so later changes to a policy's limits are
    // seen through m.
    auto policy = [&](const std::string& id, MyUniversityPolicy::PolicyType type) {
        auto p = std::make_shared<MyUniversityPolicy>();
        p->Id = id;
        p->Type = type;
        p->ProbabilityToWork = 101; // always works
        p->RewardValue = 2;
        m.ListPolicies.push_back(p);
        return p;
    };
    auto building = [&](const std::string& id, MyUniversityBuilding::BonusType type, int32_t bonus) {
        auto b = std::make_shared<MyUniversityBuilding>();
        b->Id = id;
        b->Type = type;
        b->Bonus = bonus;
        b->Price = 10;
        m.ListBuildings.push_back(b);
        return b;
    };
    const auto bet = policy("bet", MyUniversityPolicy::PolicyType::BetMarketing);
    const auto limited = policy("limited", MyUniversityPolicy::PolicyType::CoachReputation);
    const auto gym = building("gym", MyUniversityBuilding::BonusType::Facilities, 20);
    const auto hall = building("hall", MyUniversityBuilding::BonusType::Reputation, 3);
    m.AvailablePolicies = 5;
    m.AvailableBuildings = 5;

    UniversityData university(7, "Hollis", 4, true);
    MyUniversityData mine(7);
    // Conditions: 10 and 20 are no limits, 9 and 19 are.
    limited->HasConditions = true;
    EXPECT_TRUE(mine.IsPolicyConditionFilled(university, *limited));
    // Reputation is 5 and the ranking 4, so a minimum reputation of 9, a minimum ranking of 19 and
    // a maximum of 3 each fail. Each limit is switched off before the next is tried, so a refusal
    // has a single cause.
    limited->MinReputation = 9;
    EXPECT_FALSE(mine.IsPolicyConditionFilled(university, *limited));
    limited->MinReputation = 10;
    limited->MinRanking = 19;
    EXPECT_FALSE(mine.IsPolicyConditionFilled(university, *limited));
    limited->MinRanking = 20;
    limited->MaxRanking = 3;
    EXPECT_FALSE(mine.IsPolicyConditionFilled(university, *limited));
    limited->MaxRanking = -1;
    EXPECT_EQ(mine.GetAvailablePolicies(university, m).size(), 2u);
    limited->MaxRanking = 3; // the offer stays until the season end
    EXPECT_EQ(mine.GetAvailablePolicies(university, m).size(), 2u);

    // The budget: the bet pays 2, the new hall adds 3 reputation, the gym adds 20 facilities.
    mine.FacilityPoints = 1000;
    // Marketing is 3 + 2 = 5 and reputation 5 + 3 = 8. The two buildings cost 10 each, and that is
    // taken off before the gym's 20 come in; the other way round, the limit of 1000 would swallow
    // the income and leave 980.
    mine.SetBudget(coach, m, university, 3, 1, 0, 0, {bet}, {gym, hall}, nullptr);
    EXPECT_EQ(mine.BudgetMarketing, 5);
    EXPECT_EQ(mine.CollegePoints, 6);
    EXPECT_EQ(mine.BudgetFacilities, 20);
    EXPECT_EQ(mine.ListBuiltFacilities, (std::vector<std::string>{"gym", "hall"}));
    EXPECT_EQ(mine.Reputation, 8);
    EXPECT_EQ(mine.ListSuccessPolicies, std::vector<std::string>{"bet"});
    EXPECT_TRUE(mine.HasDecidedTheBudget);
    EXPECT_EQ(mine.FacilityPoints, 1000); // 1000 - 20 + 20
    // The gym pays again with the next budget without being bought again: 990 + 20 = 1010, held at
    // 1000.
    mine.FacilityPoints = 990;
    mine.SetBudget(coach, m, university, 1, 0, 0, 0, {}, {}, nullptr);
    EXPECT_EQ(mine.FacilityPoints, 1000);
    // Built facilities are offered no more.
    EXPECT_TRUE(mine.GetAvailableFacilities(university, m).empty());

    // The season end: a champion never has a bad season; a bad season costs reputation.
    struct Case {
        int32_t ranking, last, drafted, titles, before, after;
    };
    // Falling from 3 to 5 is a bad season with 4 drafted players but not with 5, and climbing from
    // 5 to 3 is good with none. Place 12 after 9 is bad in spite of 9 drafted players and 9
    // titles. Reputation moves by 1 and stays between 1 and 10, as the last two rows show.
    for (const auto& c : std::vector<Case>{{0, 0, 0, 0, 5, 6},
                                           {5, 3, 4, 3, 5, 4},
                                           {5, 3, 5, 3, 5, 6},
                                           {3, 5, 0, 0, 5, 6},
                                           {12, 9, 9, 9, 5, 4},
                                           {5, 3, 0, 0, 1, 1},
                                           {0, 0, 0, 0, 10, 10}}) {
        // Built with last year's place, because SetRanking moves the place it replaces into the
        // last-year value.
        UniversityData u(7, "Hollis", c.last, true);
        u.SetRanking(c.ranking);
        u.DraftedPlayers = c.drafted;
        u.StatsPlayersWithTitles = c.titles;
        mine.Reputation = c.before;
        mine.OnSeasonEnd(u);
        EXPECT_EQ(mine.Reputation, c.after) << c.ranking << " after " << c.last;
        EXPECT_FALSE(mine.HasDecidedTheBudget);
        EXPECT_EQ(mine.BudgetMarketing, 1);
        EXPECT_TRUE(mine.ListAvailablePolicies.empty());
    }
    // Buildings outlast the season end, which clears the budget and the offered policies.
    EXPECT_EQ(mine.ListBuiltFacilities.size(), 2u);
}

TEST_F(UniversityTest, AFiringOnlyAtLowReputation) {
    engine().GenerateUniversitiesForTeams(names);
    // Taking over does not itself check CanTakeOwnership: the test gives the coach no wins or
    // titles first, and he still gets the university ranked 3.
    engine().CoachTakesOwnership(coach, 103, nullptr);
    engine().GetMyUniversityData()->Reputation = 3;
    engine().OnMyUniversityBudgetSet(coach, nullptr);
    EXPECT_TRUE(engine().IsManagingUniversity());
    engine().GetMyUniversityData()->Reputation = 2;
    // ProbabilityToBeFired is 50 and the draw must be below it, so a scripted 50 keeps the job and
    // 49 loses it. At a reputation of 3 the coach stays without any scripted draw.
    Platform::RandomSource::ScriptInts({50}); // not below 50
    engine().OnMyUniversityBudgetSet(coach, nullptr);
    EXPECT_TRUE(engine().IsManagingUniversity());
    Platform::RandomSource::ScriptInts({49});
    engine().OnMyUniversityBudgetSet(coach, nullptr);
    EXPECT_FALSE(engine().IsManagingUniversity());
    engine().RestartGame();
    // A firing is saved like a departure: after the restart the record is still there, marked as
    // left.
    EXPECT_TRUE(engine().GetMyUniversityData()->HasLeft);
}

} // namespace

namespace {

// Needs no fixture, since Validate works on the metadata alone. A negative id means no title; 3
// exists but belongs to the draft class, and 7 is not in the list. Problems are reported in list
// order, and the entries the test leaves alone must pass.
TEST(UniversityMetadataTest, AUniversityGivesOnlyAUniversityTitle) {
    auto metadatas = Metadatas();
    metadatas->ListMetadatas[0]->PlayerTitleId = DraftClass::TITLE_EUROPE_PLAYER;
    metadatas->ListMetadatas[1]->PlayerTitleId = -1;
    metadatas->ListMetadatas[2]->PlayerTitleId = DraftClass::TITLE_QELN_PLAYER; // the class's own
    metadatas->ListMetadatas[3]->PlayerTitleId = 7;
    ValidationReport report;
    metadatas->Validate(report, "UniversityMetadatas.json");
    ASSERT_EQ(report.Problems().size(), 2u) << report.Text();
    EXPECT_EQ(report.Problems()[0].Text(),
              "UniversityMetadatas.json: ListMetadatas[2].PlayerTitleId: is 3, not a university title (1, 2, 4, 5, 6) nor negative");
    EXPECT_NE(report.Problems()[1].Text().find("ListMetadatas[3].PlayerTitleId"), std::string::npos);
}

} // namespace
