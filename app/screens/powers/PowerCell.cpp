/*
 * Draws one power as an icon with highlights and an optional rank. The caller passes in the
 * unlocked and main states, and SetPower sets each part both on and off, so a cell can be given
 * another power without keeping the old look.
 */
#include "app/screens/powers/PowerCell.h"

#include <string>

#include "app/ui/SpritePaths.h"
#include "guild/powers/GuildPower.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void PowerCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &PowerCell::CellButton);
    f.Field("SelectionHalo", &PowerCell::SelectionHalo);
    f.Field("UnlockedBackground", &PowerCell::UnlockedBackground);
    f.Field("PowerIcon", &PowerCell::PowerIcon);
    f.Field("LockedAlpha", &PowerCell::LockedAlpha);
    f.Field("RankLabel", &PowerCell::RankLabel);
}

// Kept apart from SetPower because the rank belongs to the tree, not to the power; a cell without
// a rank label ignores it.
void PowerCell::SetRank(int rank) {
    if (auto* label = RankLabel.Get()) label->SetText(std::to_string(rank));
}

void PowerCell::SetPower(const Guild::GuildPower& power, bool isUnlocked, bool isMainPower) {
    if (auto* halo = SelectionHalo.Get()) halo->SetActive(isMainPower);
    if (auto* background = UnlockedBackground.Get()) background->SetActive(isMainPower);
    auto* icon = PowerIcon.Get();
    // The highlights are already set by now, so a cell without an icon still marks the main power.
    if (!icon) return;
    icon->SetSprite(SpritePaths::FromConfigurationOr(power.Icon, DEFAULT_ICON));
    // At once: a redrawn tree must not flash its locked powers at full strength.
    icon->SetAlpha(isUnlocked ? 1.0f : LockedAlpha);
}

} // namespace GuildApp
