// The check of picture links and the reader of a list of names taken from outside: the whole
// document is taken or refused with every entry at fault named.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/catalogue/ImportCheck.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/catalogue/TeamData.h"
#include "platform/serialization/SerializationError.h"

using namespace VexoEngine20;

namespace ImportCheckTest {

TEST(ImportCheck, PictureLinksAreEncryptedJpgOrPngLinksAsWritten) {
    const struct {
        std::string url;
        bool ok;
    } cases[] = {
        {"https://pics.example/a.png", true},
        {"https://pics.example/a.jpg", true},
        {"https://pics.example/a.jpeg", false},
        {"https://pics.example/a.PNG", false},
        {"http://pics.example/a.png", false},
        {"HTTPS://pics.example/a.png", false},
        {"", false},
        {"https://.png", true},
        {"https://pics.example/a b.png", false},
        {"https://pics.example/a\n.png", false},
        {"https://pics.example/" + std::string(MAX_IMAGE_URL_LENGTH, 'x') + ".png", false},
        {"https://pics.example/" + std::string(MAX_IMAGE_URL_LENGTH - 25, 'x') + ".png", true},
    };
    for (const auto& c : cases) EXPECT_EQ(ValidateImageUrl(c.url), c.ok) << c.url.substr(0, 60);
}

// Catalogue of logos the team entries are checked against: "owl" is free, "dragon-gold" is locked.
// Read takes its address, so a test keeps the result in a named variable for as long as it reads.
TeamData Logos() {
    TeamData data;
    auto name = std::make_shared<TeamName>();
    name->name = "Owls";
    name->logo = "owl";
    data.listTeamNames.push_back(name);
    auto locked = std::make_shared<TeamName>();
    // A purchase is matched by this name and not by the logo: the test that buys the locked logo
    // passes {"Dragons"} while the document asks for "dragon-gold".
    locked->name = "Dragons";
    locked->logo = "dragon-gold";
    locked->isLocked = true;
    data.listTeamNames.push_back(locked);
    return data;
}

TEST(ImportData, AGoodDocumentIsTakenWhole) {
    const auto data = Logos();
    const auto doc = ImportData::Read(R"({"Version": 1,
        "ListPlayers": [{"Id": "Old Name", "Name": " New Name ", "Avatar": "https://a.example/p.jpg", "Jersey": 7},
                        {"Id": "Other", "Name": "Else"}],
        "ListTeams": [{"City": "Harbor", "Name": "Owls", "Logo": "owl", "CustomLogo": ""}]})",
                                      "names.json", &data);
    ASSERT_EQ(doc->ListPlayers.size(), 2u);
    EXPECT_EQ(doc->ListPlayers[0]->Jersey, 7);
    // The second player has no "Jersey", so the member holds the KEEP_JERSEY marker and a missing
    // number can be told from a given one.
    EXPECT_EQ(doc->ListPlayers[1]->Jersey, ImportData::ImportPlayer::KEEP_JERSEY);
    ASSERT_EQ(doc->ListTeams.size(), 1u);
}

