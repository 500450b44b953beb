/*
 * Checks which help pages are listed, how a page opens and what a first visit does to the starter
 * challenge. A page opens either from its cell in the list or from the id in HelpArgs, and both
 * ways show the same details panel. The tests leave one help screen before opening the next,
 * because they find the screen by a fixed path. The challenge test works on the shared challenges
 * engine and sets its state directly.
 */
#include "MetaTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/screens/meta/HelpCell.h"
#include "app/screens/meta/HelpScreen.h"
#include "app/screens/meta/MoreScreen.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "guild/config/FeatureType.h"
#include "platform/ui/Label.h"

using namespace GuildApp;
using VexoEngine20::Challenge;
using VexoEngine20::ChallengesEngine;
using VexoEngine20::ChallengeState;

namespace {

constexpr const char* SCREEN = "Game/Screens/HelpScreen";
const std::string DETAILS = std::string(SCREEN) + "/Details";

class HelpScreenTest : public MetaTest::GuildScreenTest {
protected:
    // Reads the titles in the order shown. Children that aren't help cells or are already
    // destroyed are passed over.
    std::vector<std::string> Titles() {
        std::vector<std::string> out;
        auto& content = H().Get(std::string(SCREEN) + "/List/Content");
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (auto* cell = content.Child(i)->GetComponent<HelpCell>(); cell && !content.Child(i)->IsDestroyed())
                out.push_back(cell->Title->GetText());
        return out;
    }
    bool DetailsShown() { return H().Get(DETAILS).ActiveSelf(); }
    std::string DetailsTitle() { return H().LabelText(DETAILS + "/Header/Title"); }
};

TEST_F(HelpScreenTest, PagesOfLockedFeaturesStayOutOfTheListButOpenByReference) {
    // The test depends on Skills being locked in a new game. If it were open, the page would
    // rightly be in the list.
    ASSERT_FALSE(Guild::GuildEngine::Instance().IsFeatureEnabled(Guild::FeatureType::Skills));
    Open<HelpScreen>(HelpScreen::SCREEN_PATH);
    const auto titles = Titles();
    EXPECT_EQ(titles.front(), "Your guild");
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Triumphs"), titles.end()); // never locked
    EXPECT_EQ(std::find(titles.begin(), titles.end(), "Skills"), titles.end());
    EXPECT_FALSE(DetailsShown());

    // A help button elsewhere opens the locked page all the same.
    Manager().GoBack(false, nullptr);
    H().Frame();
    Open<HelpScreen>(HelpScreen::SCREEN_PATH, std::make_shared<HelpArgs>("help_skills"));
    EXPECT_TRUE(DetailsShown());
    EXPECT_EQ(DetailsTitle(), "Skills");
    // Opening a locked page by its id doesn't add it to the list.
    EXPECT_EQ(Titles(), titles);
}

TEST_F(HelpScreenTest, AHelpButtonOpensItsPageAndTheListOpensTheOthers) {
    auto& more = Open<MoreScreen>(MoreScreen::SCREEN_PATH);
    more.NavigateToHelpPage("help_combat");
    H().Advance(0.5);
    // The tap on a help button leads to another screen, so the current screen is checked before
    // its details are read.
    ASSERT_NE(dynamic_cast<HelpScreen*>(Manager().CurrentScreen()), nullptr);
    EXPECT_TRUE(DetailsShown());
    EXPECT_EQ(DetailsTitle(), "Combat and dice");
    EXPECT_NE(H().LabelText(DETAILS + "/Body/Content/Text").find("initiative order"), std::string::npos);

    ASSERT_TRUE(H().Tap(DETAILS + "/Header/Close"));
    H().Advance(0.5);
    EXPECT_FALSE(DetailsShown());
    ASSERT_TRUE(H().Tap(std::string(SCREEN) + "/List/Content/HelpCell1"));
    EXPECT_TRUE(DetailsShown());
    // Cells are numbered from 0 like the titles, so HelpCell1 belongs to the second title.
    EXPECT_EQ(DetailsTitle(), Titles().at(1));

    // An unknown page opens nothing.
    Manager().GoBack(false, nullptr);
    H().Frame();
    // An id without a page still opens the help screen, but only with its list.
    Open<HelpScreen>(HelpScreen::SCREEN_PATH, std::make_shared<HelpArgs>("help_nowhere"));
    EXPECT_FALSE(DetailsShown());
}

TEST_F(HelpScreenTest, TheFirstVisitAccomplishesTheStarterChallenge) {
    // The guild game has no starter chain: nothing to change, nothing saved.
    auto& engine = ChallengesEngine::GetInstance();
    Open<HelpScreen>(HelpScreen::SCREEN_PATH);
    EXPECT_TRUE(engine.ListChallenges.empty());
    // Saving runs on a worker. Without this wait the file could be missing merely because it
    // hadn't been written yet, and the check would prove nothing.
    VexoEngine20::SaveWorker::WaitIdle();
    EXPECT_FALSE(std::filesystem::exists(saveRoot.KeyFile(ChallengesEngine::PREFS_CHALLENGES)));

    // With one open, the first visit marks it; coming back from a screen above does not.
    Manager().GoBack(false, nullptr);
    H().Frame();
    auto starter = std::make_shared<Challenge>();
    starter->StarterId = HelpScreen::HELP_STARTER_CHALLENGE;
    // The end lies 86400000 ms, one day, after the test's start time, so the challenge is still
    // running when the screen opens.
    starter->EndChallengeTs = static_cast<double>(START_MS + 86400000);
    engine.ListChallenges.push_back(starter);
    auto& help = Open<HelpScreen>(HelpScreen::SCREEN_PATH);
    EXPECT_EQ(starter->State, ChallengeState::WAITING);

    // The state is put back so that a second marking would show. If coming back counted as a
    // visit, it would be WAITING again at the end.
    starter->State = ChallengeState::IN_PROGRESS;
    help.NavigateToScreen(MoreScreen::SCREEN_PATH);
    H().Advance(0.5);
    Manager().CurrentScreen()->Finish(true);
    H().Advance(0.5);
    // This must be the same help screen, uncovered again, or the return would be a first visit of
    // a new one.
    EXPECT_EQ(Manager().CurrentScreen(), &help);
    EXPECT_EQ(starter->State, ChallengeState::IN_PROGRESS);
}

} // namespace
