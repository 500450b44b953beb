/*
 * Shows one castle building with its level and either a price or a running countdown. SetBuilding
 * stores the building and its instance and draws everything; while work is under way, Update
 * redraws just the construction part. UpdateConstructionLabel recomputes isBuilding from the
 * instance on each call, and that flag is what keeps Update going or stops it.
 */
#include "app/screens/castle/CastleBuildingCell.h"

#include "app/ui/Countdown.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/TimeUtils.h"
#include "guild/castle/GuildBuilding.h"
#include "guild/castle/GuildBuildingInstance.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using VexoEngine20::TimeUtils;

void CastleBuildingCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &CastleBuildingCell::CellButton);
    f.Field("BuildingIcon", &CastleBuildingCell::BuildingIcon);
    f.Field("BuildingName", &CastleBuildingCell::BuildingName);
    f.Field("BuildingLevel", &CastleBuildingCell::BuildingLevel);
    f.Field("BuildingConstructionLabel", &CastleBuildingCell::BuildingConstructionLabel);
    f.Field("BuildingCostLabel", &CastleBuildingCell::BuildingCostLabel);
}

void CastleBuildingCell::SetBuilding(const std::shared_ptr<const Guild::GuildBuilding>& newBuilding,
                                     const std::shared_ptr<Guild::GuildBuildingInstance>& instance) {
    // Stored before the null test, so passing no building also drops the old one and Update stops
    // at its own check.
    building = newBuilding;
    buildingInstance = instance;
    if (!building) return;
    if (auto* icon = BuildingIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(building->Icon, DEFAULT_ICON));
    if (auto* name = BuildingName.Get()) name->SetText(building->Name);
    // A building never started shows level 0.
    if (auto* level = BuildingLevel.Get()) level->SetText(GetString(LEVEL_KEY, instance ? instance->Level : 0));
    UpdateConstructionLabel(*building, instance.get());
}

void CastleBuildingCell::UpdateConstructionLabel(const Guild::GuildBuilding& shown, const Guild::GuildBuildingInstance* instance) {
    // Once the instance is no longer under construction, the next call swaps the countdown for the
    // price.
    isBuilding = instance && instance->IsConstructionInProgress;
    if (auto* construction = BuildingConstructionLabel.Get()) {
        construction->Object().SetActive(isBuilding);
        if (isBuilding) {
            // End times are kept in UTC: the time left is measured on the engine's own scale.
            const double end = TimeUtils::GetCurrentTimestamp() + static_cast<double>(instance->GetRemainingMs());
            construction->SetText(GetString(PROGRESS_KEY, TimeUtils::GetRemainingDuration(end)));
        }
    }
    if (auto* cost = BuildingCostLabel.Get()) {
        cost->Object().SetActive(!isBuilding);
        // An instance at level 2 shows the upgrade price for 2; with no instance, the build
        // wording is used with the price for level 0.
        if (!isBuilding)
            cost->SetText(GetString(instance ? UPGRADE_PRICE_KEY : BUILD_PRICE_KEY,
                                    shown.GetUpgradePrice(instance ? instance->Level : 0)));
    }
}

void CastleBuildingCell::Update() {
    if (!isBuilding || !building) return;
    // The countdown runs with no input, a frame when its second changes; the screen looks for the
    // end of the work on each of them.
    if (buildingInstance) GetScene().RequestFrameIn(SecondsToNextTick(static_cast<double>(buildingInstance->GetRemainingMs())));
    // May clear isBuilding, in which case the next Update returns at once and requests no more
    // frames.
    UpdateConstructionLabel(*building, buildingInstance.get());
}

} // namespace GuildApp
