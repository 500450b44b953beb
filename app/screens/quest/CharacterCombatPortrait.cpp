/*
 * Drives a combatant's power button: its icon, whether it can be pressed, and the mark of a power
 * that waits. It keeps no state besides the widgets, so the caller decides when a mark is set or a
 * button disabled.
 */
#include "app/screens/quest/CharacterCombatPortrait.h"

#include "app/ui/SpritePaths.h"
#include "guild/characters/GuildNpc.h"
#include "guild/powers/GuildPower.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void CharacterCombatPortrait::Describe(Platform::FieldTable& f) {
    f.Field("PowerButton", &CharacterCombatPortrait::PowerButton);
    f.Field("PowerButtonIcon", &CharacterCombatPortrait::PowerButtonIcon);
    f.Field("PowerInQueueIcon", &CharacterCombatPortrait::PowerInQueueIcon);
}

void CharacterCombatPortrait::SetCharacter(const Guild::GuildNpc& character) {
    // The living are left alone on purpose: setting false for them would wipe the mark of a
    // request still waiting.
    if (character.IsDead()) SetPowerInQueue(false);
}

void CharacterCombatPortrait::SetPower(const Guild::GuildPower& power) {
    if (auto* icon = PowerButtonIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(power.Icon, FALLBACK_POWER_ICON));
}

void CharacterCombatPortrait::DisablePowerButton() {
    // Nothing in this class enables the button again; that is up to whoever builds the cell.
    if (auto* button = PowerButton.Get()) button->SetInteractable(false);
}

void CharacterCombatPortrait::SetPowerInQueue(bool isInQueue) {
    if (auto* icon = PowerInQueueIcon.Get()) icon->SetActive(isInQueue);
}

} // namespace GuildApp
