#pragma once
// The guild screens over the shipped content on a temp save root, a seeded generator and a fake
// clock, with the analytics events recorded. Two ways in:
// - StartApp: the game's own scene, as the program starts it (the form, or the hub of a save);
// - NewGame: a new game, then a scene with a real screen manager over a bare home screen, on
//   which a test loads the screen under test as a tap would (Open).
// Helpers read the screen stack and the toasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/AbstractScreen.h"
#include "app/shell/ScreenManager.h"
#include "app/strings/TranslationService.h"
#include "app/toasts/Toast.h"
#include "app/toasts/ToastService.h"
#include "common/RecordingAnalyticsSender.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/appseams/AnalyticsSenderFactory.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

namespace ScreenTest {

// Read once per test binary: the shipped assets do not change while the tests run.
struct ShippedAssets {
    std::shared_ptr<const Guild::GuildConfiguration> configuration = Guild::GuildConfiguration::Load();
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> text = VexoEngine20::ProceduralTextMetadata::Load();
    std::shared_ptr<const VexoEngine20::MornelMetadata> mornel = VexoEngine20::MornelMetadata::Load();

    static const ShippedAssets& Get() {
        static const ShippedAssets assets;
        return assets;
    }
};

// The bottom of the stack under NewGame: reads nothing.
class HomeScreen : public GuildApp::AbstractScreen {
public:
    int returns = 0;
    void OnNavigateTo(const GuildApp::NavigationArgs&, bool fromBack) override { returns += fromBack ? 1 : 0; }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HOME"; }
};

// Stands in for a screen that is not under test: keeps what it was opened with.
class RecordingScreen : public GuildApp::AbstractScreen {
public:
    GuildApp::NavigationArgs lastArgs;
    int arrivals = 0;
    void OnNavigateTo(const GuildApp::NavigationArgs& args, bool fromBack) override {
        if (fromBack) return;
        ++arrivals;
        lastArgs = args;
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_RECORDING"; }
};

class ScreenFixture : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC
    static constexpr const char GAME_SCENE[] = "Prefabs/Scenes/GameScene";

