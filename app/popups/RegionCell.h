#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildRegion;
}

namespace Platform {
class Button;
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// One region of the region picker: its name, short description, level requirement, and the
// badges of a running event, a bounty in progress, or the lock of a region above the player.
class RegionCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "RegionCell";
    static constexpr const char MIN_LEVEL_KEY[] = "next_game_region_min_level";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Label> RegionName;
    Platform::Ref<Platform::Label> RegionDescription;
    Platform::Ref<Platform::Label> RegionLevelRequirement;
    Platform::Ref<Platform::SceneObject> BountyIcon;
    Platform::Ref<Platform::SceneObject> EventIcon;
    Platform::Ref<Platform::SceneObject> LockIcon;

    Platform::Color UnmetRequirementColor = Platform::Color::FromRgba8(255, 213, 74);
    Platform::Color MetRequirementColor = Platform::Color::FromRgba8(150, 200, 140);
    void SetRegion(const Guild::GuildRegion& region, bool isUnlocked, bool hasEvent, bool hasBounty);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
