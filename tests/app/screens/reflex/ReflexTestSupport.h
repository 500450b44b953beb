#pragma once
// The reflex dialog and the experience sheet on a bare screen manager, without a game: a seeded
// generator whose next rolls a test may script, and the shipped guild configuration for the
// sheet's experience table.
#include <optional>
#include <string>

#include "../ScreenTestSupport.h"

#include "app/screens/reflex/ZaDialog.h"
#include "platform/async/Task.h"

namespace ReflexTest {

class ReflexScreenTest : public ScreenTest::ScreenFixture {
protected:
    // The ring of the shipped dialog and its per-piece seconds at Regular difficulty.
    static constexpr int RING = 6;
    static constexpr float REGULAR_SECONDS = 3.5f;
    // D100 rolls that draw each instruction.
    static constexpr int ZA = 10;
    static constexpr int AZ = 60;
    static constexpr int MAGOS = 90;

    ReflexScreenTest() : ScreenFixture({.seed = 4242, .strings = false, .toasts = false, .firstScreen = ""}) {}

    void SetUp() override {
        ScreenFixture::SetUp();
        BindConfiguration();
        StartScene();
    }

    // A fresh game placed over the scene, as the hub places one, and its awaited answer.
    struct Game {
        GuildApp::ZaDialog* dialog = nullptr;
        Platform::Task<bool> answer;
    };
    Game Play(GuildApp::ZaDialog::Difficulty difficulty = GuildApp::ZaDialog::Difficulty::Regular) {
        auto& object = H().Load(GuildApp::ZaDialog::TEMPLATE_PATH);
        Game game;
        game.dialog = object.GetComponent<GuildApp::ZaDialog>();
        game.answer = game.dialog->Show("Tinkering", difficulty, &Manager());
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
