#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace GuildApp {

// Tablet adjustments, by the device model the host reports (SetDeviceModel; the desktop reports "Desktop").
class UiScalerUtils {
public:
    static constexpr float AUTO_SCALE_DIVISOR = 2.5f;
    static constexpr float AUTO_SCALE_MIN_FONT_SIZE = 10;

    static bool IsIpad();
    static void SetDeviceModel(std::string model);
    static const std::string& DeviceModel();
    // The label's largest auto size divided by 2.5 (to the nearest whole size, halves to even)
    // and its smallest auto size 10.
    static void AutoScaleText(Platform::Label& text);
};

// On a tablet, grows its object by 1.2 on every axis when it wakes.
class IPadHeaderImageScaler : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "IPadHeaderImageScaler";
    static constexpr float TABLET_SCALE = 1.2f;

protected:
    void Awake() override;
};

// Marks a screen's canvas for tablets; it does nothing itself.
class IPadCanvasScaler : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "IPadCanvasScaler";
};

} // namespace GuildApp
