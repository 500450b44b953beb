#include "app/ui/UiScalerUtils.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace GuildApp {
namespace {
std::string& Model() {
    static std::string model = "Desktop";
    return model;
}

// Rounds to the nearest integer, halves to the even neighbour.
float RoundHalfEven(float v) {
    float r = std::round(v);
    if (std::abs(v - std::trunc(v)) == 0.5f) r = 2 * std::round(v / 2);
    return r;
}
} // namespace

bool UiScalerUtils::IsIpad() {
    std::string lower;
    for (char c : Model()) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower.find("ipad") != std::string::npos;
}

void UiScalerUtils::SetDeviceModel(std::string model) { Model() = std::move(model); }

const std::string& UiScalerUtils::DeviceModel() { return Model(); }

void UiScalerUtils::AutoScaleText(Platform::Label& text) {
    text.fontSizeMax = RoundHalfEven(text.fontSizeMax / AUTO_SCALE_DIVISOR);
    text.fontSizeMin = AUTO_SCALE_MIN_FONT_SIZE;
}

void IPadHeaderImageScaler::Awake() {
    if (!UiScalerUtils::IsIpad()) return;
    auto& s = Rect().localScale;
    s = {s.x * TABLET_SCALE, s.y * TABLET_SCALE, s.z * TABLET_SCALE};
}

} // namespace GuildApp
