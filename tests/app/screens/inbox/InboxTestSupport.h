#pragma once
// A new guild game of the shipped content on a temporary save root, a seeded generator and a fake
// clock, with a headless scene holding a screen manager as the app's scene does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Install.h"
#include "app/shell/ScreenManager.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/engine/GuildServices.h"
#include "guild/text/GuildPostmanEngine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"

namespace InboxTest {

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

class GuildScreenTest : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC

    VexoEngine20::ScopedSaveRoot saveRoot{"app-inbox"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;
    GuildApp::ScreenManager* manager = nullptr;

    void SetUp() override {
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine();
        Guild::GuildEngine::Instance().CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 5, 1);
        MakeScene();
    }
    void TearDown() override {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
    }

    void StartEngine() {
        configuration.reset();
        configuration.emplace(ShippedAssets::Get().configuration);
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        engine.Awake();
    }
    void MakeScene() {
        harness = std::make_unique<Platform::HeadlessHarness>();
        auto& scene = harness->GetScene();
        auto& host = scene.CreateObject("Game");
        auto& container = scene.CreateObject("Screens", &host);
        host.Rect().Stretch();
        container.Rect().Stretch();
        manager = &host.AddComponent<GuildApp::ScreenManager>();
        manager->ScreensContainer.Reset(&container);
    }
    // As after a restart of the app on the same save folder: every engine and the scene anew.
    void Restart() {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine();
        MakeScene();
    }

    static std::shared_ptr<Guild::GuildPostmanEngine> Postman() { return Guild::GuildServices::Postman(); }
    Platform::HeadlessHarness& H() { return *harness; }
};

} // namespace InboxTest
