/*
 * Fills a popup with one power's texts, icon and button, then opens it. The dialog does not unlock
 * anything itself: its button fires the onUnlock event of a PowerDetailsActions on the same
 * object, and whatever is bound there acts. The caller states whether the power is unlocked, and
 * this decides only the button's text. The dialog does not store the character or the power, so
 * the bound handler has to know which power was shown.
 */
#include "app/screens/powers/PowerDetailsDialog.h"

#include "app/screens/powers/PowerDetailsActions.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/Strings.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/engine/GuildEngine.h"
#include "guild/powers/GuildPower.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void PowerDetailsDialog::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Field("PowerNameLabel", &PowerDetailsDialog::PowerNameLabel);
    f.Field("Description", &PowerDetailsDialog::Description);
    f.Field("UsageLabel", &PowerDetailsDialog::UsageLabel);
    f.Field("EffectsLabel", &PowerDetailsDialog::EffectsLabel);
    f.Field("PowerIcon", &PowerDetailsDialog::PowerIcon);
    f.Field("UnlockPowerButton", &PowerDetailsDialog::UnlockPowerButton);
    f.Field("UnlockPowerButtonText", &PowerDetailsDialog::UnlockPowerButtonText);
    f.Handler("OnUnlockPowerButtonClick", &PowerDetailsDialog::OnUnlockPowerButtonClick);
}

void PowerDetailsDialog::Show(const Guild::GuildCharacter& character, const Guild::GuildPower& power, bool isUnlocked) {
    if (auto* name = PowerNameLabel.Get()) name->SetText(power.Name);
    if (auto* icon = PowerIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(power.Icon, DEFAULT_ICON));
    if (auto* description = Description.Get()) description->SetText(power.Description);
    if (auto* usage = UsageLabel.Get()) {
        const auto frequencies = GetStringArray(FREQUENCY_ARRAY);
        // The frequency's numeric value is the position in the string array, so the order of both
        // must match. As size_t is unsigned, the single upper check also catches a negative value,
        // and an unmatched one leaves the label blank.
        const auto index = static_cast<size_t>(power.Frequency);
        usage->SetText(index < frequencies.size() ? frequencies[index] : std::string());
    }
    if (auto* effects = EffectsLabel.Get()) effects->SetText(power.GetEffectsLabel(*this));
    if (auto* text = UnlockPowerButtonText.Get()) {
        // An unlocked power offers to become the main one; a locked one shows what this character
        // has to pay for it.
        if (isUnlocked) {
            text->SetText(GetString(USE_MAIN_KEY));
        } else {
            const int32_t price = Guild::GuildEngine::Instance().GetPowerUnlockPrice(character, power);
            // The price is used twice: put into the text, then passed on to choose the singular or
            // plural form. A price of 1 keeps the text as it is, and 3 adds the "s".
            text->SetText(VexoEngine20::Strings::Pluralize(GetString(UNLOCK_KEY, price), price));
        }
    }
    if (auto* button = UnlockPowerButton.Get()) {
        // Checked at each Show, and set both ways, so the button reappears once something is
        // bound. A sheet without the component, or with no listener on its event, hides it.
        auto* actions = Object().GetComponent<PowerDetailsActions>();
        button->Object().SetActive(actions && actions->onUnlock.Count() > 0);
    }
    // Runs last so the popup opens with its content in place. The qualifier is needed because the
    // Show declared in this class hides the base's version without arguments.
    GamePopup::Show();
}

void PowerDetailsDialog::OnUnlockPowerButtonClick() {
    if (auto* actions = Object().GetComponent<PowerDetailsActions>()) actions->onUnlock.Invoke();
}

} // namespace GuildApp
