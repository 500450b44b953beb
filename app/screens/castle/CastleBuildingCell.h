#pragma once
#include <memory>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildBuilding;
class GuildBuildingInstance;
} // namespace Guild

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

// One building of the castle: its level and either the price of its next construction or the
// countdown of the one under way.
class CastleBuildingCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "CastleBuildingCell";
    static constexpr const char LEVEL_KEY[] = "castle_building_level";                 // string key: castle_building_level
    static constexpr const char PROGRESS_KEY[] = "castle_building_progress";           // string key: castle_building_progress
    static constexpr const char UPGRADE_PRICE_KEY[] = "castle_building_upgrade_price"; // string key: castle_building_upgrade_price
    static constexpr const char BUILD_PRICE_KEY[] = "castle_building_build_price";     // string key: castle_building_build_price
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/Castle";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> BuildingIcon;
    Platform::Ref<Platform::Label> BuildingName;
    Platform::Ref<Platform::Label> BuildingLevel;
    Platform::Ref<Platform::Label> BuildingConstructionLabel;
    Platform::Ref<Platform::Label> BuildingCostLabel;

    // `instance` is none for a building never started.
    void SetBuilding(const std::shared_ptr<const Guild::GuildBuilding>& building,
                     const std::shared_ptr<Guild::GuildBuildingInstance>& instance);
    void UpdateConstructionLabel(const Guild::GuildBuilding& building, const Guild::GuildBuildingInstance* instance);

    bool IsBuilding() const { return isBuilding; }
    const std::shared_ptr<Guild::GuildBuildingInstance>& BuildingInstance() const { return buildingInstance; }

    static void Describe(Platform::FieldTable& f);

protected:
    // The countdown runs while a construction does.
    void Update() override;

private:
    std::shared_ptr<const Guild::GuildBuilding> building;
    std::shared_ptr<Guild::GuildBuildingInstance> buildingInstance;
    bool isBuilding = false;
};

} // namespace GuildApp
