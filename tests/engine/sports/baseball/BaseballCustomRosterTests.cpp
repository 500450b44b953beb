// A custom roster from outside: checked whole before anything is made of it, then turned into the
// prepared players of team generation (grades into ratings, levels, positions, clamped ages and
// jerseys, avatars stored only from valid links).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BaseballSeasonFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/catalogue/ImportCheck.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Roster = BaseballCustomRoster;
using ModPlayer = BaseballCustomRoster::BaseballCustomRosterPlayer;
using ModTeam = BaseballCustomRoster::BaseballCustomRosterTeam;

namespace CustomRosterTest {

// Makes a player that needs no correction: age 25 lies inside the limits of 17 and 45. Stat1 to
// Stat3 are grades from 1 to 7, while Stat4 is a rating that goes up to 99.
std::shared_ptr<ModPlayer> Mod(const std::string& name, int s1, int s2, int s3, int s4) {
    auto p = std::make_shared<ModPlayer>();
    p->Name = name;
    p->Stat1 = s1, p->Stat2 = s2, p->Stat3 = s3, p->Stat4 = s4;
    p->Age = 25;
    return p;
}

TEST(BaseballCustomRoster, AverageGivesTheLevelOnBothSidesOfEachThreshold) {
    // The averages fit 15 times the sum of the three grades plus Stat4, divided by four and cut to
    // a whole number. Grades 5, 5, 5 with 95 give 320 / 4 = 80, an all-star, and with 91 give 79,
    // elite. The lower limit lies between 60 and 59. The top row reaches 103, so an average may
    // exceed 99.
    const struct {
        int s1, s2, s3, s4, average, level;
    } cases[] = {
        {7, 7, 7, 99, 103, SportsPlayer::PLAYER_LEVEL_ALL_STAR}, {3, 3, 3, 40, 43, SportsPlayer::PLAYER_LEVEL_NORMAL},
        {5, 5, 5, 95, 80, SportsPlayer::PLAYER_LEVEL_ALL_STAR},  {5, 5, 5, 91, 79, SportsPlayer::PLAYER_LEVEL_ELITE},
        {4, 4, 4, 60, 60, SportsPlayer::PLAYER_LEVEL_ELITE},     {4, 4, 4, 56, 59, SportsPlayer::PLAYER_LEVEL_NORMAL},
    };
    for (const auto& c : cases) {
        const auto p = Mod("x", c.s1, c.s2, c.s3, c.s4);
        EXPECT_EQ(p->GetAverageStat(), c.average);
        EXPECT_EQ(Roster::GetPlayerLevel(*p), c.level) << c.average;
    }
}

TEST(BaseballCustomRoster, GradesAndPositionsByTheirTables) {
    // The bands are not continuous: grade 2 ends at 40 and grade 3 starts at 50. Grades outside 1
    // to 7, here 0 and 8, fall into the lowest band of 1 to 20 instead of failing.
    const struct {
        int grade, min, max;
    } grades[] = {{1, 20, 30}, {2, 30, 40}, {3, 50, 60}, {4, 60, 70}, {5, 70, 80}, {6, 80, 90}, {7, 90, 99}, {0, 1, 20}, {8, 1, 20}};
    // The rating is drawn at random within its band, so a fixed seed and fifty draws per grade
    // check the limits in a repeatable way.
    Platform::ScopedRandomSeed seed(5);
    for (const auto& g : grades)
        for (int i = 0; i < 50; ++i) {
            const int r = Roster::ConvertGradeToRating(g.grade);
            EXPECT_GE(r, g.min) << g.grade;
            EXPECT_LE(r, g.max) << g.grade;
        }
    // Indexes 0 to 8 name the nine positions, and 9, the first one past the end, falls back to 1B.
    // Read is stricter and refuses a Position of 9.
    const char* positions[] = {"1B", "2B", "3B", "SS", "LF", "CF", "RF", "C", "DH", "1B"};
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(Roster::GetBatterPositionFromIndex(i), positions[i]) << i;
}

// Only the avatar test needs this fixture, whose saver it uses to read back what was written; the
// other tests touch no saved data.
class BaseballCustomRosterStore : public VexoTest::Baseball::BaseballSaveFolderTest {};

TEST_F(BaseballCustomRosterStore, PlayersAreCompletedClampedAndOnlyValidAvatarsStored) {
    Platform::ScopedRandomSeed seed(9);
    Roster roster;
    auto team = std::make_shared<ModTeam>();
    team->City = "Harbor";
    auto young = Mod("Young", 4, 4, 4, 50);
    // Each value is just wrong enough to be corrected: age 15 rises to 17 and jersey -1 to 0. The
    // avatar link is not https, so it has to be dropped without losing the player.
    young->Age = 15, young->Jersey = -1, young->Avatar = "http://a.example/y.png";
    auto old = Mod("Old", 4, 4, 4, 50);
    old->Age = 50, old->Jersey = 120;
    team->ListBatters = {young, old};
    auto pitcher = Mod("Arm", 6, 6, 6, 70);
    pitcher->IsStarter = true;
    team->ListPitchers = {pitcher};
    // A second team of the same city brings nothing; a team without lists gives empty ones.
    auto again = std::make_shared<ModTeam>();
    // The repeated city tests that the first team wins. If lists were merged Harbor would have
    // three batters, and if they were replaced only Ignored would be left.
    again->City = "Harbor";
    again->ListBatters = {Mod("Ignored", 1, 1, 1, 1)};
    auto empty = std::make_shared<ModTeam>();
    empty->City = "Dale";
    roster.ListTeams = {team, again, empty};

    const auto batters = Roster::TransformModDataIntoListExistingBatters(roster);
    ASSERT_EQ(batters->size(), 2u);
    const auto& harbor = batters->at("Harbor");
    ASSERT_EQ(harbor.size(), 2u);
    EXPECT_EQ(harbor[0]->Name, "Young");
    EXPECT_EQ(harbor[0]->Age, 17);
    EXPECT_EQ(harbor[0]->JerseyNumber, 0);
    EXPECT_EQ(harbor[1]->Age, 45);
    EXPECT_EQ(harbor[1]->JerseyNumber, 99);
    EXPECT_TRUE(batters->at("Dale").empty());
    // The only avatar so far was the rejected one, so the map in memory stays empty and the load
    // must find nothing saved either.
    EXPECT_TRUE(DataContainer::Instance().GetPlayerAvatars().empty());
    DataContainer::AvatarMap stored;
    EXPECT_FALSE(saver->TryLoad(DataContainer::PREFS_AVATARS, stored, true));

    // The roster holds the pitcher through shared pointers, so setting the link now changes what
    // the next transformation reads. It was left out earlier to show that the batters alone store
    // nothing.
    pitcher->Avatar = "https://a.example/arm.jpg";
    const auto pitchers = Roster::TransformModDataIntoListExistingPitchers(roster);
    ASSERT_EQ(pitchers->at("Harbor").size(), 1u);
    const auto& arm = pitchers->at("Harbor")[0];
    EXPECT_TRUE(arm->IsStarter);
    // Avatars are kept under the id of the player that was created, since the custom roster entry
    // has none of its own here. The load that follows checks that the same single entry was also
    // saved.
    EXPECT_EQ(DataContainer::Instance().GetPlayerAvatars().at(arm->Id), "https://a.example/arm.jpg");
    ASSERT_TRUE(saver->TryLoad(DataContainer::PREFS_AVATARS, stored, true));
    EXPECT_EQ(stored.size(), 1u);
    // Pointers are compared, so this proves that the lookup gives the first Harbor team and not
    // the later one with the same city.
    EXPECT_EQ(roster.GetTeamFromCity("Harbor"), team);
    EXPECT_EQ(roster.GetTeamFromCity("Nowhere"), nullptr);
}

TEST(BaseballCustomRoster, ADocumentIsTakenWholeOrRefusedWithEveryFaultNamed) {
    // Optional parts are left out on purpose: the pitcher has no age, position or avatar, and Dale
    // has nothing but a city. All of this must be accepted, with the missing lists read as empty.
    const auto good = Roster::Read(R"({"Version": 1, "ListTeams": [{"City": "Harbor", "Name": "Owls",
        "ListBatters": [{"Name": "Ada Lark", "Age": 24, "Position": 3, "Stat1": 5, "Stat2": 4, "Stat3": 6, "Stat4": 70,
                         "Avatar": "https://a.example/ada.png"}],
        "ListPitchers": [{"Name": "Bo Reed", "Stat1": 7, "Stat2": 7, "Stat3": 7, "Stat4": 99, "IsStarter": true}]},
        {"City": "Dale"}]})",
                                   "roster.json");
    ASSERT_EQ(good->ListTeams.size(), 2u);
    EXPECT_EQ(good->ListTeams[0]->ListBatters[0]->Position, 3);
    EXPECT_TRUE(good->ListTeams[1]->ListBatters.empty());

    // Holds the fields of a correct player without the braces, so that a case can add one faulty
    // field and the size test can repeat it as it stands.
    const std::string player = R"("Name": "Cy", "Stat1": 4, "Stat2": 4, "Stat3": 4, "Stat4": 50)";
    // Each document has exactly one fault, together with the place where it must be reported. A
    // player without a name is identified by list and index, as ListBatters[0], and a team without
    // a city by ListTeams[0].City in the field itself, with the team left blank.
    const struct {
        std::string json;
        const char* team;
        const char* who;
        const char* field;
    } cases[] = {
        {R"({"ListTeams": [{"City": "H", "ListBatters": [{"Name": "Cy", "Stat1": 8, "Stat2": 4, "Stat3": 4}]}]})", "H", "Cy", "Stat1"},
        {R"({"ListTeams": [{"City": "H", "ListBatters": [{"Name": "Cy", "Stat1": 4, "Stat2": 0, "Stat3": 4}]}]})", "H", "Cy", "Stat2"},
        {R"({"ListTeams": [{"City": "H", "ListPitchers": [{"Name": "Cy", "Stat1": 4, "Stat2": 4, "Stat3": 4, "Stat4": 100}]}]})", "H",
         "Cy", "Stat4"},
        {R"({"ListTeams": [{"City": "H", "ListBatters": [{)" + player + R"(, "Position": 9}]}]})", "H", "Cy", "Position"},
        {R"({"ListTeams": [{"City": "H", "ListBatters": [{)" + player + R"(, "Avatar": "https://a.example/c.PNG"}]}]})", "H", "Cy",
         "Avatar"},
        {R"({"ListTeams": [{"City": "H", "ListBatters": [{"Stat1": 4, "Stat2": 4, "Stat3": 4}]}]})", "H", "ListBatters[0]", "Name"},
        {R"({"ListTeams": [{"City": "H"}, {"City": "H"}]})", "H", "", "City"},
        {R"({"ListTeams": [{"City": ""}]})", "", "", "ListTeams[0].City"},
        {R"({"ListTeams": [{"City": "H", "CustomLogoUrl": "ftp://x.png"}]})", "H", "", "CustomLogoUrl"},
        {R"({"ListTeams": [{"City": "H", "Name": ")" + std::string(65, 'n') + R"("}]})", "H", "", "Name"},
    };
    for (const auto& c : cases) {
        try {
            Roster::Read(c.json, "roster.json");
            // Reached only if Read accepted the faulty document; without it such a case would pass
            // silently.
            ADD_FAILURE() << "taken: " << c.json;
        } catch (const ImportRefused& e) {
            // Has to be an ASSERT, because the next lines read the first problem and an empty list
            // would be read out of bounds. Exactly one problem also means that a fault causes no
            // follow-up reports.
            ASSERT_EQ(e.Problems().size(), 1u) << e.what();
            EXPECT_EQ(e.Problems()[0].Team, c.team) << e.what();
            EXPECT_EQ(e.Problems()[0].Player, c.who) << e.what();
            EXPECT_EQ(e.Problems()[0].Field, c.field) << e.what();
        }
    }
    std::string many = R"({"ListTeams": [{"City": "H", "ListBatters": [)";
    // The loop runs up to and including the limit, which makes one player more than a list may
    // hold.
    for (size_t i = 0; i <= Roster::MAX_PLAYERS_PER_LIST; ++i) many += std::string(i ? "," : "") + "{" + player + "}";
    many += "]}]}";
    EXPECT_THROW(Roster::Read(many, "roster.json"), ImportRefused);
    // An object where the list of teams belongs, like text that is not complete JSON, fails while
    // being parsed. That is a different exception from ImportRefused, which reports faults in a
    // document that could be read.
    EXPECT_THROW(Roster::Read(R"({"ListTeams": {"City": "H"}})", "roster.json"), Platform::SerializationError);
    EXPECT_THROW(Roster::Read("[", "roster.json"), Platform::SerializationError);
}

} // namespace CustomRosterTest
