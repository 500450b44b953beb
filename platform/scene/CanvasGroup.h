#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ease.h"
#include "platform/scene/Tweens.h"

namespace Platform {

class FieldTable;

// Fades and input switches for an object and everything below it: alphas multiply down the
// tree; interactable false anywhere above turns interaction off below; blocksRaycasts false
// makes the subtree invisible to the pointer.
class CanvasGroup : public Component {
public:
    static constexpr const char* TYPE_NAME = "CanvasGroup";

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Tweens alpha to `to` over `duration` seconds; killed with the group.
    TweenHandle Fade(float to, float duration, Ease ease = Ease::Linear);

    static void Describe(FieldTable& f);

protected:
    void OnDestroy() override;
};

} // namespace Platform
