#pragma once
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/serialization/OrderedMap.h"

namespace Guild {
class GuildBuilding;
class GuildBuildingInstance;
class GuildCastle;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class CastleBuildingCell;
class GamePopup;

// The player's guild castle: a cell per building its released features allow, the details
// popup that builds or upgrades one with castle coins or gems, and, while shown, the end of
// each construction whose time is over (one a frame), announced and saved.
class CastleMainScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "CastleMainScreen";
    static constexpr const char SCREEN_PATH[] = "Castle/CastleMain";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_CASTLE_MAIN";
    static constexpr const char WORKERS_FORMATTER[] = "{0}/{1}";
    static constexpr const char EMPTY_OPENS_ON_KEY[] = "castle_empty_opens_on";
    static constexpr const char EMPTY_KEY[] = "castle_empty";
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/Castle";
    // string key: castle_building_build_error_limit, castle_building_build_error_limit_level
    static constexpr const char LIMIT_ERROR_KEY[] = "castle_building_build_error_limit";
    static constexpr const char LIMIT_LEVEL_ERROR_KEY[] = "castle_building_build_error_limit_level";
    // string key: castle_building_build_error_workers, castle_building_build_error_in_progress
    static constexpr const char WORKERS_ERROR_KEY[] = "castle_building_build_error_workers";
    static constexpr const char IN_PROGRESS_ERROR_KEY[] = "castle_building_build_error_in_progress";
    // string key: castle_building_build_error, castle_building_build_hard_error
    static constexpr const char SOFT_ERROR_KEY[] = "castle_building_build_error";
    static constexpr const char HARD_ERROR_KEY[] = "castle_building_build_hard_error";
    // string key: castle_building_upgrade_price, castle_building_build_price
    static constexpr const char UPGRADE_PRICE_KEY[] = "castle_building_upgrade_price";
    static constexpr const char BUILD_PRICE_KEY[] = "castle_building_build_price";

    Platform::Ref<Platform::Label> WorkersCountLabel;
    // The castle's purse; optional.
    Platform::Ref<Platform::Label> SoftCurrencyLabel;
    Platform::Ref<Platform::Label> HardCurrencyLabel;
    Platform::Ref<Platform::SceneObject> Content;
    // Says why the list is empty (the castle not open yet).
    Platform::Ref<Platform::Label> EmptyLabel;
    Platform::TemplateRef CellTemplate;
    Platform::Ref<GamePopup> BuildingDetailsPopup;
    Platform::Ref<Platform::Label> DetailsTitle;
    Platform::Ref<Platform::Label> DetailsDescription;
    Platform::Ref<Platform::Label> DetailsEffectsLabel;
    Platform::Ref<Platform::Label> DetailsBuySoftLabel;
    Platform::Ref<Platform::Label> DetailsBuyHardLabel;
    Platform::Ref<Platform::Image> DetailsIcon;
    Platform::Ref<Platform::SceneObject> ActionButtons;
    Platform::Ref<GamePopup> BuildingFinishedPopup;
    Platform::Ref<Platform::Image> BuildingFinishedIcon;
    Platform::Ref<Platform::Label> BuildingFinishedLabel;

    // The first visit gives the guild its castle when it has none (saved at once).
    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    CastleBuildingCell* AddBuildingCell(const std::shared_ptr<const Guild::GuildBuilding>& building);
    void OnBuildingClick(const std::shared_ptr<const Guild::GuildBuilding>& building,
                         const std::shared_ptr<Guild::GuildBuildingInstance>& instance);
    void OnBuildWithSoftCurrencyClick();
    void OnBuildWithHardCurrencyClick();
    // Checks in order (level cap, castle or guild level, a free worker, no construction running,
    // the price); a refusal is a toast and charges nothing.
    void BuildBuilding(bool isUsingHardCurrency);

    const std::shared_ptr<Guild::GuildCastle>& Castle() const { return castle; }
    const std::shared_ptr<const Guild::GuildBuilding>& SelectedBuilding() const { return selectedBuilding; }
    CastleBuildingCell* CellOf(const std::string& buildingId) const;

    static void Describe(Platform::FieldTable& f);

protected:
    void Update() override;

private:
    void UpdateWorkersLabel();
    void UpdateEmptyLabel(bool empty);
    void RedrawCell(const Guild::GuildBuilding& building);

    std::shared_ptr<Guild::GuildCastle> castle;
    std::shared_ptr<const Guild::GuildBuilding> selectedBuilding;
    Platform::OrderedMap<std::string, Platform::Ref<CastleBuildingCell>> mapBuildingIdAndCell;
};

} // namespace GuildApp
