// The league's records: every registered type round-trips through every format, and the data
// container keeps each per-save league record under its key.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "TestLeague.h"
#include "common/RecordSweep.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/minor/MinorTeam.h"
#include "engine/league/trades/TradeOffer.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

// Checks that league data survives being saved and read back. The first part runs as one test per
// registered type name and sweeps that type through the formats. The second part drives the data
// container with a real saver in a temporary save folder. Container and saver are joined by hand,
// and several tests drop the container's cache and join them again, so that the next read has to
// come from storage.
class LeagueRecordSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(LeagueRecordSweep, EveryMemberSurvivesEveryFormat) {
    // The fixed seed makes any random values repeat, so a failure can be reproduced.
    Platform::ScopedRandomSeed seed(111);
    for (const auto& problem : VexoTest::SweepRecordType(GetParam())) ADD_FAILURE() << problem;
}

// The registry as the league's root leaves it.
INSTANTIATE_TEST_SUITE_P(Registered, LeagueRecordSweep, ::testing::ValuesIn(Platform::TypeRegistry::Instance().Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Gives each test a new saver on its own save folder. The container is one shared instance, so it
// is reset before and after.
class ContainerRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetAllForTests();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        // Records are kept per game, so a game id is chosen before the container is used.
        saver->SetCurrentGameId("slot-1");
        container().DataSaver = saver;
    }
    void TearDown() override { Platform::ResetAllForTests(); }
    static DataContainer& container() { return DataContainer::Instance(); }
    bool Stored(const std::string& key) { return std::filesystem::exists(root.KeyFile(key)); }

    // Members are destroyed in reverse order, so the save folder, declared first, outlives the
    // saver declared after it.
    ScopedSaveRoot root{"vexo-league-records"};
    Platform::ScopedRandomSeed seed{111};
    std::shared_ptr<DataSaver> saver;
};

TEST_F(ContainerRecordsTest, ListsStartEmptyAndComeBackAsSaved) {
    // A list that was never saved reads as empty instead of failing.
    EXPECT_TRUE(container().getListTradeOffers().empty());
    container().saveTradeOffers(std::vector<std::shared_ptr<TradeOffer>>{
        std::make_shared<TradeOffer>("a", "b", std::vector<std::string>{"p1"}, std::vector<std::string>{"p2"}, true, false)});
    ASSERT_EQ(container().getListTradeOffers().size(), 1u);
    // The hash joins the player ids of both sides, "p1" and "p2", in the order of the offer.
    EXPECT_EQ(container().getListTradeOffers()[0]->GetOfferHash(), "p1p2");

    EXPECT_TRUE(container().GetListRetiredPlayers().empty());
    auto retired = std::make_shared<RetiredPlayer>();
    container().SaveListRetiredPlayers({retired});
    EXPECT_EQ(container().GetListRetiredPlayers().size(), 1u);
    container().ClearListRetiredPlayers();
    EXPECT_TRUE(container().GetListRetiredPlayers().empty());

    container().SaveCustomColors({std::make_shared<CustomColor>()});
    saver->SetCurrentGameId("slot-2"); // kept across saves
    EXPECT_EQ(container().GetListCustomColors().size(), 1u);

    // The list comes back by reference, so this changes the container's own copy. It reaches
    // storage only with the SaveWatchList call that follows.
    container().GetWatchList().push_back("p9");
    container().SaveWatchList();
    container().ResetForTests();
    // The reset also drops the saver, so it must be set again before the next read.
    container().DataSaver = saver;
    EXPECT_EQ(container().GetWatchList(), std::vector<std::string>{"p9"});

    EXPECT_EQ(container().GetGameDay<Testing::TestGameDay>("d1"), nullptr);
    Testing::RegisterRecords();
    auto day = std::make_shared<Testing::TestGameDay>();
    day->id = "d1";
    day->Day = 4;
    container().saveGameDay(day);
    // The file's key is a fixed prefix with the day's id appended, so each day is stored
    // separately.
    EXPECT_TRUE(Stored("PREFS_GAMEDAYd1"));
    EXPECT_EQ(container().GetGameDay<Testing::TestGameDay>("d1")->Day, 4);
    container().DeleteGameDay("d1");
    EXPECT_EQ(container().GetGameDay<Testing::TestGameDay>("d1"), nullptr);
}

TEST_F(ContainerRecordsTest, AvatarsChangeTheCacheAndSaveOnlyWhenAsked) {
    // The last argument says whether to write: false changes the cache alone, as the missing file
    // below shows.
    container().AddNewAvatar("p1", "face_1", false);
    EXPECT_EQ(container().GetPlayerAvatar("p1"), "face_1");
    EXPECT_FALSE(Stored(DataContainer::PREFS_AVATARS));
    container().RemoveAvatar("nobody");
    EXPECT_FALSE(Stored(DataContainer::PREFS_AVATARS)) << "an absent id writes nothing";
    container().AddNewAvatar("p2", "face_2", true);
    EXPECT_TRUE(Stored(DataContainer::PREFS_AVATARS));
    container().RemoveAvatar("p1");
    container().ResetForTests();
    container().DataSaver = saver;
    // An id without an avatar gives an empty string, not an error.
    EXPECT_EQ(container().GetPlayerAvatar("p1"), "");
    EXPECT_EQ(container().GetPlayerAvatar("p2"), "face_2");
}

TEST_F(ContainerRecordsTest, AnUnreadableTradeListIsKeptAsideNotLost) {
    // An output stream does not create missing folders, and nothing has been saved yet that would
    // have made this one.
    std::filesystem::create_directories(root.SaveFolder());
    {
        // The block closes the stream, so the damaged text is on disk before the container reads
        // it.
        std::ofstream out(root.KeyFile(DataContainer::PREFS_TRADE_OFFERS), std::ios::binary);
        out << "damaged";
    }
    // This read is what discovers the damage, so it has to come before the folder is searched.
    EXPECT_TRUE(container().getListTradeOffers().empty());
    bool keptAside = false;
    // Searching backwards from position 0 tests for a prefix, so the file is found whatever was
    // added to the end of its name.
    for (const auto& entry : std::filesystem::directory_iterator(root.SaveFolder()))
        keptAside = keptAside || entry.path().filename().string().rfind("PREFS_TRADE_OFFERS", 0) == 0;
    EXPECT_TRUE(keptAside) << "the damaged file is kept beside the save";
}

} // namespace
