/*
 * Holds one process-wide device model string and bases the tablet adjustments on it.
 */
#include "app/ui/UiScalerUtils.h"

#include "platform/scene/SceneObject.h"
#include "platform/system/Numeric.h"
#include "platform/ui/Label.h"

namespace GuildApp {
namespace {
std::string& Model() {
    static std::string model = "Desktop";
    return model;
}
} // namespace

bool UiScalerUtils::IsIpad() {
    // Lower-cased by hand for ASCII only, so the result does not depend on the locale: "iPad7,3"
    // becomes "ipad7,3" and matches.
    std::string lower;
    for (char c : Model()) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower.find("ipad") != std::string::npos;
}

void UiScalerUtils::SetDeviceModel(std::string model) { Model() = std::move(model); }

const std::string& UiScalerUtils::DeviceModel() { return Model(); }

void UiScalerUtils::AutoScaleText(Platform::Label& text) {
    // 36 / 2.5 = 14.4 gives 14. A second call would shrink the label again.
    text.fontSizeMax = static_cast<float>(Platform::RoundHalfToEvenToInt(text.fontSizeMax / AUTO_SCALE_DIVISOR));
    text.fontSizeMin = AUTO_SCALE_MIN_FONT_SIZE;
}

void IPadHeaderImageScaler::Awake() {
    if (!UiScalerUtils::IsIpad()) return;
    // Multiplies the authored scale, so 0.5 becomes 0.6.
    auto& s = Rect().localScale;
    s = {s.x * TABLET_SCALE, s.y * TABLET_SCALE, s.z * TABLET_SCALE};
}

} // namespace GuildApp
