/*
 * Runs a reflex game on a ring of pieces: each instruction moves indexToTap, and the player must
 * tap that piece before the timer runs out. Show resets the round and returns a task; OnPieceClick
 * and Update then decide it through Answer, which completes the task and closes the dialog. Hide
 * destroys the dialog's object, so a dialog serves one game. A small effect spawned on each tapped
 * piece grows, fades and destroys itself.
 */
#include "app/screens/reflex/ZaDialog.h"

#include <memory>

#include "app/shell/NavigationArgs.h"
#include "app/shell/ScreenManager.h"
#include "app/shell/AbstractPlayerScreen.h"
#include "app/ui/AnimatedText.h"
#include "app/ui/AnimationUtils.h"
#include "app/ui/ScaleProgressBar.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/RandomExtension.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void ZaDialog::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Field("DialogTitle", &ZaDialog::DialogTitle);
    f.Field("ZaPieces", &ZaDialog::ZaPieces);
    f.Field("ZaPiecesIcon", &ZaDialog::ZaPiecesIcon);
    f.Field("CurrentInstructionLabel", &ZaDialog::CurrentInstructionLabel);
    f.Field("TimerProgressBar", &ZaDialog::TimerProgressBar);
    f.Field("HitEffect", &ZaDialog::HitEffect);
    f.Field("DifficultyTimers", &ZaDialog::DifficultyTimers);
    f.Handler("OnPieceClick", &ZaDialog::OnPieceClick);
    f.Handler("OnHelpClick", &ZaDialog::OnHelpClick);
}

int ZaDialog::PiecesToHit(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy: return 3;
    case Difficulty::Regular: return 5;
    case Difficulty::Hard: return 10;
    }
    return 5;
}

Platform::Task<bool> ZaDialog::Show(const std::string& title, Difficulty difficulty, ScreenManager* manager) {
    // A difficulty the game does not know plays as the hub's.
    const int d = static_cast<int>(difficulty);
    if (d < 0 || d > 2) difficulty = Difficulty::Regular;

    GamePopup::Show();
    screenManager.Reset(manager);
    successTask = Platform::CompletionSource<bool>();
    if (auto* label = DialogTitle.Get()) label->SetText(title);
    indexToTap = 0;
    isIncrementing = true;
    // The clock stands still until piece 0 is tapped, because Update returns early while this is
    // false.
    hasStarted = false;
    remainingPiecesForSuccess = PiecesToHit(difficulty);
    const size_t timer = static_cast<size_t>(difficulty);
    // The difficulty's number is the index into the template's list, so the order there matters; a
    // list too short falls back to the default time.
    difficultyTime = timer < DifficultyTimers.size() ? DifficultyTimers[timer] : DEFAULT_DIFFICULTY_TIME;
    remainingTime = difficultyTime;
    if (auto* bar = TimerProgressBar.Get()) bar->UpdateBar(remainingTime, 0, difficultyTime, false);
    return successTask.GetTask();
}

void ZaDialog::OnPieceClick(int index) {
    if (remainingTime < 0 || HasAnswered()) return;
    SpawnHitEffect(index);
    if (!hasStarted) {
        // The opening tap must be piece 0, where indexToTap starts. Other pieces are ignored here
        // rather than lost on, and this tap does not count: Easy takes four taps, piece 0 and then
        // three instructed ones.
        if (index != 0) return;
        hasStarted = true;
        GenerateNextPiece();
        return;
    }
    if (index != indexToTap) {
        Answer(false);
        return;
    }
    --remainingPiecesForSuccess;
    // Every right tap gives the full time back, so the limit is per piece and not for the whole
    // game.
    remainingTime = difficultyTime;
    if (remainingPiecesForSuccess > 0)
        GenerateNextPiece();
    else
        Answer(true);
}

void ZaDialog::Update() {
    if (!hasStarted || HasAnswered()) return;
    GetScene().RequestFrame(); // the timer bar runs down with no input
    remainingTime -= GetScene().Time().deltaTime;
    if (auto* bar = TimerProgressBar.Get()) bar->UpdateBar(remainingTime, 0, difficultyTime, false);
    if (remainingTime < 0) Answer(false);
}

