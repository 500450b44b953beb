/*
 * Turns an image's fields into a single draw command, a plain rectangle or a sprite, and names the
 * fields that can be described.
 */
#include "platform/ui/Image.h"

#include "platform/scene/ComponentRegistry.h"

namespace Platform {

void Image::Paint(PaintContext& ctx) {
    // Channels multiply, so a color alpha of 0.5 under a group alpha of 0.5 draws at 0.25.
    Color tint{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * ctx.alpha};
    if (tint.a <= 0) return;
    if (sprite.Empty()) {
        ctx.list.AddRect(ctx.rect, tint);
        return;
    }
    DrawImage d;
    d.rect = ctx.rect;
    d.sprite = sprite.path;
    d.tint = tint;
    d.sliced = sliced;
    d.border = border;
    // The border follows the widget's horizontal scale.
    d.borderScale = borderScale * ctx.scale.x;
    d.preserveAspect = preserveAspect;
    ctx.list.AddImage(std::move(d));
}

void Image::Describe(FieldTable& f) {
    f.Field("sprite", &Image::sprite);
    f.Field("color", &Image::color);
    f.Field("sliced", &Image::sliced);
    f.Field("border", &Image::border);
    f.Field("borderScale", &Image::borderScale);
    f.Field("preserveAspect", &Image::preserveAspect);
    f.Field("raycastTarget", &Image::raycastTarget);
}

} // namespace Platform
