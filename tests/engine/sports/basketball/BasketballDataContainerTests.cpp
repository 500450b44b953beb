// The basketball store: the season cached, saved and read again, a stored season that cannot be
// read kept and never overwritten, the prepared players read once and afresh after a reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "BasketballTextFixture.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballSeason.h"

using namespace VexoTest::Basketball;

namespace {

class BasketballDataContainerTest : public BasketballTextTest {
protected:
    void SetUp() override {
        BasketballTextTest::SetUp();
        // The store is a single instance that outlives each test, so it must be given this test's
        // saver before anything is read or saved.
        store.DataSaver = saver;
    }
    BasketballDataContainer& store = BasketballDataContainer::Instance();

    // Two teams of one player each, the smallest league that can play: every generated day then
    // has a single game.
    static std::shared_ptr<BasketballSeason> SeasonOfTwo() {
        auto season = std::make_shared<BasketballSeason>();
        season->AddNewTeam(TeamOf("T0", {Blank("a")}));
        season->AddNewTeam(TeamOf("T1", {Blank("b")}));
        return season;
    }
};

// Until the restart GetSeason returns the very object that was saved. RestartGame drops it, so the
// next call has to read the file and gives a different object with the same content.
TEST_F(BasketballDataContainerTest, TheSeasonIsSavedAndReadAgainAfterARestart) {
    EXPECT_FALSE(store.GetSeason());
    EXPECT_EQ(store.LastSeasonLoad(), BasketballDataContainer::SeasonLoad::Missing);
    auto season = SeasonOfTwo();
    season->GenerateDaysForSeason(2);
    season->CurrentDay = 1;
    season->IsAcceptingTradeNotifications = false;
    store.SaveSeason(season, true);
    EXPECT_EQ(store.GetSeason(), season);

    store.RestartGame();
    const auto loaded = store.GetSeason();
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded, season);
    EXPECT_EQ(store.LastSeasonLoad(), BasketballDataContainer::SeasonLoad::Loaded);
    EXPECT_EQ(loaded->CurrentDay, 1);
    EXPECT_FALSE(loaded->IsAcceptingTradeNotifications);
    EXPECT_EQ(loaded->ListTeams.size(), 2u);
    ASSERT_TRUE(loaded->GetGameDay(1));
    EXPECT_EQ(loaded->GetGameDay(1)->listGameScores.size(), 1u);

    // The asynchronous save writes the same.
    loaded->CurrentDay = 2;
    // The get() waits for the writing to end and passes on any error. Without it the restart could
    // read the file before the new day is in it.
    store.SaveSeasonAsync(true).get();
    store.RestartGame();
    EXPECT_EQ(store.GetSeason()->CurrentDay, 2);
}

// An unreadable file is told apart from a missing one: after Missing a season can be saved, after
// Unreadable every save is refused so that the stored bytes survive.
TEST_F(BasketballDataContainerTest, ASeasonThatCannotBeReadIsKeptAndNeverOverwritten) {
    const auto file = BasketballDataContainer::SeasonFile();
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the store reads it.
    std::ofstream(file, std::ios::binary) << "this is not a season";
    EXPECT_FALSE(store.GetSeason());
    EXPECT_EQ(store.LastSeasonLoad(), BasketballDataContainer::SeasonLoad::Unreadable);
    EXPECT_THROW(store.SaveSeason(SeasonOfTwo(), false), std::runtime_error);
    EXPECT_THROW(store.SaveSeason(nullptr, false), std::invalid_argument);
    EXPECT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "this is not a season");
    // Having a good season in memory does not lift the protection. The asynchronous save refuses
    // too, and its exception appears only at get().
    store.LoadGameSave(SeasonOfTwo());
    EXPECT_THROW(store.SaveSeasonAsync(false).get(), std::runtime_error);
}

TEST_F(BasketballDataContainerTest, PreparedPlayersAreReadOnceAndAfreshAfterAReset) {
    const auto first = store.getExistingPlayers();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->contains(BasketballDataContainer::FREE_AGENTS_KEY));
    EXPECT_EQ(store.getExistingPlayers(), first);
    // Refers into the map that `first` keeps alive, so it stays valid after the reset below.
    const auto& freeAgents = *first->find(BasketballDataContainer::FREE_AGENTS_KEY);
    ASSERT_FALSE(freeAgents.empty());
    // The records are shared, so the change sits in the kept copy. Only reading the file again can
    // bring the old age back.
    freeAgents.front()->Age = 99; // a change made to the kept records
    store.ResetExistingPlayers();
    const auto fresh = store.getExistingPlayers();
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh->find(BasketballDataContainer::FREE_AGENTS_KEY)->front()->Age, 99);
    // The restart of a game keeps them.
    store.RestartGame();
    // Unlike the season, which a restart drops, the prepared players stay the same object.
    EXPECT_EQ(store.getExistingPlayers(), fresh);
}

TEST_F(BasketballDataContainerTest, ADamagedPreparedPlayersFileIsRefusedNamingTheMember) {
    const auto dir = root / "res" / "Data";
    std::filesystem::create_directories(dir);
    // Two errors in one record: position 7, and five field goals made with no attempts given. Both
    // names must appear in the message, so the reader cannot stop at the first.
    std::ofstream(dir / "badplayers.json") << R"({"Harbor City": [{"Id": "x", "Position": 7, "CareerFieldGoalsMade": 5}]})";
    Platform::Resources::SetRoot((root / "res").string());
    try {
        BasketballDataContainer::LoadExistingPlayers("Data/badplayers");
        // Reached only if the damaged file is accepted.
        FAIL() << "a bad position and more made than attempted are refused";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Position"), std::string::npos) << what;
        EXPECT_NE(what.find("CareerFieldGoalsMade"), std::string::npos) << what;
    }
}

} // namespace