// Each constant is the roll at which the next case begins, so rolls below AZ_ROLL give the
// one-step move and those from there up to MAGOS_ROLL the two-step one. The rest turn the
// direction round before moving one step, and the new direction holds for later instructions too.
void ZaDialog::GenerateNextPiece() {
    const int roll = VexoEngine20::RandomExtension::RollD100();
    if (roll < AZ_ROLL) {
        ShowInstruction(ZA_INSTRUCTION);
        ExecuteZa();
    } else if (roll < MAGOS_ROLL) {
        ShowInstruction(AZ_INSTRUCTION);
        ExecuteAz();
    } else {
        ShowInstruction(MAGOS_INSTRUCTION);
        isIncrementing = !isIncrementing;
        ExecuteZa();
    }
}

void ZaDialog::ExecuteZa() {
    const int n = RingSize();
    if (n == 0) return;
    indexToTap += Step();
    if (indexToTap >= n) indexToTap = 0;
    if (indexToTap < 0) indexToTap = n - 1;
}

void ZaDialog::ExecuteAz() {
    const int n = RingSize();
    if (n == 0) return;
    // Two steps can pass the end by more than one, so the index wraps by remainder. C++ keeps the
    // sign of a negative remainder, hence the added n: in a ring of 5, from 0 with a step of -1,
    // -2 becomes 3; from 4 with a step of 1, 6 becomes 1.
    indexToTap = ((indexToTap + 2 * Step()) % n + n) % n;
}

void ZaDialog::ShowInstruction(const std::string& text) {
    if (auto* typer = CurrentInstructionLabel.Get()) typer->AnimateText(0, text);
}

void ZaDialog::SpawnHitEffect(int index) {
    auto* effect = HitEffect.Get();
    if (!effect || index < 0 || index >= RingSize()) return;
    if (auto* piece = ZaPieces[static_cast<size_t>(index)].Get()) InstantiateWidget(*effect, *piece, true);
}

void ZaDialog::SetPiecesIcon(const std::string& icon) {
    // Art not drawn yet keeps each piece's own picture.
    for (auto& image : ZaPiecesIcon)
        if (auto* i = image.Get()) i->SetSprite(SpritePaths::FromConfigurationOr(icon, i->sprite.path));
}

void ZaDialog::OnHelpClick() {
    if (auto* manager = screenManager.Get())
        manager->LoadScreen(AbstractPlayerScreen::HELP_SCREEN, std::make_shared<HelpArgs>(HELP_PAGE), true);
}

void ZaDialog::Answer(bool won) {
    // The answer is set before Hide, which sets false itself for a dialog closed early; a win
    // relies on the first result being the one kept. Hide runs only if SetResult accepts the
    // answer.
    if (successTask.SetResult(won)) Hide();
}

void ZaDialog::Hide() {
    GamePopup::Hide();
    // Nobody waits for a game that was closed without an answer.
    successTask.SetResult(false);
    Object().Destroy();
}

void ZaHitEffect::Describe(Platform::FieldTable& f) {
    f.Field("Duration", &ZaHitEffect::Duration);
    f.Field("EndScale", &ZaHitEffect::EndScale);
}

void ZaHitEffect::Start() {
    auto& tweens = GetScene().GetTweens();
    tweens.Scale(Object(), {EndScale, EndScale, 1}, Duration);
    Platform::Ref<Platform::SceneObject> self(&Object());
    // Holds a reference and not the bare object, which may be gone by the time the tween ends.
    auto done = [self] {
        if (auto* o = self.Get()) o->Destroy();
    };
    // The effect lives until its fade ends; with no group to fade, a scale tween of the same
    // length carries the clean-up instead.
    if (auto* group = GetComponent<Platform::CanvasGroup>())
        group->Fade(0, Duration, AnimationUtils::GetHideEase()).OnComplete(done);
    else
        tweens.Scale(Object(), {EndScale, EndScale, 1}, Duration).OnComplete(done);
}

} // namespace GuildApp
