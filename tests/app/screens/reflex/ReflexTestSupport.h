#pragma once
// The reflex dialog and the experience sheet on a headless scene: the app installed, a seeded
// generator whose next rolls a test may script, the shipped guild configuration for the sheet's
// experience table, and a screen manager over a container, as the app's scene has.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Install.h"
#include "app/screens/reflex/ZaDialog.h"
#include "app/shell/ScreenManager.h"
#include "guild/config/GuildConfiguration.h"
#include "platform/async/Task.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"

namespace ReflexTest {

inline std::shared_ptr<const Guild::GuildConfiguration> ShippedConfiguration() {
    static const auto configuration = Guild::GuildConfiguration::Load();
    return configuration;
}

class ReflexScreenTest : public ::testing::Test {
protected:
    // The ring of the shipped dialog and its per-piece seconds at Regular difficulty.
    static constexpr int RING = 6;
    static constexpr float REGULAR_SECONDS = 3.5f;
    // D100 rolls that draw each instruction.
    static constexpr int ZA = 10;
    static constexpr int AZ = 60;
    static constexpr int MAGOS = 90;

    Platform::ScopedRandomSeed seed{4242};
    std::unique_ptr<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;
    GuildApp::ScreenManager* manager = nullptr;

    void SetUp() override {
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        configuration = std::make_unique<Guild::ScopedGuildConfiguration>(ShippedConfiguration());
        harness = std::make_unique<Platform::HeadlessHarness>();
        auto& scene = harness->GetScene();
        auto& host = scene.CreateObject("Game");
        auto& container = scene.CreateObject("Screens", &host);
        host.Rect().Stretch();
        container.Rect().Stretch();
        manager = &host.AddComponent<GuildApp::ScreenManager>();
        manager->ScreensContainer.Reset(&container);
    }
    void TearDown() override {
        harness.reset();
        configuration.reset();
        Platform::ResetAllForTests();
    }

    Platform::HeadlessHarness& H() { return *harness; }

    // A fresh game placed over the scene, as the hub places one, and its awaited answer.
    struct Game {
        GuildApp::ZaDialog* dialog = nullptr;
        Platform::Task<bool> answer;
    };
    Game Play(GuildApp::ZaDialog::Difficulty difficulty = GuildApp::ZaDialog::Difficulty::Regular) {
        auto& object = H().Load(GuildApp::ZaDialog::TEMPLATE_PATH);
        Game game;
        game.dialog = object.GetComponent<GuildApp::ZaDialog>();
        game.answer = game.dialog->Show("Tinkering", difficulty, manager);
        H().Frame();
        return game;
    }
    // Taps piece `index` and scripts the roll of the instruction that the tap draws, if any.
    Platform::HarnessResult TapPiece(int index, std::optional<int> nextRoll = std::nullopt) {
        if (nextRoll) Platform::RandomSource::ScriptInts({*nextRoll});
        return H().Tap("ZaDialog/Panel/Ring/Piece" + std::to_string(index));
    }
    bool DialogGone() { return H().Find("ZaDialog") == nullptr; }
};

} // namespace ReflexTest
