// The player's day end as one piece: it ends and is saved whole, or it fails and the game is
// as it was before it, in memory and on disk.
#include <stdexcept>

#include "DayTestSupport.h"
#include "common/FailingKeySaver.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "guild/events/InGameEventInstance.h"

using namespace Guild;
using namespace DayTest;

namespace {

class EndDayTest : public DayFixture {
protected:
    template <class T>
    static std::shared_ptr<T> Stored(const char* key) {
        auto& saver = *VexoEngine20::DataContainer::Instance().DataSaver;
        saver.WaitForWrites();
        return saver.Load<std::shared_ptr<T>>(key, true);
    }
};

TEST_F(EndDayTest, TheDayEndsAndIsSaved) {
    auto& engine = Game();
    const int dayBefore = Season()->CurrentDay;
    engine.EndDay(true);
    EXPECT_EQ(Season()->CurrentDay, dayBefore + 1);
    auto stored = Stored<GuildSeason>(GuildEngine::PREFS_SEASON);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CurrentDay, dayBefore + 1);
}

// The season's save fails after the day has advanced in memory and the profile has been saved:
// the day is put back in memory and on disk, and the failure reaches the caller.
TEST_F(EndDayTest, AFailureHalfWayPutsTheDayBackInMemoryAndOnDisk) {
    auto& engine = Game();
    engine.WaitForSaves();
    auto season = Season();
    auto profile = Profile();
    season->CurrentDay = 0;
    season->CurrentWeekDay = 0; // the first season's next day queues the "intro_tuesday" trigger
    engine.SaveSeason();
    const int gold = PlayerGuild()->Gold;
    auto& container = VexoEngine20::DataContainer::Instance();
    auto real = container.DataSaver;
    container.DataSaver = std::make_shared<VexoTest::FailingKeySaver>(real, GuildEngine::PREFS_SEASON);

    EXPECT_THROW(engine.EndDay(true), std::runtime_error);
    container.DataSaver = real;

    EXPECT_EQ(Season()->CurrentDay, 0) << "the day has not ended";
    EXPECT_EQ(Season()->CurrentWeekDay, 0);
    EXPECT_EQ(PlayerGuild()->Gold, gold);
    EXPECT_FALSE(Profile()->HasTutorialTriggerToConsume()) << "the new day's trigger went with it";
    EXPECT_NE(Season(), season) << "the engine holds the records as they were";
    auto storedProfile = Stored<KnightPlayerProfile>(GuildEngine::PREFS_PLAYER);
    ASSERT_TRUE(storedProfile);
    EXPECT_FALSE(storedProfile->HasTutorialTriggerToConsume()) << "the failed day's profile does not stay on disk";
    EXPECT_EQ(Stored<GuildSeason>(GuildEngine::PREFS_SEASON)->CurrentDay, 0);

    engine.EndDay(true);
    EXPECT_EQ(Season()->CurrentDay, 1) << "the same day can end once the store works again";
    EXPECT_TRUE(Profile()->HasTutorialTriggerToConsume());
}

TEST_F(EndDayTest, TheRunningEventsArePutBackToo) {
    auto& engine = Game();
    auto running = std::make_shared<InGameEventInstance>();
    running->TemplateId = "missing";
    running->RemainingDuration = 1;
    engine.ListCurrentInGameEvents = {running};
    auto& container = VexoEngine20::DataContainer::Instance();
    auto real = container.DataSaver;
    container.DataSaver = std::make_shared<VexoTest::FailingKeySaver>(real, GuildEngine::PREFS_SEASON);
    EXPECT_THROW(engine.EndDay(false), std::runtime_error);
    container.DataSaver = real;
    ASSERT_EQ(engine.ListCurrentInGameEvents.size(), 1u);
    EXPECT_EQ(engine.ListCurrentInGameEvents.front()->RemainingDuration, 1);
}

// The running events are saved with the day: a game opened again goes on with the event it had.
TEST_F(EndDayTest, TheRunningEventsAreSavedWithTheDay) {
    auto& engine = Game();
    auto running = std::make_shared<InGameEventInstance>();
    running->TemplateId = "missing";
    running->RemainingDuration = 3;
    engine.ListCurrentInGameEvents = {running};
    engine.EndDay(false);
    engine.WaitForSaves();
    const auto stored = VexoEngine20::DataContainer::Instance().DataSaver->Load<std::vector<std::shared_ptr<InGameEventInstance>>>(
        GuildEngine::PREFS_IN_GAME_EVENTS, true);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->TemplateId, "missing");
    EXPECT_EQ(stored.front()->RemainingDuration, 2);
}

} // namespace