// Each row holds exactly one fault, so the test can pin which entry and which member it is charged
// to. A repeated id or city counts as one fault, not one for each of the two entries.
TEST(ImportData, EveryEntryAtFaultIsNamedAndNothingIsTaken) {
    const auto data = Logos();
    const struct {
        const char* json;
        const char* team;
        const char* player;
        // The bare member name when the entry can be named by its id or city. An entry without one
        // is found by its place instead: an empty id gives "ListPlayers[0].Id" and a null entry
        // "ListPlayers[0]", both with empty team and player.
        const char* field;
    } cases[] = {
        {R"({"ListPlayers": [{"Id": "A", "Avatar": "http://a.example/p.png"}]})", "", "A", "Avatar"},
        {R"({"ListPlayers": [{"Id": "A", "Jersey": 100}]})", "", "A", "Jersey"},
        {R"({"ListPlayers": [{"Id": "A"}, {"Id": "A"}]})", "", "A", "Id"},
        {R"({"ListPlayers": [{"Id": ""}]})", "", "", "ListPlayers[0].Id"},
        {R"({"ListPlayers": [null]})", "", "", "ListPlayers[0]"},
        {R"({"ListTeams": [{"City": "Harbor", "Name": "A"}]})", "Harbor", "", "Name"},
        {R"({"ListTeams": [{"City": "Harbor", "Name": "12345678901234567890123456789012"}]})", "Harbor", "", "Name"},
        {R"({"ListTeams": [{"City": "Harbor", "Logo": "dragon"}]})", "Harbor", "", "Logo"},
        {R"({"ListTeams": [{"City": "Harbor", "CustomLogo": "https://a.example/l.gif"}]})", "Harbor", "", "CustomLogo"},
        {R"({"ListTeams": [{"City": "Harbor", "Logo": "dragon-gold"}]})", "Harbor", "", "Logo"},
        {R"({"ListTeams": [{"City": "Harbor"}, {"City": "Harbor"}]})", "Harbor", "", "City"},
        {R"({"ListTeams": [{"City": "Harbor", "Color": ")" "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx" R"("}]})",
         "Harbor", "", "Color"},
    };
    for (const auto& c : cases) {
        try {
            ImportData::Read(c.json, "names.json", &data);
            // Reached only when Read returns normally. It records the failure without leaving the
            // test, so the remaining rows still run.
            ADD_FAILURE() << "taken: " << c.json;
        } catch (const ImportRefused& e) {
            // Stops the test here unless there is exactly one problem, because the next line takes
            // the first element unchecked.
            ASSERT_EQ(e.Problems().size(), 1u) << e.what();
            const auto& p = e.Problems()[0];
            EXPECT_EQ(p.Team, c.team) << e.what();
            EXPECT_EQ(p.Player, c.player) << e.what();
            EXPECT_EQ(p.Field, c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find("names.json"), std::string::npos);
        }
    }
    // Several faults: all of them, in document order.
    try {
        ImportData::Read(R"({"ListPlayers": [{"Id": "A", "Jersey": 120}, {"Id": "B", "Avatar": "x"}],
                             "ListTeams": [{"City": "C", "Name": "Z"}]})",
                         "names.json", &data);
        ADD_FAILURE() << "taken";
    } catch (const ImportRefused& e) {
        ASSERT_EQ(e.Problems().size(), 3u);
        // Players A (jersey 120) and B (avatar "x") come before team C (name "Z"), as their lists
        // do in the text.
        EXPECT_EQ(e.Problems()[0].Player, "A");
        EXPECT_EQ(e.Problems()[1].Player, "B");
        EXPECT_EQ(e.Problems()[2].Team, "C");
    }
    // A locked logo the user has bought is taken.
    EXPECT_NO_THROW(ImportData::Read(R"({"ListTeams": [{"City": "Harbor", "Logo": "dragon-gold"}]})", "names.json", &data, {"Dragons"}));
    // Text that is no such document.
    EXPECT_THROW(ImportData::Read("{\"ListPlayers\": 3}", "names.json", &data), Platform::SerializationError);
    EXPECT_THROW(ImportData::Read("{", "names.json", &data), Platform::SerializationError);
    // Too large a list is refused before any entry is read.
    std::string many = R"({"ListTeams": [)";
    // The loop runs to MAX_TEAMS inclusive, which makes one entry more than allowed. The cities
    // c0, c1, c2 and so on all differ, so a repeated city can't be the reason for the refusal.
    for (size_t i = 0; i <= ImportData::MAX_TEAMS; ++i) many += std::string(i ? "," : "") + "{\"City\": \"c" + std::to_string(i) + "\"}";
    many += "]}";
    EXPECT_THROW(ImportData::Read(many, "names.json", &data), ImportRefused);
}

} // namespace ImportCheckTest
