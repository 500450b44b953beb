#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class FieldTable;
} // namespace Platform

namespace GuildApp {

class PopupTitleAnimation;

// A panel of a screen that fades in over it and out again. The popup's own object stays active
// while hidden; its fade group (a child) and the optional scrim behind it are switched off once
// the fade-out ends.
class GamePopup : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "GamePopup";

    Platform::Ref<Platform::CanvasGroup> Group;
    // Darkens the screen behind the popup; optional.
    Platform::Ref<Platform::CanvasGroup> ScrimGroup;
    // Replayed on every Show; optional.
    Platform::Ref<PopupTitleAnimation> TitleAnimation;

    // Subclasses that return an answer hide this one with their own Show.
    void Show();
    virtual void Hide();
    // On screen: shown and not yet faded out.
    virtual bool IsShown() const;
    // A popup over its screen, whose scrim takes the taps; a bubble that leaves the screen usable
    // answers false.
    virtual bool CoversScreen() const { return true; }

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
