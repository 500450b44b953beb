#pragma once
#include <string>
#include <vector>

#include "app/popups/GamePopup.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class AnimatedText;
class ScaleProgressBar;
class ScreenManager;

// The reflex mini-game: pieces stand in a ring and spoken instructions move an unseen target
// around it; the player taps the piece where the target now stands before the timer runs out,
// a number of times in a row. Each game is a fresh instance placed over the hub; its answer
// (won or not) is awaited and the dialog removes itself once it has answered.
class ZaDialog : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "ZaDialog";
    static constexpr const char TEMPLATE_PATH[] = "Prefabs/UI/Dialogs/ZaDialog";
    static constexpr const char HELP_PAGE[] = "za";
    static constexpr const char ZA_INSTRUCTION[] = "ZA!";
    static constexpr const char AZ_INSTRUCTION[] = "AZ!";
    static constexpr const char MAGOS_INSTRUCTION[] = "MAGOS!";
    // D100 rolls below this are "ZA!", below MAGOS_ROLL "AZ!", the rest "MAGOS!".
    static constexpr int AZ_ROLL = 50;
    static constexpr int MAGOS_ROLL = 80;
    // Seconds per piece when the template's table has no entry for the difficulty.
    static constexpr float DEFAULT_DIFFICULTY_TIME = 3.5f;

    enum class Difficulty { Easy = 0, Regular = 1, Hard = 2 };
    static int PiecesToHit(Difficulty difficulty);

    // Set in the template, with the popup's fade group and scrim.
    Platform::Ref<Platform::Label> DialogTitle;
    std::vector<Platform::Ref<Platform::SceneObject>> ZaPieces; // ring order; their count is the ring size
    std::vector<Platform::Ref<Platform::Image>> ZaPiecesIcon;
    Platform::Ref<AnimatedText> CurrentInstructionLabel;
    Platform::Ref<ScaleProgressBar> TimerProgressBar;
    Platform::Ref<Platform::SceneObject> HitEffect; // kept inactive; one copy per counted tap
    std::vector<float> DifficultyTimers;             // seconds per piece, by difficulty

    // Shows the dialog and answers true once the pieces of the difficulty were hit in a row,
    // false on a wrong tap or when a piece's time runs out. The game waits for the tap on piece 0.
    Platform::Task<bool> Show(const std::string& title, Difficulty difficulty, ScreenManager* screenManager);
    void OnPieceClick(int index);
    // Sprite id of the configuration ("Icons/Skills/craft").
    void SetPiecesIcon(const std::string& icon);
    void OnHelpClick();
    // Fades out, then the dialog's object goes at the end of the frame. A game closed before it
    // answered answers false.
    void Hide() override;

    // The game's state, for the screen's own checks and tests.
    int IndexToTap() const { return indexToTap; }
    bool IsIncrementing() const { return isIncrementing; }
    bool HasStarted() const { return hasStarted; }
    int RemainingPiecesForSuccess() const { return remainingPiecesForSuccess; }
    float RemainingTime() const { return remainingTime; }
    float DifficultyTime() const { return difficultyTime; }
    bool HasAnswered() const { return successTask.IsCompleted(); }

    // Draws the next instruction and moves the target.
    void GenerateNextPiece();
    void ExecuteZa();
    void ExecuteAz();

    static void Describe(Platform::FieldTable& f);

protected:
    void Update() override;

private:
    int RingSize() const { return static_cast<int>(ZaPieces.size()); }
    int Step() const { return isIncrementing ? 1 : -1; }
    void ShowInstruction(const std::string& text);
    void SpawnHitEffect(int index);
    void Answer(bool won);

    int indexToTap = 0;
    bool isIncrementing = true;
    Platform::CompletionSource<bool> successTask;
    bool hasStarted = false;
    float difficultyTime = 0;
    int remainingPiecesForSuccess = 0;
    float remainingTime = 0;
    Platform::Ref<ScreenManager> screenManager;
};

// A hit marker: grows and fades out, then removes itself. It never takes a tap.
class ZaHitEffect : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "ZaHitEffect";
    float Duration = 0.35f;
    float EndScale = 1.5f;

    static void Describe(Platform::FieldTable& f);

protected:
    void Start() override;
};

} // namespace GuildApp
