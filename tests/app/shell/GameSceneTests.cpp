#include "ShellTestSupport.h"

#include <fstream>
#include <sstream>

#include "app/strings/TranslationService.h"
#include "app/system/AnalyticsSender.h"
#include "app/system/AppInfo.h"
#include "app/system/LocalAnalyticsEventService.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "guild/engine/GuildEngine.h"

using namespace ShellTest;

namespace {

// What the first screen finds when it arrives, the moment the screen manager wakes.
struct Seen {
    bool engineAwake = false;
    bool tables = false;
    bool appSender = false;
    bool saver = false;
};
// Global because the scene creates the screen itself and the test has no earlier hold on it; SetUp
// resets it for each test.
Seen seen;

class FirstScreen : public GuildApp::AbstractScreen {
public:
    void OnNavigateTo(const GuildApp::NavigationArgs&, bool) override {
        seen.engineAwake = Guild::GuildEngine::Instance().IsAwake();
        // The instance is checked first, so that without tables the text is not looked up and the
        // flag stays false.
        seen.tables = GuildApp::TranslationService::Instance() && !GetString("create_name_error_length").empty();
        auto& container = VexoEngine20::DataContainer::Instance();
        seen.appSender = std::dynamic_pointer_cast<GuildApp::AnalyticsSender>(container.AnalyticsSender) != nullptr;
        seen.saver = container.DataSaver != nullptr;
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_FIRST"; }
};

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetAllForTests();
        seen = {};
        // The markup below names the component by this string, so it is registered before the
        // template is compiled.
        Platform::ComponentRegistry::Instance().Register<FirstScreen>("FirstScreenForTests");
        // Stands in for the game's first screen, whatever the shipped one shows.
        Platform::Templates::Provide("Prefabs/UI/Screens/CreateCharacterScreen",
                                     Platform::Templates::Compile("<Object name='First'><CanvasGroup/><FirstScreenForTests/></Object>", "first"));
    }
    void TearDown() override {
        Platform::Templates::ClearCache();
        Platform::ResetAllForTests();
    }
    // Declared before the harness, so it is destroyed after it and the save root outlives the
    // scene.
    VexoEngine20::ScopedSaveRoot saveRoot{"app-scene"};
    Platform::HeadlessHarness h;
};

TEST_F(GameSceneTest, TheEngineAndTheTablesWakeBeforeTheFirstScreenArrives) {
    h.Load("Prefabs/Scenes/GameScene");
    EXPECT_TRUE(seen.engineAwake);
    EXPECT_TRUE(seen.tables);
    EXPECT_TRUE(seen.appSender);
    EXPECT_TRUE(seen.saver);
    auto* screens = h.Get("GameScene/Screens").GetComponent<GuildApp::ScreenManager>();
    ASSERT_TRUE(screens->CurrentScreen());
    // The name comes from the template's path, not from the object, which is called "First" here.
    EXPECT_EQ(screens->CurrentScreenName, "CreateCharacterScreen");

    // The screen's analytics event reached the app's local event file.
    std::ifstream in(GuildApp::AppInfo::DataFolder() / GuildApp::LocalAnalyticsEventService::FILE_NAME);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("SCREEN_FIRST"), std::string::npos) << text.str();
}

} // namespace
