/*
 * Fills the popup's widgets from one power, skipping those that are not bound, and then opens it
 * through the base class.
 */
#include "app/screens/character/PowerSheetPopup.h"

#include "app/ui/SpritePaths.h"
#include "guild/powers/GuildPower.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void PowerSheetPopup::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Field("PowerNameLabel", &PowerSheetPopup::PowerNameLabel);
    f.Field("Description", &PowerSheetPopup::Description);
    f.Field("UsageLabel", &PowerSheetPopup::UsageLabel);
    f.Field("EffectsLabel", &PowerSheetPopup::EffectsLabel);
    f.Field("PowerIcon", &PowerSheetPopup::PowerIcon);
    f.Field("UnlockPowerButton", &PowerSheetPopup::UnlockPowerButton);
    f.Field("FallbackIcon", &PowerSheetPopup::FallbackIcon);
}

// The character and the unlocked flag are ignored; they only keep the signature the callers use.
void PowerSheetPopup::Show(const Guild::GuildCharacter&, const Guild::GuildPower& power, bool) {
    if (auto* name = PowerNameLabel.Get()) name->SetText(power.Name);
    if (auto* icon = PowerIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(power.Icon, FallbackIcon));
    if (auto* description = Description.Get()) description->SetText(power.Description);
    if (auto* usage = UsageLabel.Get()) {
        const auto frequencies = GetStringArray(FREQUENCY_ARRAY); // string array: lineup_powers_frequency
        // The enum's number is the position in the text array. A negative value would turn into a
        // huge size_t, so the one bound check covers both ends: with 3 texts, 2 shows the last and
        // 3 shows an empty label.
        const auto i = static_cast<size_t>(power.Frequency);
        usage->SetText(i < frequencies.size() ? frequencies[i] : std::string());
    }
    if (auto* effects = EffectsLabel.Get()) effects->SetText(power.GetEffectsLabel(*this));
    // Hidden again at each Show, whatever state the button was left in.
    if (auto* button = UnlockPowerButton.Get()) button->SetActive(false);
    GamePopup::Show();
}

} // namespace GuildApp
