/*
 * Turns a value within a range into a share from 0 to 1 and applies it as the foreground bar's
 * horizontal scale, at once or through a tween. Each change stops the running tween first.
 */
#include "app/ui/ScaleProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void ScaleProgressBar::UpdateBar(float currentValue, float minValue, float maxValue, bool animate) {
    float percent = (currentValue - minValue) / (maxValue - minValue);
    // Equal value, minimum and maximum give 0 / 0, which clamp would let through as NaN; the bar
    // then stays as it was. Otherwise 30 between 20 and 40 gives 0.5.
    if (std::isnan(percent)) return;
    percent = std::clamp(percent, 0.0f, 1.0f);
    newPercent = percent;
    Platform::SceneObject* bar = ForegroundBar.Get();
    if (!bar) return;
    tween.Kill(); // the newest value wins over one still moving
    if (animate) {
        tween = GetScene().GetTweens().ScaleX(*bar, percent, AnimationSpeed);
    } else {
        bar->Rect().localScale.x = percent;
    }
    // When animating, this is read as the tween begins; the target is in newPercent.
    lastScale = bar->Rect().localScale;
}

void ScaleProgressBar::ResetBar() {
    // A tween left running would scale the bar up again after the reset.
    tween.Kill();
    newPercent = 0;
    if (Platform::SceneObject* bar = ForegroundBar.Get()) {
        bar->Rect().localScale.x = 0;
        lastScale = bar->Rect().localScale;
    }
}

void ScaleProgressBar::Describe(Platform::FieldTable& f) {
    f.Field("ForegroundBar", &ScaleProgressBar::ForegroundBar);
    f.Field("AnimationSpeed", &ScaleProgressBar::AnimationSpeed);
}

} // namespace GuildApp
