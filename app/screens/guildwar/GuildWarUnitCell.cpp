/*
 * Fills one unit's cell with its picture, name and castle bonus, and reads the pick back from its
 * toggle; widgets the template lacks are skipped.
 */
#include "app/screens/guildwar/GuildWarUnitCell.h"

#include "app/ui/SpritePaths.h"
#include "guild/castle/GuildWarUnit.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"

namespace GuildApp {

void GuildWarUnitCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &GuildWarUnitCell::CellButton);
    f.Field("UnitIcon", &GuildWarUnitCell::UnitIcon);
    f.Field("UnitName", &GuildWarUnitCell::UnitName);
    f.Field("UnitBonus", &GuildWarUnitCell::UnitBonus);
    f.Field("SelectionToggle", &GuildWarUnitCell::SelectionToggle);
}

void GuildWarUnitCell::SetUnit(const Guild::GuildWarUnit& unit, int32_t bonus) {
    // A unit whose configured picture cannot be used gets DEFAULT_ICON, the same fallback as on
    // the contest's own view.
    if (auto* icon = UnitIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(unit.Icon, DEFAULT_ICON));
    if (auto* name = UnitName.Get()) name->SetText(unit.Name);
    if (auto* label = UnitBonus.Get()) label->SetText(GetString(BONUS_KEY, bonus));
}

bool GuildWarUnitCell::IsSelected() const {
    // A cell without a toggle counts as not picked.
    const auto* toggle = SelectionToggle.Get();
    return toggle && toggle->IsOn();
}

} // namespace GuildApp
