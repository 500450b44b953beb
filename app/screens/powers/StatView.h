#pragma once
#include <string>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFields.h"

namespace Platform {
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

class ScaleProgressBar;

// A labelled rating bar: an icon and bar in the view's colour, the rating's name and value.
class StatView : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "StatView";
    static constexpr const char TEMPLATE_PATH[] = "Prefabs/UI/Views/StatView";

    Platform::Ref<Platform::Image> Icon;
    Platform::Ref<Platform::Label> Label;
    Platform::Ref<ScaleProgressBar> RatingProgressBar;
    Platform::Ref<Platform::Image> RatingProgressBarImage;
    Platform::Ref<Platform::Label> StatValue;
    Platform::SpriteRef IconSprite;
    Platform::Color Color = Platform::Color::White();

    void SetProgress(const std::string& label, int32_t rating, int32_t min, int32_t max);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
