/*
 * Checks the version text and the buttons of the screen with the links. Launching is replaced by a
 * recorder, so a tap leaves its command line in launches and no outside program starts. Links to
 * the outside must appear there, while the help button must open a screen of the game and leave
 * launches empty.
 */
#include "MetaTestSupport.h"

#include <string>
#include <vector>

#include "app/screens/meta/HelpScreen.h"
#include "app/screens/meta/MoreScreen.h"
#include "app/system/AppInfo.h"
#include "app/system/AppSettings.h"
#include "app/system/OsTaskHelper.h"

using namespace GuildApp;

namespace {

constexpr const char* SCREEN = "Game/Screens/MoreScreen";
using Argv = std::vector<std::string>;

class MoreScreenTest : public MetaTest::GuildScreenTest {
protected:
    std::vector<Argv> launches;

    void SetUp() override {
        GuildScreenTest::SetUp();
        // The base set-up runs first, then the launcher is swapped before a test can tap. It
        // returns true, so the caller sees a successful launch.
        OsTaskHelper::SetLauncherForTests([this](const Argv& argv, std::string&) {
            launches.push_back(argv);
            return true;
        });
    }
};

TEST_F(MoreScreenTest, ShowsTheVersionAndOpensEachLinkThroughTheLinkOpener) {
    Open<MoreScreen>(MoreScreen::SCREEN_PATH);
    EXPECT_EQ(H().LabelText(std::string(SCREEN) + "/About/Version"), "V" + AppInfo::Version());

    const std::string links = std::string(SCREEN) + "/Links/";
    ASSERT_TRUE(H().Tap(links + "Review"));
    ASSERT_TRUE(H().Tap(links + "BugReport"));
    ASSERT_TRUE(H().Tap(links + "Discord"));
    const auto settings = AppSettings::Current();
    // The whole list is compared, so a missing, repeated or reordered launch fails too.
    EXPECT_EQ(launches, (std::vector<Argv>{{"xdg-open", "market://details?id=com.varnok.guild"},
                                           {"xdg-open", "mailto:" + settings->SupportAddress + "?subject=ZMR"},
                                           {"xdg-open", settings->DiscordLink}}));
}

TEST_F(MoreScreenTest, TheHelpButtonOpensTheHelp) {
    Open<MoreScreen>(MoreScreen::SCREEN_PATH);
    ASSERT_TRUE(H().Tap(std::string(SCREEN) + "/Links/Help"));
    H().Advance(0.5);
    EXPECT_NE(dynamic_cast<HelpScreen*>(Manager().CurrentScreen()), nullptr);
    // The help is a screen of the game, so nothing may go through the launcher.
    EXPECT_TRUE(launches.empty());
}

} // namespace
