#pragma once
#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiFields.h"

namespace Platform {

// A sprite drawn over its rect in a tint (the tint's alpha is the image's alpha). With `sliced`
// it is a 9-slice panel: the border (source pixels; zero takes the sprite's own borders) keeps
// its size and the middle stretches. With no sprite it is a plain rectangle in the tint.
class Image : public Component {
public:
    static constexpr const char* TYPE_NAME = "Image";

    SpriteRef sprite;
    Color color = Color::White();
    bool sliced = false;
    Insets border;
    float borderScale = 1;
    bool preserveAspect = false;
    bool raycastTarget = true;
    // Set by a selectable whose target graphic this is (dimmed while not interactable).
    Color stateTint = Color::White();

    void SetSprite(std::string path) { sprite.path = std::move(path); }
    void SetAlpha(float alpha) { color.a = alpha; }

    bool IsRaycastTarget() const override { return raycastTarget; }
    void Paint(PaintContext& ctx) override;

    static void Describe(FieldTable& f);
};

// Clips its object's children to its rect, in painting and in hit-testing.
class RectMask : public Component {
public:
    static constexpr const char* TYPE_NAME = "RectMask";
    bool ClipsChildren() const override { return true; }
};

} // namespace Platform
