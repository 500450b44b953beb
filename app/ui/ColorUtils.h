#pragma once
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// The app's palette, set in the scene; one instance serves the whole app.
class ColorUtils : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "ColorUtils";

    // The instance in use; a second one removes its own object when it wakes.
    static inline Platform::Ref<ColorUtils> Instance;

    Platform::Color PrimaryColor;
    Platform::Color TextColor;
    Platform::Color GreenChipColor;
    Platform::Color YellowChipColor;
    Platform::Color OrangeChipColor;
    Platform::Color RedChipColor;
    std::vector<Platform::Color> RarityColors; // by item rarity
    Platform::Color DisabledGreyColor;
    Platform::Color GizmoGridColor;

    // An HTML colour text ("#8a8a8a", also a colour name); transparent black when it does not parse.
    static Platform::Color ParseColor(std::string_view colorHex);
    // Red, green and blue times `factor`; always opaque.
    static Platform::Color Darker(Platform::Color originColor, float factor);

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace GuildApp
