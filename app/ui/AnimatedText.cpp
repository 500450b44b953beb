/*
 * Types a text by showing a longer piece of it after each wait. AnimateText stops the earlier
 * routine, resets the word list and the progress fields, and starts TypeWords, which reads those
 * fields again after every delay. They may therefore be replaced only once the old routine has
 * stopped.
 */
#include "app/ui/AnimatedText.h"

#include "platform/async/Scheduler.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void AnimatedText::Awake() {
    if (!displayedTextMesh) displayedTextMesh.Reset(GetComponent<Platform::Label>());
}

void AnimatedText::AnimateText(float startDelay, std::string text) {
    // Two typings at once would interleave their words in the one label.
    if (routine) StopRoutine(routine);
    routine = 0;
    textToAnimate = std::move(text);
    currentText.clear();
    Show("");
    splitMessage.clear();
    size_t start = 0;
    for (;;) {
        size_t space = textToAnimate.find(' ', start);
        // Every space splits, so two in a row give an empty word. An empty text gives one empty
        // word: the list is never empty, and TypeWords may take its front.
        splitMessage.push_back(textToAnimate.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    indexWord = 0;
    previousWord.clear();
    typing = TypeWords(startDelay);
    routine = StartRoutine(typing);
}

Platform::Task<> AnimatedText::TypeWords(float startDelay) {
    co_await Platform::Delay(startDelay);
    previousWord = splitMessage.front();
    Show(HIGHLIGHT_OPEN + previousWord + HIGHLIGHT_CLOSE);
    for (indexWord = 1; indexWord < static_cast<int>(splitMessage.size()); ++indexWord) {
        co_await Platform::Delay(delayBettweenWord);
        // "one two three" shows a highlighted "one", then "one two", then "one two three". The
        // word shown last joins currentText only when the next one arrives.
        currentText += previousWord + " ";
        previousWord = splitMessage[static_cast<size_t>(indexWord)];
        Show(currentText + previousWord);
    }
    co_await Platform::Delay(delayBettweenWord);
    Show(textToAnimate);
    // The event is shared by all instances and carries no sender, so a listener can't tell from it
    // which text finished.
    OnAnimatedTextCompleted.Invoke();
}

// The typed word is highlighted with markup: the label reads it, and callers escape what they type.
void AnimatedText::Show(const std::string& text) {
    // Without a label the typing still runs to its end and raises the event.
    if (auto* label = displayedTextMesh.Get()) {
        label->richText = true;
        label->SetText(text);
    }
}

void AnimatedText::Describe(Platform::FieldTable& f) {
    f.Field("displayedTextMesh", &AnimatedText::displayedTextMesh);
    f.Field("delayBettweenWord", &AnimatedText::delayBettweenWord);
}

} // namespace GuildApp
