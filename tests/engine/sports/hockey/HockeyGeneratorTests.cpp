// The hockey league generator and the letter grades.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "HockeyFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/hockey/roster/HockeyGenerator.h"
#include "engine/sports/hockey/roster/HockeyRatingHelper.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

// The letter depends on the scale as well as the number: 64 is a C+ of 80 but only a C of 100.
// Pairs such as 96 and 95 or 51 and 50 sit on the two sides of a bound.
TEST(HockeyRatings, LettersAndTheGoaliesDraftRatingAtTheirBounds) {
    struct Letter {
        int rating;
        bool over100;
        std::string letter;
    };
    for (const Letter& c : {Letter{64, false, "C+"}, Letter{64, true, "C"}, Letter{78, false, "A+"}, Letter{96, true, "A+"},
                            Letter{95, true, "A"}, Letter{86, true, "B+"}, Letter{81, true, "B"}, Letter{71, true, "C+"},
                            Letter{51, true, "D"}, Letter{50, true, "F"}, Letter{0, false, "F"}})
        EXPECT_EQ(HockeyRatingHelper::GetRatingLetter(c.rating, c.over100), c.letter) << c.rating << (c.over100 ? " of 100" : " of 80");
    struct Goalie {
        double saves;
        int rating;
    };
    // One goalie serves all the cases; only his saves percentage changes between them. The three
    // points do not lie on one straight line: 0.015 above 0.905 adds 20 and 0.025 below it takes
    // 20 away.
    auto goalie = std::make_shared<HockeyPlayer>(Platform::LoadTag{});
    goalie->PreferedPosition = HockeyPlayer::POSITION_GOALIE;
    for (const Goalie& c : {Goalie{0.905, 40}, Goalie{0.92, 60}, Goalie{0.88, 20}}) {
        goalie->BaseGoalieSavesPercentage = c.saves;
        EXPECT_EQ(HockeyRatingHelper::GetGoalieDraftRating(*goalie), c.rating) << c.saves;
    }
}

// Gives two conferences, 0 and 1, with the conference and index in each name, so "C1-4" is the
// fifth city of conference 1. No name occurs twice, which the duplicate check below relies on.
std::vector<std::shared_ptr<City>> Cities(int perConference) {
    std::vector<std::shared_ptr<City>> cities;
    for (int conference = 0; conference < 2; ++conference)
        for (int i = 0; i < perConference; ++i) {
            auto city = std::make_shared<City>();
            city->name = "C" + std::to_string(conference) + "-" + std::to_string(i);
            city->conference = conference;
            cities.push_back(city);
        }
    return cities;
}

// The user's club fills the place left open in his conference, so 16 + 15 = 31 cities are chosen
// for a league of 32. In the third case his own city is among the 18 of conference 1, which leaves
// 17 to take 15 from.
TEST(HockeyGeneratorCities, TheUsersConferenceGetsOneCityLessAndNeverHisOwnCity) {
    Platform::ScopedRandomSeed seed(3);
    struct Case {
        int userConference;
        std::string userCity;
        size_t west, east;
    };
    for (const Case& c : {Case{1, "Elsewhere", 16, 15}, Case{0, "Elsewhere", 15, 16}, Case{1, "C1-4", 16, 15}}) {
        SCOPED_TRACE("conference " + std::to_string(c.userConference) + ", city " + c.userCity);
        HockeyTeam user(c.userCity, "Users", "white");
        user.Conference = c.userConference;
        const auto chosen = HockeyGenerator::GetShuffledListCities(Cities(18), user, {});
        ASSERT_EQ(chosen.size(), c.west + c.east);
        std::set<std::string> names;
        for (size_t i = 0; i < chosen.size(); ++i) {
            // The result is shuffled only within a conference: the first c.west entries are
            // conference 0 and the rest conference 1.
            EXPECT_EQ(chosen[i]->conference, i < c.west ? 0 : 1) << "conference order";
            EXPECT_NE(chosen[i]->name, c.userCity);
            names.insert(chosen[i]->name);
        }
        EXPECT_EQ(names.size(), chosen.size());
    }
    HockeyTeam outside("X", "Y", "white");
    // Conference 2 is neither of the two, and the generator must refuse it rather than return a
    // list of the wrong size.
    outside.Conference = 2;
    EXPECT_THROW(HockeyGenerator::GetShuffledListCities(Cities(18), outside, {}), std::invalid_argument);
}

// The generator reads shared state, so the order matters: reset, then the saver and game type,
// then the university catalogue and the team catalogue, and only then the new season.
TEST(HockeyGeneratorLeague, ANewLeagueOfTwoConferencesOf16WithFullRostersAndItsCalendar) {
    // Declared first so that it is destroyed last, after the saver and the season that use the
    // save folder.
    ScopedSaveRoot root{"vexo-hockey-generator"};
    Platform::ScopedRandomSeed seed(5);
    Platform::ResetAllForTests();
    auto saver = std::make_shared<DataSaver>();
    saver->Init();
    auto& data = DataContainer::Instance();
    data.DataSaver = saver;
    data.Type = DataContainer::GameType::Hockey;
    // The app's start-up hands the university catalogue over.
    UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
    // A catalogue of 16 cities a conference and 32 club names (the shipped one has 30 names).
    DataContainer::SetTeamDataReader(DataContainer::GameType::Hockey, [](std::string_view) {
        auto catalogue = std::make_shared<TeamData>();
        catalogue->listCities = Cities(16);
        for (int i = 0; i < 32; ++i) {
            auto name = std::make_shared<TeamName>();
            name->name = "Name" + std::to_string(i);
            catalogue->listTeamNames.push_back(name);
        }
        return std::shared_ptr<const TeamData>(catalogue);
    });
    // "Nowhere" is in no catalogue, so the user takes none of the 32 cities: the west uses its 16
    // and the east 15, with his club as its sixteenth.
    auto user = std::make_shared<HockeyTeam>("Nowhere", "Users", "white");
    user->Conference = SportsTeam::CONFERENCE_EAST;
    auto config = std::make_shared<SeasonConfig>();
    config->IsUsingRandomRosters = true;
    const auto season = HockeyGenerator::CreateNewSeason(user, {}, config);
    ASSERT_EQ(season->ListTeams.size(), 32u);
    int west = 0;
    for (const auto& team : season->ListTeams) {
        if (team->Conference == SportsTeam::CONFERENCE_WEST) ++west;
        EXPECT_GE(team->ListPlayers.size(), 20u) << team->City;
        for (const auto& p : team->ListPlayers) EXPECT_EQ(p->Gender, 1) << "a men's league";
    }
    EXPECT_EQ(west, 16);
    EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(HockeySeason::DAYS_IN_SEASON));
    EXPECT_TRUE(season->freeAgentsTeam);
    // Pending writes must finish before the shared state is reset and the save folder goes away.
    // The reader is set through a static call and would outlast the test, so it is taken back too.
    saver->WaitForWrites();
    DataContainer::SetTeamDataReader(DataContainer::GameType::Hockey, nullptr);
    Platform::ResetAllForTests();
}

} // namespace
