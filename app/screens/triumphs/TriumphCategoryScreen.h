#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
class GuildHuman;
class GuildRegion;
class Triumph;
class TriumphCategory;
} // namespace Guild

namespace Platform {
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class TriumphCell;

// One category's triumphs for one member, with their progress; a reached one is claimed by a tap
// and saved by the triumph engine. A claim pays nothing but the category's points.
class TriumphCategoryScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "TriumphCategoryScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/TriumphCategory";
    static constexpr const char SCREEN_NAME[] = "SCREEN_TRIUMPHS_CATEGORY";
    static constexpr const char POINTS_FORMATTER[] = "{0}/{1}";
    static constexpr float CLOSE_DELAY = 0.016f; // seconds before a screen without a member closes

    Platform::Ref<Platform::Label> CategoryTitle;
    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef CellTemplate;
    Platform::Ref<Platform::Label> TriumphPointsLabel;

    std::shared_ptr<Guild::GuildHuman> selectedHuman;
    std::shared_ptr<Guild::GuildCharacter> selectedCharacter;
    std::shared_ptr<const Guild::TriumphCategory> selectedTriumphCategory;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_NAME; }

    void UpdateUi();
    void UpdateTriumphPointsUi();
    void AddTriumphCell(const std::shared_ptr<const Guild::Triumph>& triumph);
    // Claims a reached triumph not yet claimed; anything else does nothing.
    void OnTriumphClick(TriumphCell& cell, const Guild::Triumph& triumph, int32_t progress);

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> CloseSoon();
    // The main world's region of a regional triumph; none otherwise or when unknown.
    static std::shared_ptr<const Guild::GuildRegion> RegionOf(const Guild::Triumph& triumph);
};

} // namespace GuildApp
