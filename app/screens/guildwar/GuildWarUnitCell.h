#pragma once
#include <cstdint>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildWarUnit;
}

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
class Toggle;
} // namespace Platform

namespace GuildApp {

// One unit the guild may send to the war: its picture, name and castle bonus, and whether it is
// picked. The screen decides what a tap does; the toggle only shows the pick.
class GuildWarUnitCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "GuildWarUnitCell";
    static constexpr const char BONUS_KEY[] = "guild_war_castle_bonus_formatter";
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/GuildWar";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> UnitIcon;
    Platform::Ref<Platform::Label> UnitName;
    Platform::Ref<Platform::Label> UnitBonus;
    Platform::Ref<Platform::Toggle> SelectionToggle;

    void SetUnit(const Guild::GuildWarUnit& unit, int32_t bonus);
    bool IsSelected() const;

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
