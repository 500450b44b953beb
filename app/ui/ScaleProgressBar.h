#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Tweens.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// A bar whose fill is the horizontal scale of its foreground (0 empty, 1 full).
class ScaleProgressBar : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "ScaleProgressBar";

    Platform::Ref<Platform::SceneObject> ForegroundBar;
    float AnimationSpeed = 0.5f; // seconds
    Platform::Vec3 lastScale{1, 1, 1};
    float newPercent = 0;

    // Fill = (current - min) / (max - min), clamped to 0..1, moved to in AnimationSpeed seconds
    // or set at once; nothing changes when it is not a number (all three values equal).
    void UpdateBar(float currentValue, float minValue, float maxValue, bool animate);
    void ResetBar();

    static void Describe(Platform::FieldTable& f);

private:
    Platform::TweenHandle tween;
};

} // namespace GuildApp
