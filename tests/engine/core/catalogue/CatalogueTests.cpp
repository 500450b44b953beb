/*
 * Checks the catalogue records by loading a JSON fixture and small inline texts, then asking the
 * loaded objects for names, logos, sorted colours and comparisons. Two record types defined here
 * extend the library's team data and city, so the tests also cover inherited members and a derived
 * class inside a list of its base. The suite's fixture registers both before the first test, which
 * lets the loader create them by name. The tests that need the catalogue load their own copy, so
 * they share no data and can run in any order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/TestRecords.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/catalogue/RetiredPlayer.h"
#include "engine/core/catalogue/TeamData.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

// A sport's own catalogue, with a member of its own on top of the inherited ones.
class FixtureTeamData : public TeamData {
    VEXO_RECORD(FixtureTeamData)
public:
    std::string Motto;
    void Visit(Platform::Archive& a) override {
        // The base lists its members first; without this call the inherited ones would be neither
        // read nor written, and the cities, team names and colours would stay at their defaults.
        TeamData::Visit(a);
        a.Field("Motto", Motto);
    }
};

// Stands in a list declared for City, so loading it shows that the entry's own class is created
// and not the declared one.
class FixtureCity : public City {
    VEXO_RECORD(FixtureCity)
public:
    int32_t Founded = 0;
    void Visit(Platform::Archive& a) override {
        City::Visit(a);
        a.Field("Founded", Founded);
    }
};

// The path starts at the source folder, so the working directory does not matter. A file that
// cannot be opened gives an empty text, not an error here.
std::string ReadFixture(const std::string& name) {
    std::ifstream in(std::string(VEXO_SOURCE_DIR) + "/tests/engine/core/catalogue/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads anew on each call, so a test may change its copy. The second argument names the source in
// load errors.
FixtureTeamData Catalogue() { return Platform::Json::Read<FixtureTeamData>(ReadFixture("teams_fixture.json"), "teams_fixture"); }

// The file's own record types, registered when the suite starts.
using CatalogueTest = VexoTest::WithRecords<FixtureTeamData, FixtureCity>;

TEST_F(CatalogueTest, ReadsTheFixtureWithInheritedMembers) {
    FixtureTeamData data = Catalogue();
    EXPECT_EQ(data.Motto, "Play on");
    // An assertion rather than an expectation, since the lines below index the list up to 2.
    ASSERT_EQ(data.listCities.size(), 3u);
    EXPECT_EQ(data.listCities[0]->conference, 1);
    auto custom = std::dynamic_pointer_cast<FixtureCity>(data.listCities[1]);
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->Founded, 1871);
    EXPECT_TRUE(custom->IsCustom());
    EXPECT_EQ(data.listCities[2]->conference, 0) << "absent member keeps its default";
    EXPECT_EQ(data.listTeamNames[1]->LogoPrice, 250);

    // Writes the loaded catalogue and reads it again: a member lost by the writer shows up as a
    // difference, with its place in the failure message.
    auto again = Platform::Json::Read<FixtureTeamData>(Platform::Json::Write(data), "rewritten");
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(data, again, &where)) << where;
}

TEST_F(CatalogueTest, TeamNamesAndLogos) {
    FixtureTeamData data = Catalogue();
    EXPECT_EQ(data.getListTeamNames(), (std::vector<std::string>{"Otters", "Lanterns"}));
    // Letter case is ignored in the lookup, but the whole name has to match: "Otter" finds nothing
    // although "Otters" is a listed name, and a miss gives an empty text.
    EXPECT_EQ(data.getLogoFromTeamName("kESTRELS"), "kestrels");
    EXPECT_EQ(data.getLogoFromTeamName("Otter"), "");
    EXPECT_EQ(data.getLogoFromTeamName("Unknown"), "");
}

TEST_F(CatalogueTest, SortedColoursPutCustomOnesAfterTheirNamesakes) {
    FixtureTeamData data = Catalogue();
    // Joins name and code, so that the two colours called Moss can be told apart in the expected
    // order.
    auto names = [](const std::vector<std::shared_ptr<TeamColor>>& colors) {
        std::vector<std::string> out;
        for (const auto& c : colors) out.push_back(c->name + "=" + c->code);
        return out;
    };
    EXPECT_EQ(names(data.GetSortedListColors({})),
              (std::vector<std::string>{"Amber=#ffbf00", "Moss=#8a9a5b", "Slate=#708090"}));
    // The custom Moss shares its name with a catalogue colour and must follow it, while Alder must
    // move ahead of Amber. They are passed in the order Moss, Alder, so keeping the input order
    // would fail.
    auto mine = std::make_shared<CustomColor>();
    mine->Name = "Moss";
    mine->ColorCode = "#00ff00";
    auto first = std::make_shared<CustomColor>();
    first->Name = "Alder";
    first->ColorCode = "#aa0000";
    EXPECT_EQ(names(data.GetSortedListColors({mine, first})),
              (std::vector<std::string>{"Alder=#aa0000", "Amber=#ffbf00", "Moss=#8a9a5b", "Moss=#00ff00", "Slate=#708090"}));
    EXPECT_EQ(data.listColors.size(), 3u) << "the catalogue itself is untouched";
}

TEST_F(CatalogueTest, UnknownTypeFailsTheLoadNamingIt) {
    const std::string json = R"({"listCities": [{"$type": "Atlantis", "name": "Lost"}]})";
    try {
        // No type named Atlantis is registered, so the read must throw. The message has to name
        // the type, the source and the member being read, which is enough to find the bad entry in
        // a data file.
        Platform::Json::Read<TeamData>(json, "Data/teams");
        FAIL() << "expected a SerializationError";
    } catch (const Platform::SerializationError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Atlantis"), std::string::npos) << what;
        EXPECT_NE(what.find("Data/teams"), std::string::npos) << what;
        EXPECT_NE(what.find("listCities"), std::string::npos) << what;
    }
}

TEST_F(CatalogueTest, SmallRecords) {
    City a("Ashby", "", "", 0), b("Brill", "", "", 0);
    FixtureCity other;
    // By name Ashby would sort before Brill, so a result of 0 below shows that the differing class
    // decides before the names do.
    other.name = "Ashby";
    EXPECT_LT(City::Compare(a, b), 0);
    EXPECT_EQ(City::Compare(a, a), 0);
    EXPECT_EQ(City::Compare(b, other), 0) << "another class compares equal";
    EXPECT_EQ(TeamColor("Moss", "#8a9a5b").ToString(), "TeamColor [name=Moss, code=#8a9a5b]");

    CustomColor color;
    EXPECT_EQ(color.Id.size(), 7u);
    EXPECT_TRUE(color.Name.empty() && color.ColorCode.empty());
    EXPECT_EQ(ImportData::ImportPlayer().Jersey, -1);
}

TEST_F(CatalogueTest, RetiredPlayersKeepTheirPersonMembers) {
    // The constructor with an id and a name draws a personality; the fixed seed makes that draw
    // the same on each run.
    Platform::ScopedRandomSeed seed(5);
    RetiredPlayer named("id-1", "Quill");
    EXPECT_EQ(named.Id, "id-1");
    EXPECT_EQ(named.Name, "Quill");
    EXPECT_NE(named.Personality, Npc::PersonalityArchetype::None);

    // The text leaves Personality out, so the last check sees what the loader's own construction
    // leaves there: None, unlike the player made directly above.
    const std::string json = R"([{"Id": "r1", "FirstName": "Ida", "Name": "Marsh", "Gender": 0, "Age": 39,
                                  "Position": "GK", "JerseyNumber": 12, "IsHallOfFame": true}])";
    auto list = Platform::Json::Read<std::vector<std::shared_ptr<RetiredPlayer>>>(json, "retired");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetCompleteName(), "Ida Marsh");
    EXPECT_TRUE(list[0]->IsFemale());
    EXPECT_EQ(list[0]->Age, 39);
    EXPECT_EQ(list[0]->JerseyNumber, 12);
    EXPECT_TRUE(list[0]->IsHallOfFame);
    EXPECT_EQ(list[0]->Personality, Npc::PersonalityArchetype::None) << "loaders draw nothing";
}

} // namespace
