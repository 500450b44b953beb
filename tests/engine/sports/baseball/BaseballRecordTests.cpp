// Saved forms of the baseball records, and the prepared rosters read from the data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace {

// The parameter is the name of a registered type, so each type runs as a test of its own. The name
// also becomes the end of the test's name, where gtest accepts only letters, digits and
// underscores.
class BaseballRecordSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(BaseballRecordSweep, EveryMemberSurvivesEveryFormat) {
    Platform::ScopedRandomSeed seed(7);
    // Each problem is a failure that does not stop the loop, so one run lists all that is wrong
    // with a type.
    for (const auto& problem : VexoTest::SweepRecordType(GetParam())) ADD_FAILURE() << problem;
}

// Every type the baseball root registers, with those of the layers below it.
INSTANTIATE_TEST_SUITE_P(Registered, BaseballRecordSweep,
                         ::testing::ValuesIn(Platform::TypeRegistry::Instance().Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// A type that was not registered would simply be absent from the sweep, and nothing there would
// fail. Naming these four here turns such a gap into an error.
TEST(BaseballRecords, TheBaseballTypesAreRegistered) {
    for (const char* type : {"BaseballBatter", "BaseballPitcher", "BaseballGameConfig", "GameHit"})
        EXPECT_TRUE(Platform::TypeRegistry::Instance().Contains(type)) << type;
}

// A mixed roster of a generated batter and pitcher in the middle of a season, in both formats.
TEST(BaseballRecords, AMixedRosterRoundTripsWithItsDerivedValues) {
    Platform::ScopedRandomSeed seed(17);
    auto batter = BaseballBatter::GenerateBatter("Quillfeather", "SS", 2, 0);
    // The values set from here on cover different kinds of member: counts, a negative fraction, an
    // enum, a list of doubles, a shared contract and a title. They are set by hand so that the
    // round trip does not depend on what the generator happened to fill in.
    batter->seasonAtBat = 120;
    batter->seasonHits = 40;
    batter->seasonDoubleHits = 9;
    batter->seasonSteals = 5;
    batter->seasonStealsAttempts = 7;
    batter->BonusHits = -2.5;
    batter->Strategy = BaseballPlayer::IndividualStategy::FocusOnStealing;
    batter->ListSeasonWars = {1.25, 3.5};
    batter->CurrentContract = std::make_shared<SportsContract>(3, 12.0, false, false);
    batter->AddTitle(BaseballBatter::BATTER_TITLE_HR_TITLE);
    auto pitcher = BaseballPitcher::GeneratePitcher("Ostrander", 0, false, 0);
    for (int i = 0; i < 7; ++i) pitcher->IncreaseInningsPlayed();
    pitcher->AddGameScore(61);
    pitcher->IsSetAsCloser = true;

    // The list holds pointers to the base class, so both formats must record the concrete type of
    // each player. If they did not, the casts below would give null.
    const std::vector<std::shared_ptr<BaseballPlayer>> roster{batter, pitcher};
    const auto bytes = Platform::Nrbf::Write(roster);
    const auto fromNrbf = Platform::Nrbf::Read<std::vector<std::shared_ptr<BaseballPlayer>>>(bytes);
    const auto fromJson = Platform::Json::Read<std::vector<std::shared_ptr<BaseballPlayer>>>(Platform::Json::Write(roster));
    for (const auto* copy : {&fromNrbf, &fromJson}) {
        std::string where;
        // On a difference the comparison leaves its place in the string, which becomes the failure
        // message.
        EXPECT_TRUE(Platform::DeepEquals(roster, *copy, &where)) << where;
        ASSERT_EQ(copy->size(), 2u);
        auto b = std::dynamic_pointer_cast<BaseballBatter>((*copy)[0]);
        auto p = std::dynamic_pointer_cast<BaseballPitcher>((*copy)[1]);
        // The getters below are called through these pointers, so a failed cast has to end the
        // test here.
        ASSERT_TRUE(b && p);
        EXPECT_EQ(b->GetPlayerRating(), batter->GetPlayerRating());
        EXPECT_EQ(b->GetPlayerPrice(), batter->GetPlayerPrice());
        EXPECT_DOUBLE_EQ(b->CareerWoba(), batter->CareerWoba());
        EXPECT_EQ(p->GetPlayerPrice(), pitcher->GetPlayerPrice());
        EXPECT_DOUBLE_EQ(p->SeasonInningsPlayed, pitcher->SeasonInningsPlayed);
        EXPECT_TRUE(p->IsCloser());
    }
}

TEST(BaseballRosters, TheAuthoredRostersLoadAndHoldSoundPlayers) {
    // An earlier test may have left rosters in the cache, so it is emptied before the authored
    // ones are read.
    BaseballExistingPlayers::ResetExistingBatters();
    BaseballExistingPlayers::ResetExistingPitchers();
    const auto batters = BaseballExistingPlayers::GetExistingBatters();
    const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
    EXPECT_EQ(BaseballExistingPlayers::GetExistingBatters(), batters) << "read once, then cached";
    ASSERT_TRUE(batters->contains(BaseballExistingPlayers::SPECIAL_KEY));
    ASSERT_TRUE(pitchers->contains(BaseballExistingPlayers::SPECIAL_KEY));
    // The endless-season story draws its veterans from here.
    EXPECT_TRUE(batters->contains(BaseballExistingPlayers::FREE_AGENTS_KEY));
    EXPECT_GE(batters->size(), 3u);
    for (const auto& [team, list] : *batters) {
        EXPECT_GE(list.size(), 3u) << team;
        for (const auto& b : list) {
            EXPECT_FALSE(b->Name.empty()) << team;
            EXPECT_GT(b->GetPlayerRating(), 40) << team << " " << b->Name;
            // This holds in both directions: a player under the special key must be legendary, and
            // one under another key must not be.
            EXPECT_EQ(b->IsLegendary(), team == BaseballExistingPlayers::SPECIAL_KEY) << b->Name;
        }
    }
    for (const auto& [team, list] : *pitchers) {
        EXPECT_GE(list.size(), 3u) << team;
        // Each team with pitchers must have batters under the same key, so a misspelt team name in
        // one of the two files shows up here.
        ASSERT_TRUE(batters->contains(team)) << team;
        for (const auto& p : list) {
            EXPECT_GT(p->GetPlayerRating(), 40) << team << " " << p->Name;
            EXPECT_GT(p->GetPlayerPrice(), 0) << team << " " << p->Name;
        }
    }
    // The old roster is still held by the local pointer, so its address cannot be used again. A
    // different pointer therefore proves a new read.
    BaseballExistingPlayers::ResetExistingBatters();
    EXPECT_NE(BaseballExistingPlayers::GetExistingBatters(), batters) << "read again after the reset";
}

// Rosters written to a resource root of their own.
class DamagedRosters : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("vexo_baseball_rosters_" + std::to_string(::getpid()));
    void SetUp() override {
        // The path is the same for each test in this process, and an aborted run may have left
        // files, so the folder starts empty.
        fs::remove_all(root);
        fs::create_directories(root / "Data");
        // The root changes first and the caches are dropped after it, so the next load reads from
        // the new folder and not from memory.
        Platform::Resources::SetRoot(root.string());
        BaseballExistingPlayers::ResetExistingBatters();
        BaseballExistingPlayers::ResetExistingPitchers();
    }
    void TearDown() override {
        Platform::Resources::SetRoot("");
        // Rosters read from the temporary folder would otherwise stay cached and reach later
        // tests.
        BaseballExistingPlayers::ResetExistingBatters();
        BaseballExistingPlayers::ResetExistingPitchers();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the method returns. An existing file is replaced, which lets one test write several
        // versions in turn.
        std::ofstream(root / "Data" / name, std::ios::binary) << text;
    }
    // Returns the message of the exception, or an empty string when the load succeeds. The
    // searches in the tests then find nothing and fail, so a load that wrongly accepts bad data is
    // noticed.
    static std::string ErrorOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(DamagedRosters, AnErrorNamesTheFileAndTheMember) {
    struct Case {
        const char* what;
        const char* text;
        const char* member;
    };
    // A member is named by team, index from 0 and field, so the second player of Harbor City is
    // [1]. Ids must be unique across teams, and the later player gets the blame: B[0], not A[0].
    // Five hits are too many because that player has no at-bats. Broken text has no member yet, so
    // its line is given.
    for (Case c : {Case{"a value of the wrong kind", R"({"Harbor City": [{"Id": "a"}, {"Id": "b", "initialHits": "many"}]})",
                        "Harbor City[1].initialHits"},
                   Case{"a missing player", R"({"Special": [null]})", "Special[0]"},
                   Case{"a list that is not one", R"({"Special": {"Id": "x"}})", "Special"},
                   Case{"two players with one id",
                        R"({"A": [{"Id": "x", "preferedPosition": "C"}], "B": [{"Id": "x", "preferedPosition": "C"}]})",
                        "B[0].Id"},
                   Case{"an unknown position", R"({"A": [{"Id": "x", "preferedPosition": "GK"}]})", "A[0].preferedPosition"},
                   Case{"more hits than at-bats", R"({"A": [{"Id": "x", "preferedPosition": "C", "initialHits": 5}]})",
                        "A[0].initialHits"},
                   Case{"broken text", R"({"A": [)", "line 1"}}) {
        Write("batters.json", c.text);
        // The cache is not reset between the cases, so a failed load must leave nothing behind, or
        // the next text would not be read.
        const std::string error = ErrorOf([] { BaseballExistingPlayers::GetExistingBatters(); });
        EXPECT_NE(error.find((root / "Data" / "batters.json").string()), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.member), std::string::npos) << c.what << ": " << error;
    }
    Write("pitchers.json", R"({"A": [{"Id": "p", "InitialInningsPlayed": -3}]})");
    const std::string error = ErrorOf([] { BaseballExistingPlayers::GetExistingPitchers(); });
    EXPECT_NE(error.find("A[0].InitialInningsPlayed"), std::string::npos) << error;
}

TEST_F(DamagedRosters, AMissingRosterIsAClearError) {
    EXPECT_THROW(BaseballExistingPlayers::GetExistingPitchers(), Platform::ResourceNotFoundError);
    // The same call succeeds once the file exists, without a reset: the failure before it was not
    // remembered.
    Write("pitchers.json", R"({"A": [{"Id": "p", "Name": "Keswold", "InitialInningsPlayed": 90, "initialRuns": 30}]})");
    const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
    ASSERT_EQ(pitchers->at("A").size(), 1u);
    // 30 runs in 90 innings are an ERA of 9 x 30 / 90 = 3.00. The player rating for it is 83, on
    // another scale than the scouting grade of 54.
    EXPECT_EQ(pitchers->at("A")[0]->GetPlayerRating(), 83);
}

} // namespace
