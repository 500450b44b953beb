/*
 * Shows one rating as a name, a number and a bar, with the icon and the bar image tinted in the
 * view's own colour; parts that are not bound are skipped.
 */
#include "app/screens/powers/StatView.h"

#include "app/ui/ScaleProgressBar.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void StatView::Describe(Platform::FieldTable& f) {
    f.Field("Icon", &StatView::Icon);
    f.Field("Label", &StatView::Label);
    f.Field("RatingProgressBar", &StatView::RatingProgressBar);
    f.Field("RatingProgressBarImage", &StatView::RatingProgressBarImage);
    f.Field("StatValue", &StatView::StatValue);
    f.Field("IconSprite", &StatView::IconSprite);
    f.Field("Color", &StatView::Color);
}

void StatView::SetProgress(const std::string& label, int32_t rating, int32_t min, int32_t max) {
    if (auto* icon = Icon.Get()) {
        // The sprite and colour are applied on each call, so a change to IconSprite or Color shows
        // at the next SetProgress.
        icon->sprite = IconSprite;
        icon->color = Color;
    }
    if (auto* text = Label.Get()) text->SetText(label);
    if (auto* bar = RatingProgressBar.Get())
        bar->UpdateBar(static_cast<float>(rating), static_cast<float>(min), static_cast<float>(max), true);
    if (auto* image = RatingProgressBarImage.Get()) image->color = Color;
    if (auto* value = StatValue.Get()) value->SetText(std::to_string(rating));
}

} // namespace GuildApp
