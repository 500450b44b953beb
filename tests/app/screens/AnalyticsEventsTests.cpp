// The events the screens send, by their catalogue's names, as a player's taps make them: the
// form, the companion's screen, the hub and a skipped dungeon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "guild/season/GuildSeason.h"

namespace {

class AnalyticsEventsTest : public ScreenTest::ScreenFixture {
protected:
    // The hub shown again (its waiting messages put away), as after a screen above it finished.
    void RefreshHubAndWait() {
        Top()->OnNavigateTo(nullptr, true);
        H().AdvanceUntilIdle();
        for (int i = 0; i < 5 && Shown("NextGameScreen/TutorialDialog/Panel"); ++i) {
            Tap("NextGameScreen/TutorialDialog/Panel/Next");
            H().AdvanceUntilIdle();
        }
    }
};

TEST_F(AnalyticsEventsTest, TapsSendTheCataloguesEventsInOrder) {
    StartApp();
    CreateGuild();
    H().Advance(1);
    EXPECT_EQ(analytics->Events,
              (std::vector<std::string>{"SCREEN_CREATE", "SCREEN_NEXT_GAME", "SCREEN_ILVANE_TUTORIAL", "EVENT_TEAM_CREATED"}));

    // The companion recruited and the tutorial read to the hall; then a dungeon day, skipped.
    const std::string tutorial = "GameScene/Screens/IlvaneTutorialScreen/";
    ASSERT_TRUE(H().Tap(tutorial + "Candidate/Cell"));
    for (int i = 0; i < 3; ++i) {
        H().AdvanceUntilIdle();
        ASSERT_TRUE(H().Tap(tutorial + "TutorialDialog/Panel/Next"));
    }
    H().Advance(1);
    ASSERT_EQ(StackText(), "NextGameScreen");
    analytics->Events.clear();
    Season()->CurrentWeekDay = Guild::GuildSeason::DUNGEON_DAY;
    Profile()->HasFinishedTutorial = true;
    RefreshHubAndWait();
    ASSERT_TRUE(H().Tap("GameScene/Screens/NextGameScreen/PlayArea/Play"));
    H().Advance(1);
    ASSERT_TRUE(H().Tap("GameScene/Screens/NextGameScreen/DungeonPopup/Panel/Skip"));
    H().Advance(1);
    // The screen's arrival (the skipped dungeon recorded as lost) comes before its own event.
    EXPECT_EQ(analytics->Events,
              (std::vector<std::string>{"EVENT_QUEST_START", "EVENT_QUEST_START_DUNGEON", "EVENT_QUEST_END_DUNGEON",
                                        "EVENT_QUEST_END_DUNGEON_LOSS", "EVENT_QUEST_END", "EVENT_QUEST_END_LOSS", "SCREEN_QUEST"}));
}

} // namespace
