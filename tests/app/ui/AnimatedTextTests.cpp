/*
 * Runs the word-by-word text animation frame by frame and compares the sequence of texts the label
 * took. A listener adds "@" to the same list, which places the completion among the texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Install.h"
#include "app/ui/AnimatedText.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

using namespace Platform;
using GuildApp::AnimatedText;

namespace {

class AnimatedTextTest : public ::testing::Test {
protected:
    AnimatedTextTest() { GuildApp::InstallApp(); }
    // The listener is registered outside the fixture and captures its this pointer, so it has to
    // be removed before the fixture is gone.
    ~AnimatedTextTest() override { AnimatedText::RemoveOnAnimatedTextCompleted(listener); }

    HeadlessHarness h;
    SceneObject& dialog = h.GetScene().CreateObject("Dialog");
    Label& label = dialog.AddComponent<Label>();
    AnimatedText& typer = dialog.AddComponent<AnimatedText>();
    std::vector<std::string> shown; // each new text of the label, "@" marking a completion
    int listener = AnimatedText::AddOnAnimatedTextCompleted([this] { shown.push_back("@"); });

    // Frames until idle, noting each text the label takes.
    void Watch() {
        // The frame limit ends the loop if the animation never comes to rest. A text is noted only
        // when it differs from the last entry, so after an "@" the unchanged final text is noted
        // once more, as the expected lists show.
        for (int i = 0; i < 600 && !h.Loop().IsIdle(); ++i) {
            h.Frame();
            if (shown.empty() || shown.back() != label.GetText()) shown.push_back(label.GetText());
        }
    }
};

TEST_F(AnimatedTextTest, TypesWordByWordThenShowsTheWholeTextAndSaysSoOnce) {
    typer.AnimateText(0, "one two  three");
    EXPECT_EQ(label.GetText(), "") << "emptied at once";
    Watch();
    EXPECT_EQ(shown, (std::vector<std::string>{"<i><color=yellow>one</color></i>", "one two", "one two ", "one two  three", "@", "one two  three"}))
        << "an empty word between two spaces is kept";
    EXPECT_FALSE(typer.IsAnimating());

    shown.clear();
    typer.AnimateText(0.5f, "Alone");
    Watch();
    // The half-second delay leaves the label empty for some frames, hence the leading "" that the
    // run without delay lacks.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "<i><color=yellow>Alone</color></i>", "@", "Alone"}));
}

TEST_F(AnimatedTextTest, StartingANewTextStopsTheOneBeingTyped) {
    typer.AnimateText(0, "alpha beta gamma delta");
    for (int i = 0; i < 10; ++i) h.Frame();
    ASSERT_TRUE(typer.IsAnimating());
    ASSERT_EQ(label.GetText(), "alpha beta");

    shown.clear();
    typer.AnimateText(0, "one two");
    EXPECT_EQ(label.GetText(), "");
    Watch();
    EXPECT_EQ(shown, (std::vector<std::string>{"<i><color=yellow>one</color></i>", "one two", "@", "one two"}))
        << "no word of the first text after the restart, one completion";
}

} // namespace
