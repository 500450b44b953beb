#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Tweens.h"

namespace Platform {
class Button;
class CanvasGroup;
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

// One short message at the bottom of the display: fades in, stays TOAST_DURATION seconds,
// fades out, tells its service and removes itself.
class Toast : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "Toast";
    static constexpr float TOAST_DURATION = 3.0f;

    Platform::Ref<Platform::CanvasGroup> Group;
    Platform::Ref<Platform::Label> Label;
    Platform::Ref<Platform::Button> Button;
    // Raised once, when the toast has faded out.
    Platform::Event<Toast*> ToastHiddenEvent;

    void SetText(const std::string& text);
    // A tap fades the toast out at once.
    void OnToastClick();

    static void Describe(Platform::FieldTable& f);

private:
    void Hidden();
    Platform::TweenHandle fadeOut;
    bool hidden = false;
};

} // namespace GuildApp
