#pragma once
#include <string>

#include "app/popups/GamePopup.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
class GuildPower;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The sheet of one power: icon, name, description, how often it may be used and its effects.
// Holds the same fields and Show as the powers screen's dialog, which is to take its place; the
// unlock button has no use on a member's sheet and stays hidden.
class PowerSheetPopup : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "PowerSheetPopup";
    static constexpr const char FREQUENCY_ARRAY[] = "lineup_powers_frequency";

    Platform::Ref<Platform::Label> PowerNameLabel;
    Platform::Ref<Platform::Label> Description;
    Platform::Ref<Platform::Label> UsageLabel;
    Platform::Ref<Platform::Label> EffectsLabel;
    Platform::Ref<Platform::Image> PowerIcon;
    Platform::Ref<Platform::SceneObject> UnlockPowerButton;
    std::string FallbackIcon; // a sprite path, for an icon not drawn

    void Show(const Guild::GuildCharacter& character, const Guild::GuildPower& power, bool isUnlocked);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
