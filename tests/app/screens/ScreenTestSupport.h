#pragma once
// The guild screens on the real screen manager over a new game of the shipped content: a temp
// save root, a seeded generator, a fake clock. The stack starts with a bare home screen, the
// screen under test is loaded above it as the game would.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/shell/AbstractScreen.h"
#include "app/shell/ScreenManager.h"
#include "app/strings/TranslationService.h"
#include "app/toasts/Toast.h"
#include "app/toasts/ToastService.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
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

// Read once per test binary.
struct ShippedAssets {
    std::shared_ptr<const Guild::GuildConfiguration> configuration = Guild::GuildConfiguration::Load();
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> text = VexoEngine20::ProceduralTextMetadata::Load();
    std::shared_ptr<const VexoEngine20::MornelMetadata> mornel = VexoEngine20::MornelMetadata::Load();

    static const ShippedAssets& Get() {
        static const ShippedAssets assets;
        return assets;
    }
};

// The bottom of the stack: reads nothing.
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

    VexoEngine20::ScopedSaveRoot saveRoot{"guild-screens"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;

    void SetUp() override { Platform::ResetAllForTests(); }
    void TearDown() override {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
    }

    Guild::GuildEngine& StartEngine() {
        configuration.reset();
        configuration.emplace(ShippedAssets::Get().configuration);
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        engine.Awake();
        return engine;
    }

    // A new game, then the scene with the home screen.
    void NewGame() {
        StartEngine().CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 5, 1);
        StartScene();
    }

    // As after a restart of the app: the scene and every engine go, the save stays.
    void Restart() {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        StartEngine();
        StartScene();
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
    // The screen on top of the stack.
    GuildApp::AbstractScreen* Top() {
        auto* top = Stack().Child(StackSize() - 1);
        return top ? top->GetComponent<GuildApp::AbstractScreen>() : nullptr;
    }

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
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load("Tests/Game");
    }

    Platform::HeadlessHarness& H() { return *harness; }
    GuildApp::ScreenManager& Screens() { return *H().Get("Game/Screens").GetComponent<GuildApp::ScreenManager>(); }
    Platform::SceneObject& Stack() { return H().Get("Game/Screens"); }
    size_t StackSize() { return Stack().ChildCount(); }

    // Loads a screen above the current one as a tap would, then lets a frame run.
    template <class T>
    T& Open(const std::string& path, GuildApp::NavigationArgs args = nullptr) {
        auto& screen = Screens().LoadScreen(path, std::move(args), true);
        H().Frame();
        T* typed = dynamic_cast<T*>(&screen);
        if (!typed) throw std::logic_error(path + " holds another kind of screen");
        return *typed;
    }
    // The screen's object path from the scene root, for taps.
    static std::string PathOf(const Platform::SceneObject& o) { return o.Path(); }

    std::shared_ptr<Guild::GuildSeason> Season() { return Guild::GuildEngine::Instance().GetSeason(); }
    std::shared_ptr<Guild::KnightPlayerProfile> Profile() { return Guild::GuildEngine::Instance().GetPlayerProfile(); }
    std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
        return Season()->GetTeamById<Guild::GuildTeam>(Profile()->CoachTeamId);
    }

    // Toasts asked for so far and not yet gone (one on screen, the others waiting).
    size_t ToastCount() {
        auto& service = GuildApp::ToastService::Instance(H().GetScene());
        return (service.IsDisplayingSomething() ? 1u : 0u) + service.QueuedCount();
    }
    std::string ShownToast() {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        return toast && toast->Label ? toast->Label->GetText() : std::string();
    }
    // What a toast of this key shows (the string table's text).
    static std::string TextOf(const std::string& key) {
        const auto* strings = GuildApp::TranslationService::Instance();
        return strings ? strings->GetString(key) : std::string();
    }
    void ExpectOneToast(const std::string& key) {
        EXPECT_EQ(ToastCount(), 1u) << key;
        EXPECT_EQ(ShownToast(), TextOf(key)) << key;
    }
};

} // namespace ScreenTest
