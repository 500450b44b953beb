#pragma once
// The battle pass screen on the real screen manager over a new game of the shipped content: a temp
// save root, a seeded generator, a fake clock, the analytics events kept. A bare home screen lies
// at the bottom of the stack.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Install.h"
#include "app/shell/AbstractScreen.h"
#include "app/shell/ScreenManager.h"
#include "app/toasts/ToastService.h"
#include "common/RecordingAnalyticsSender.h"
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

namespace BattlePassTest {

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

// The bottom of the stack.
class PlainScreen : public GuildApp::AbstractScreen {
public:
    void OnNavigateTo(const GuildApp::NavigationArgs&, bool) override {}
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PLAIN"; }
};

class Fixture : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC

    VexoEngine20::ScopedSaveRoot saveRoot{"app-battlepass"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;
    std::shared_ptr<VexoTest::RecordingAnalyticsSender> analytics;

    void SetUp() override {
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine().CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 5, 1);
        StartScene();
    }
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
        analytics = std::make_shared<VexoTest::RecordingAnalyticsSender>();
        VexoEngine20::DataContainer::Instance().AnalyticsSender = analytics;
        return engine;
    }
    // As after a restart of the app: the scene and every engine go, the save stays.
    void Restart() {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine();
        StartScene();
    }
    void StartScene() {
        Platform::ComponentRegistry::Instance().Register<PlainScreen>("BattlePassTestPlain");
        for (const char* path : {"TestHomeScreen", "TestAboveScreen"})
            Platform::Templates::Provide(std::string(GuildApp::ScreenManager::SCREENS_FOLDER) + path,
                                         Platform::Templates::Compile("<Object name=\"Plain\" anchorMin=\"0,0\" anchorMax=\"1,1\" "
                                                                      "size=\"0,0\"><CanvasGroup/><BattlePassTestPlain/></Object>",
                                                                      path));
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
    size_t StackSize() { return H().Get("Game/Screens").ChildCount(); }
    template <class T>
    T& Open(const std::string& path) {
        auto& screen = Screens().LoadScreen(path, nullptr, true);
        H().Frame();
        T* typed = dynamic_cast<T*>(&screen);
        if (!typed) throw std::logic_error(path + " holds another kind of screen");
        return *typed;
    }

    static std::shared_ptr<Guild::GuildSeason> Season() { return Guild::GuildEngine::Instance().GetSeason(); }
    static std::shared_ptr<Guild::KnightPlayerProfile> Profile() { return Guild::GuildEngine::Instance().GetPlayerProfile(); }
    static std::shared_ptr<Guild::GuildTeam> PlayerGuild() { return Season()->GetTeamById<Guild::GuildTeam>(Profile()->CoachTeamId); }
    size_t ToastCount() {
        auto& service = GuildApp::ToastService::Instance(H().GetScene());
        return (service.IsDisplayingSomething() ? 1u : 0u) + service.QueuedCount();
    }
};

} // namespace BattlePassTest
