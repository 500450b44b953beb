/*
 * Checks the season's ranking, the leaderboard picker and the tabs of the bottom bar. The ranking
 * tests write experience into the season's teams, then open or revisit the screen and read the
 * lines back as short strings. The picker test puts a recorder in place of the leaderboard service
 * and looks at which ids reach it. Taps that start a transition are followed by half a second of
 * game time before anything is read.
 */
#include "MetaTestSupport.h"

#include <string>
#include <vector>

#include "app/screens/meta/MoreScreen.h"
#include "app/screens/meta/SeasonScreen.h"
#include "app/screens/meta/SeasonTeamCell.h"
#include "app/system/ILeaderboardService.h"
#include "platform/ui/Label.h"

using namespace GuildApp;

namespace {

constexpr const char* SCREEN = "Game/Screens/SeasonScreen";
const std::string PICKER = std::string(SCREEN) + "/LeaderboardsPicker/Panel";

// Keeps the ids it is asked to show, in the order of the calls. Scores are ignored and their
// callback is never called.
class RecordingBoards final : public ILeaderboardService {
public:
    std::vector<std::string> shown;
    void SubmitScore(const std::string&, int64_t, SubmitCallback) override {}
    void ShowLeaderboard(const std::string& leaderboardId) override { shown.push_back(leaderboardId); }
};

class SeasonScreenTest : public MetaTest::GuildScreenTest {
protected:
    // "name|points" of the ranking's lines, top first.
    std::vector<std::string> Ranking() {
        std::vector<std::string> out;
        auto& content = H().Get(std::string(SCREEN) + "/List/Content");
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            auto* cell = content.Child(i)->GetComponent<SeasonTeamCell>();
            // Hidden and destroyed cells may still be children of the list, so only those that are
            // active and alive count as lines.
            if (cell && content.Child(i)->ActiveSelf() && !content.Child(i)->IsDestroyed())
                out.push_back(cell->GuildName->GetText() + "|" + cell->GuildPoints->GetText());
        }
        return out;
    }
};

TEST_F(SeasonScreenTest, GuildsRankBySeasonExperienceTiesInSeasonOrder) {
    auto season = Season();
    ASSERT_GE(season->ListTeams.size(), 4u);
    const std::vector<int32_t> xp = {10, 30, 10, 30};
    // Teams 0 to 3 get 10, 30, 10 and 30, the others 0. The ranking is then 1, 3, 0, 2: equal
    // teams keep the season's order, and the rest follow in theirs.
    for (size_t i = 0; i < season->ListTeams.size(); ++i) season->ListTeams[i]->SeasonXp = i < xp.size() ? xp[i] : 0;
    season->ListTeams[2]->Name = "<b>Typed</b> Guild";
    auto name = [&](size_t i) { return season->ListTeams[i]->Name; };

    Open<SeasonScreen>(SeasonScreen::SCREEN_PATH);
    const auto ranking = Ranking();
    // Each team must have one line, including those without experience.
    ASSERT_EQ(ranking.size(), season->ListTeams.size());
    EXPECT_EQ(ranking[0], "1. " + name(1) + "|30");
    EXPECT_EQ(ranking[1], "2. " + name(3) + "|30");
    EXPECT_EQ(ranking[2], "3. " + name(0) + "|10");
    EXPECT_EQ(ranking[3], "4. <b>Typed</b> Guild|10"); // shown as typed
    EXPECT_EQ(ranking[4], "5. " + name(4) + "|0");
    EXPECT_EQ(H().LabelText(std::string(SCREEN) + "/Header/Title"), "Season 1");
    EXPECT_EQ(H().LabelText(std::string(SCREEN) + "/Reward/Text"), "The season's best guild wins 500 gold");
}

TEST_F(SeasonScreenTest, EveryVisitShowsTheSeasonAsItIsNow) {
    auto& screen = Open<SeasonScreen>(SeasonScreen::SCREEN_PATH);
    // The index counts from 0 and the title from 1, so index 2 reads "Season 3".
    Season()->CurrentSeasonIndex = 2;
    // The last team of the list gets the most points, so it can only come first if the ranking is
    // sorted again.
    Season()->ListTeams.back()->SeasonXp = 99;
    // Plays a return to the open screen. The changes above are made after the first drawing and
    // must show without a new screen.
    screen.OnNavigateTo(nullptr, true);
    H().Frame();
    EXPECT_EQ(H().LabelText(std::string(SCREEN) + "/Header/Title"), "Season 3");
    const auto ranking = Ranking();
    ASSERT_EQ(ranking.size(), Season()->ListTeams.size());
    EXPECT_EQ(ranking[0], "1. " + Season()->ListTeams.back()->Name + "|99");
}

TEST_F(SeasonScreenTest, ThePickedLeaderboardIsShown) {
    auto boards = std::make_shared<RecordingBoards>();
    // The service is replaced before the screen opens, and the test keeps its own pointer to read
    // the recorder afterwards.
    SetLeaderboardService(boards);
    Open<SeasonScreen>(SeasonScreen::SCREEN_PATH);
    ASSERT_TRUE(H().Tap(std::string(SCREEN) + "/Leaderboards"));
    H().Advance(0.5);
    EXPECT_EQ(H().LabelText(PICKER + "/Title"), "Leaderboards");
    EXPECT_EQ(H().LabelText(PICKER + "/List/Content/Item0"), "Best guild season");
    EXPECT_EQ(H().LabelText(PICKER + "/List/Content/Item1"), "Best personal season");
    ASSERT_TRUE(H().Tap(PICKER + "/List/Content/Item1"));
    H().Advance(0.5);
    // Item1 is the personal ranking, and one pick must ask for exactly one leaderboard.
    EXPECT_EQ(boards->shown, (std::vector<std::string>{"best_individual_season"}));

    // Closed without a pick: nothing is shown.
    ASSERT_TRUE(H().Tap(std::string(SCREEN) + "/Leaderboards"));
    H().Advance(0.5);
    ASSERT_TRUE(H().Tap(PICKER + "/Close"));
    H().Advance(0.5);
    // The single entry is the one from the first pick, so closing the picker added nothing.
    EXPECT_EQ(boards->shown.size(), 1u);
}

TEST_F(SeasonScreenTest, SeasonAndMoreAreTabsOfTheBottomBar) {
    Open<SeasonScreen>(SeasonScreen::SCREEN_PATH);
    ASSERT_TRUE(H().Tap(std::string(SCREEN) + "/BottomBar/More"));
    H().Advance(0.5);
    EXPECT_NE(dynamic_cast<MoreScreen*>(Manager().CurrentScreen()), nullptr);
    // Find gives null for a path that doesn't exist, so it can show that the season screen has
    // left and isn't just covered.
    EXPECT_EQ(H().Find(SCREEN), nullptr); // the tab replaced it
    ASSERT_TRUE(H().Tap("Game/Screens/MoreScreen/BottomBar/Season"));
    H().Advance(0.5);
    EXPECT_NE(dynamic_cast<SeasonScreen*>(Manager().CurrentScreen()), nullptr);
    // The way back works the same: each tab takes the other's place, and the screens don't pile
    // up.
    EXPECT_EQ(H().Find("Game/Screens/MoreScreen"), nullptr);
}

} // namespace
