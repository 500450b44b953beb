/*
 * Fills one cell of the region list from values the caller has already worked out: SetRegion does
 * not decide about level, events or bounties, it passes them on to labels and icons. A label or
 * icon that is not set is skipped. Clicks are not wired here; the picker popup does that through
 * CellButton.
 */
#include "app/popups/RegionCell.h"

#include "guild/world/GuildRegion.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

// The two requirement colours are not listed, so a cell keeps the values from the header unless
// code changes them.
void RegionCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &RegionCell::CellButton);
    f.Field("RegionName", &RegionCell::RegionName);
    f.Field("RegionDescription", &RegionCell::RegionDescription);
    f.Field("RegionLevelRequirement", &RegionCell::RegionLevelRequirement);
    f.Field("BountyIcon", &RegionCell::BountyIcon);
    f.Field("EventIcon", &RegionCell::EventIcon);
    f.Field("LockIcon", &RegionCell::LockIcon);
}

namespace {
void SetText(const Platform::Ref<Platform::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
void SetShown(const Platform::Ref<Platform::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
} // namespace

void RegionCell::SetRegion(const Guild::GuildRegion& region, bool isUnlocked, bool hasEvent, bool hasBounty) {
    SetText(RegionName, region.Name);
    SetText(RegionDescription, region.ShortDescription);
    // Without a level constraint the text is set to empty rather than left alone, which clears
    // whatever the label held before.
    SetText(RegionLevelRequirement, region.IsLevelConstrained() ? GetString(MIN_LEVEL_KEY, region.MinLevelRequired) : "");
    SetShown(EventIcon, hasEvent);
    SetShown(BountyIcon, hasBounty);
    SetShown(LockIcon, !isUnlocked);
    // A requirement the player meets reads as met, not as a warning.
    if (auto* level = RegionLevelRequirement.Get()) level->color = isUnlocked ? MetRequirementColor : UnmetRequirementColor;
}

} // namespace GuildApp
