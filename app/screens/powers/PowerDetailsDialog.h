#pragma once
#include "app/popups/GamePopup.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
class GuildPower;
} // namespace Guild

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

// A power's sheet: what it does and how often, and the button that unlocks it or makes it the
// main power. What the button does is bound by the template of the screen that holds the sheet
// (PowerDetailsActions); the button shows only when something is bound to it.
class PowerDetailsDialog : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "PowerDetailsDialog";
    static constexpr const char FREQUENCY_ARRAY[] = "lineup_powers_frequency"; // string array: lineup_powers_frequency
    static constexpr const char USE_MAIN_KEY[] = "powers_use_main"; // string key: powers_use_main
    static constexpr const char UNLOCK_KEY[] = "powers_unlock"; // string key: powers_unlock ("s" added above one point)
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/Attack";

    Platform::Ref<Platform::Label> PowerNameLabel;
    Platform::Ref<Platform::Label> Description;
    Platform::Ref<Platform::Label> UsageLabel;
    Platform::Ref<Platform::Label> EffectsLabel;
    Platform::Ref<Platform::Image> PowerIcon;
    Platform::Ref<Platform::Button> UnlockPowerButton;
    Platform::Ref<Platform::Label> UnlockPowerButtonText;

    void Show(const Guild::GuildCharacter& character, const Guild::GuildPower& power, bool isUnlocked);
    void OnUnlockPowerButtonClick();

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
