// A new basketball league: thirty teams, fifteen a conference, the user's team first and alone in
// its city and name, the prepared players or random rosters, the genders, and the calendar.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BasketballTextFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/basketball/roster/BasketballGenerator.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballSeason.h"

using namespace VexoTest::Basketball;

namespace {

// Fixture for the generator tests. It fills the process-wide containers that league creation runs
// against, so each test starts with a basketball game type, a data saver and a loaded university
// catalogue.
class BasketballGeneratorTest : public BasketballTextTest {
protected:
    void SetUp() override {
        BasketballTextTest::SetUp();
        DataContainer::Instance().Type = DataContainer::GameType::Basketball;
        BasketballDataContainer::Instance().DataSaver = saver;
        // The app's start-up hands the university catalogue over.
        UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
    }
    void TearDown() override {
        // The game type lives in a singleton that outlasts the test, so it goes back to Guild
        // here; otherwise later tests in the same process would start as basketball.
        DataContainer::Instance().Type = DataContainer::GameType::Guild;
        BasketballTextTest::TearDown();
    }
    // The constructor takes only city, name and colour, so the conference is set afterwards. It
    // matters because the generator fills the remaining places around it: one conference needs 14
    // more teams, the other 15.
    static std::shared_ptr<BasketballTeam> UserTeam(int conference) {
        auto team = std::make_shared<BasketballTeam>("Harbor City", "Anglers", "#B22222");
        team->Conference = conference;
        return team;
    }
    static std::shared_ptr<SeasonConfig> Config(bool randomRosters, bool women) {
        auto config = std::make_shared<SeasonConfig>();
        config->IsUsingRandomRosters = randomRosters;
        config->IsWomenLeague = women;
        return config;
    }
};

TEST_F(BasketballGeneratorTest, ANewLeagueOfThirtyTeamsAndEightyTwoDays) {
    const auto user = UserTeam(SportsTeam::CONFERENCE_WEST);
    const auto season = BasketballGenerator::CreateNewSeason(user, {}, Config(false, false));
    ASSERT_EQ(season->ListTeams.size(), 30u);
    // Compares pointers, so the very object passed in must lead the league, not a copy of it.
    EXPECT_EQ(season->ListTeams.front(), user);
    EXPECT_EQ(season->ListTeamsStats.size(), 30u);
    std::map<int, int> perConference;
    // A set drops duplicates, so 30 entries after the loop prove that no two teams share an id.
    std::set<std::string> ids;
    for (const auto& team : season->ListTeams) {
        ++perConference[team->Conference];
        ids.insert(team->Id);
        EXPECT_GE(team->ListPlayers.size(), 12u);
        for (const auto& p : team->ListPlayers) EXPECT_EQ(p->Gender, Npc::GENDER_MALE);
        // The user's team would fail the next two checks against itself, so it is skipped. For the
        // other 29, city and name must each differ on their own.
        if (team == user) continue;
        EXPECT_NE(team->City, user->City);
        EXPECT_NE(team->Name, user->Name);
        EXPECT_FALSE(team->CoachName.empty());
    }
    EXPECT_EQ(ids.size(), 30u);
    // With 30 teams in total, 15 and 15 also prove that no team has a conference value other than
    // 0 or 1.
    EXPECT_EQ(perConference[0], 15);
    EXPECT_EQ(perConference[1], 15);
    // Harbor City's prepared players play for the user's team.
    const auto prepared = BasketballDataContainer::Instance().getExistingPlayers();
    for (const auto& p : *prepared->find("Harbor City")) EXPECT_TRUE(user->getPlayerById(p->Id)) << p->Id;

    ASSERT_EQ(season->ListGamedaysIds.size(), 82u);
    // The first, a middle and the last day. Indexes run from 0, so 81 is the last of the 82.
    // Fifteen games a day are enough for all thirty teams to play once.
    for (int d : {0, 40, 81}) {
        const auto day = season->GetGameDay(d);
        ASSERT_TRUE(day) << d;
        EXPECT_EQ(day->listGameScores.size(), 15u) << d;
    }
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_TRUE(season->freeAgentsTeam);
}

// The user's team sits in the East here, so the 15 and 15 split is checked from the other side
// than in the test above.
TEST_F(BasketballGeneratorTest, RandomRostersTakeNoPreparedPlayerAndAWomensLeagueKeepsItsGenders) {
    const auto season = BasketballGenerator::CreateNewSeason(UserTeam(SportsTeam::CONFERENCE_EAST), {}, Config(true, true));
    std::set<std::string> prepared;
    for (const auto& [city, players] : *BasketballDataContainer::Instance().getExistingPlayers())
        for (const auto& p : players) prepared.insert(p->Id);
    std::set<int> genders;
    std::map<int, int> perConference;
    for (const auto& team : season->ListTeams) {
        ++perConference[team->Conference];
        for (const auto& p : team->ListPlayers) {
            EXPECT_EQ(prepared.count(p->Id), 0u) << p->Id;
            genders.insert(p->Gender);
        }
    }
    EXPECT_EQ(perConference[0], 15);
    EXPECT_EQ(perConference[1], 15);
    // Fails only when every player in the league is male; a mixed league or an all-female one
    // passes.
    EXPECT_FALSE(genders.size() == 1 && *genders.begin() == Npc::GENDER_MALE) << "the generated genders stay";
}

// Seventeen cities for each conference are more than either quota needs, so the counts show where
// the generator cuts the list and where it does not.
TEST_F(BasketballGeneratorTest, CitiesByConferenceQuota) {
    std::vector<std::shared_ptr<City>> cities;
    for (int conference : {0, 1})
        for (int i = 0; i < 17; ++i) {
            auto c = std::make_shared<City>();
            c->name = "C" + std::to_string(conference) + "-" + std::to_string(i);
            c->conference = conference;
            cities.push_back(c);
        }
    auto extra = std::make_shared<City>();
    extra->name = "Far";
    // A city outside both conferences, which must never be taken.
    extra->conference = 2;
    cities.push_back(extra);
    struct Case {
        int userConference;
        int west, east;
    };
    // The user's city C0-3 is left out in both cases, so 16 western cities remain. A western user
    // needs 14 more from there, an eastern one 15. The East is not cut: all 17 stay, giving lists
    // of 31 and 32.
    for (const Case c : {Case{0, 14, 17}, Case{1, 15, 17}}) {
        BasketballTeam user("C0-3", "Anglers", "#000000");
        user.Conference = c.userConference;
        const auto taken = BasketballGenerator::GetShuffledListCities(cities, user, {});
        int west = 0, east = 0;
        for (const auto& city : taken) {
            EXPECT_NE(city->name, user.City);
            EXPECT_NE(city->conference, 2);
            (city->conference == 0 ? west : east) += 1;
        }
        EXPECT_EQ(west, c.west) << c.userConference;
        EXPECT_EQ(east, c.east) << c.userConference;
        // West first: the league's first 29 are split 14 and 15, or 15 and 14.
        int westOfFirst = 0;
        // Both lists hold more than 29 cities, so the index stays in range. A western user gets 14
        // West then 15 East, an eastern one 15 then 14; the eastern cities beyond that are spare.
        for (size_t i = 0; i < 29; ++i) westOfFirst += taken[i]->conference == 0 ? 1 : 0;
        EXPECT_EQ(westOfFirst, c.userConference == 0 ? 14 : 15);
    }
}

TEST_F(BasketballGeneratorTest, ATeamCatalogueTooShortForTheLeagueIsRefusedBeforeAnythingIsMade) {
    const auto dir = root / "res" / "Data";
    std::filesystem::create_directories(dir);
    // One city and one team name cannot fill the 29 places beside the user's team.
    std::ofstream(dir / "teams.json") << R"({"listCities": [{"name": "Lonely", "conference": 0}],
        "listTeamNames": [{"name": "Solos"}], "listColors": []})";
    // Resources are now read from the test's own folder, so the short catalogue is found in place
    // of the real one. This has to come before the league is created.
    Platform::Resources::SetRoot((root / "res").string());
    const auto user = UserTeam(SportsTeam::CONFERENCE_WEST);
    try {
        BasketballGenerator::CreateNewSeason(user, {}, Config(false, false));
        FAIL() << "a league of one city cannot be made";
    } catch (const std::runtime_error& e) {
        // The message must name the resource at fault. An exception of another type is not caught
        // here and fails the test.
        EXPECT_NE(std::string(e.what()).find("Data/teams"), std::string::npos) << e.what();
    }
    // The user's team is the one object still in reach after the throw, so its empty roster shows
    // that the refusal came before players were handed out.
    EXPECT_TRUE(user->ListPlayers.empty()) << "nothing was made";
}

} // namespace
