#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildNpc;
class GuildPower;
} // namespace Guild

namespace Platform {
class Button;
class FieldTable;
class Image;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The power button of one of the guild's combatants in a fight, with the mark of a power asked
// for that waits for the combatant's turn.
class CharacterCombatPortrait : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "CharacterCombatPortrait";
    // Shown on the button of a power whose icon does not ship.
    static constexpr const char FALLBACK_POWER_ICON[] = "Sprites/Icons/Energy";

    Platform::Ref<Platform::Button> PowerButton;
    Platform::Ref<Platform::Image> PowerButtonIcon;
    Platform::Ref<Platform::SceneObject> PowerInQueueIcon;

    // The dead have nothing waiting.
    void SetCharacter(const Guild::GuildNpc& character);
    void SetPower(const Guild::GuildPower& power);
    void DisablePowerButton();
    void SetPowerInQueue(bool isInQueue);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