    VexoEngine20::ScopedSaveRoot saveRoot{"app-screens"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    std::shared_ptr<VexoTest::RecordingAnalyticsSender> analytics = std::make_shared<VexoTest::RecordingAnalyticsSender>();
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;

    void SetUp() override { Platform::ResetAllForTests(); }
    void TearDown() override {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        Guild::AnalyticsSenderFactory::Set(nullptr);
    }

    // The configuration the game runs on: the shipped one, unless a fixture authors its own.
    virtual std::shared_ptr<const Guild::GuildConfiguration> Configuration() { return ShippedAssets::Get().configuration; }

    // The engine started on its own, for NewGame's scene.
    Guild::GuildEngine& StartEngine() {
        auto& engine = BindEngine();
        engine.Awake();
        return engine;
    }

    // The game's scene, as the program starts it: the first screen loads while it wakes.
    Platform::HeadlessHarness& StartApp() {
        harness.reset();
        BindEngine();
        gameScene = true;
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load(GAME_SCENE);
        return *harness;
    }

    // A new game, then the scene with the home screen.
    void NewGame(const std::string& characterName = "Aldwyn") {
        StartEngine().CreateCharacter(characterName, "Robin", "Lantern Keepers", 5, 1);
        StartScene();
    }

    // As after a restart of the app: the scene and every engine go, the save stays, and the scene
    // the test started comes back.
    void Restart() {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        if (gameScene) {
            StartApp();
        } else {
            StartEngine();
            StartScene();
        }
    }

    // The scene with the string tables, the toasts and a screen manager over the home screen.
    void StartScene() {
        Platform::ComponentRegistry::Instance().Register<HomeScreen>("ScreenTestHome");
        Platform::Templates::Provide(std::string(GuildApp::ScreenManager::SCREENS_FOLDER) + "TestHomeScreen",
                                     Platform::Templates::Compile("<Object name=\"Home\" anchorMin=\"0,0\" anchorMax=\"1,1\" "
                                                                  "size=\"0,0\"><CanvasGroup/><ScreenTestHome/></Object>",
                                                                  "home"));
        Platform::Templates::Provide(
            "Tests/Game", Platform::Templates::Compile(
                              "<Object name=\"Game\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                              "<Object name=\"Strings\"><TranslationService/></Object>"
                              "<Object name=\"Screens\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                              "<ScreenManager ScreensContainer=\"Screens\" CurrentScreenName=\"TestHome\"/></Object>"
                              "<Object name=\"Toasts\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\"><ToastService/></Object>"
                              "</Object>",
                              "game"));
        gameScene = false;
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load("Tests/Game");
    }

    // A recording screen at a screen path ("Lineup/CharacterDetails").
    static void ProvideRecordingScreen(const std::string& path) {
        Platform::ComponentRegistry::Instance().Register<RecordingScreen>("ScreenTestRecording");
        Platform::Templates::Provide(std::string(GuildApp::ScreenManager::SCREENS_FOLDER) +
                                         GuildApp::ScreenManager::WithSuffix(path),
                                     Platform::Templates::Compile("<Object name=\"Recording\" anchorMin=\"0,0\" anchorMax=\"1,1\" "
                                                                  "size=\"0,0\"><CanvasGroup/><ScreenTestRecording/></Object>",
                                                                  path));
    }

    Platform::HeadlessHarness& H() { return *harness; }
    // The object holding the screen stack: "GameScene/Screens" in the game's scene, "Game/Screens" in NewGame's.
    Platform::SceneObject& Stack() { return H().Get(gameScene ? "GameScene/Screens" : "Game/Screens"); }
    GuildApp::ScreenManager& Manager() { return *Stack().GetComponent<GuildApp::ScreenManager>(); }
    size_t StackSize() { return Stack().ChildCount(); }
    // The stack's screen objects, bottom first, "-" after an inactive one.
    std::string StackText() {
        std::string out;
        for (size_t i = 0; i < Stack().ChildCount(); ++i) {
            auto* o = Stack().Child(i);
            out += (out.empty() ? "" : " ") + o->Name() + (o->ActiveSelf() ? "" : "-");
        }
        return out;
    }
    // The screen on top of the stack, when it is a T.
    template <class T = GuildApp::AbstractScreen>
    T* Top() {
        const size_t n = Stack().ChildCount();
        return n ? Stack().Child(n - 1)->GetComponent<T>() : nullptr;
    }
    // The first T anywhere in the stack, shown or not.
    template <class T>
    T* Screen() {
        return Stack().GetComponentInChildren<T>(true);
    }

    // Loads a screen above the current one as a tap would, then lets a frame run.
    template <class T>
    T& Open(const std::string& path, GuildApp::NavigationArgs args = nullptr) {
        auto& screen = Manager().LoadScreen(path, std::move(args), true);
        H().Frame();
        T* typed = dynamic_cast<T*>(&screen);
        if (!typed) throw std::logic_error(path + " holds another kind of screen");
        return *typed;
    }
    // The screen's object path from the scene root, for taps.
    static std::string PathOf(const Platform::SceneObject& o) { return o.Path(); }

    // Founds a guild through the form of the game's scene, as the player does.
    void CreateGuild(const std::string& character = "Aldwyn", const std::string& human = "Robin",
                     const std::string& guild = "Lantern Keepers") {
        const std::string form = "GameScene/Screens/CreateCharacterScreen/";
        ASSERT_TRUE(H().Type(form + "Form/CharacterName/Field", character));
        ASSERT_TRUE(H().Type(form + "Form/HumanName/Field", human));
        ASSERT_TRUE(H().Type(form + "Form/GuildName/Field", guild));
        ASSERT_TRUE(H().Tap(form + "Validate"));
    }

    static Guild::GuildEngine& Engine() { return Guild::GuildEngine::Instance(); }
    static std::shared_ptr<Guild::GuildSeason> Season() { return Engine().GetSeason(); }
    static std::shared_ptr<Guild::KnightPlayerProfile> Profile() { return Engine().GetPlayerProfile(); }
    static std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
        auto season = Season();
        auto profile = Profile();
        return season && profile ? season->GetTeamById<Guild::GuildTeam>(profile->CoachTeamId) : nullptr;
    }

    // Toasts asked for so far and not yet gone (one on screen, the others waiting).
    size_t ToastCount() {
        auto& service = GuildApp::ToastService::Instance(H().GetScene());
        return (service.IsDisplayingSomething() ? 1u : 0u) + service.QueuedCount();
    }
    // The text of the toast on screen, none when no toast shows.
    std::optional<std::string> ShownToast() {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        if (!toast) return std::nullopt;
        return toast->Label ? toast->Label->GetText() : std::string();
    }
    // What a toast of this key shows (the string table's text).
    static std::string TextOf(const std::string& key) {
        const auto* strings = GuildApp::TranslationService::Instance();
        return strings ? strings->GetString(key) : std::string();
    }
    void ExpectOneToast(const std::string& key) {
        EXPECT_EQ(ToastCount(), 1u) << key;
        EXPECT_EQ(ShownToast().value_or(""), TextOf(key)) << key;
    }

private:
    // The configuration and the text assets bound, and the analytics recorded, before the engine wakes.
    Guild::GuildEngine& BindEngine() {
        configuration.reset();
        configuration.emplace(Configuration());
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        auto sender = analytics;
        Guild::AnalyticsSenderFactory::Set([sender] { return sender; });
        return engine;
    }

    bool gameScene = false;
};

} // namespace ScreenTest
