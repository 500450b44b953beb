#pragma once
// Popups in a headless app: the app's components installed, and for the pickers that read the
// guild, a new game of the shipped configuration on a temp save root, a seeded random source
// and a fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Install.h"
#include "app/shell/AbstractPlayerScreen.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/season/GuildSeason.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"

namespace PopupTest {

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

// The screen a popup lies in: it reads the player from the guild save when navigated to.
class PlayerScreen : public GuildApp::AbstractPlayerScreen {
public:
    std::string GetScreenNameForAnalytics() const override { return "popup_test"; }
};

class PopupFixture : public ::testing::Test {
protected:
    VexoEngine20::ScopedSaveRoot saveRoot{"app-popups"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{1767225600000}; // 2026-01-01 UTC
    Platform::ScopedClock scopedClock{clock};
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    Platform::HeadlessHarness h;

    // Engines start clean before the members of a test build their game.
    PopupFixture() {
        GuildApp::InstallApp();
        Platform::ResetAllForTests();
    }
    void TearDown() override {
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
    }

    // A popup template instantiated under `parent` (the scene root when null), then one frame.
    template <class T>
    T& Load(std::string_view path, Platform::SceneObject* parent = nullptr) {
        Platform::SceneObject& o = h.Load(path, parent);
        T* popup = o.GetComponent<T>();
        if (!popup) throw std::logic_error("no popup component at the root of " + std::string(path));
        return *popup;
    }

    // The player's new guild in the shipped content; the season starts on day 0, week day 0.
    Guild::GuildSeason& NewGame() {
        configuration.emplace(ShippedAssets::Get().configuration);
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        engine.Awake();
        engine.CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 5, 1);
        return *engine.GetSeason();
    }

    // Taps a widget, failing the test with the reason when a player could not.
    void Tap(std::string_view path) {
        Platform::HarnessResult r = h.Tap(path);
        EXPECT_TRUE(r) << r.reason;
    }
};

} // namespace PopupTest
