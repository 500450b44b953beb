#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

// Types a text into a label word by word: the newest word highlighted first, then shown plain
// with the words before it, then the whole text. Starting a new text stops the one being typed.
class AnimatedText : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "AnimatedText";
    static constexpr const char* HIGHLIGHT_OPEN = "<i><color=yellow>";
    static constexpr const char* HIGHLIGHT_CLOSE = "</color></i>";

    Platform::Ref<Platform::Label> displayedTextMesh; // none: the label on this object
    float delayBettweenWord = 0.1f;
    std::string textToAnimate;
    std::string currentText;
    std::vector<std::string> splitMessage;
    int indexWord = 0;
    std::string previousWord;

    // Raised by every instance when its text has been typed in full.
    static inline Platform::Event<> OnAnimatedTextCompleted;
    static int AddOnAnimatedTextCompleted(std::function<void()> listener) { return OnAnimatedTextCompleted.Add(std::move(listener)); }
    static void RemoveOnAnimatedTextCompleted(int id) { OnAnimatedTextCompleted.Remove(id); }

    void AnimateText(float startDelay, std::string text);
    bool IsAnimating() const { return typing.IsRunning(); }

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;

private:
    Platform::Task<> TypeWords(float startDelay);
    void Show(const std::string& text);
    Platform::RoutineId routine = 0;
    Platform::Task<> typing;
};

} // namespace GuildApp
