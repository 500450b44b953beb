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
class GuildSeason;
class GuildTeam;
class TriumphCategory;
} // namespace Guild

namespace Platform {
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The member a triumph screen shows: the one its arguments name, or the player's own gamer when
// it is given none. Empty when the arguments name no guild or member of the season.
struct TriumphMember {
    std::shared_ptr<Guild::GuildTeam> team;
    std::shared_ptr<Guild::GuildHuman> human;
    static TriumphMember Resolve(const NavigationArgs& args, const AbstractPlayerScreen& screen);
};

// One member's lifetime statistics and the triumph categories with how many of each are claimed;
// a category opens its own screen, where triumphs are claimed.
class TriumphsScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "TriumphsScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/Triumphs";
    static constexpr const char SCREEN_NAME[] = "SCREEN_TRIUMPHS";
    static constexpr const char QUESTS_KEY[] = "triumphs_stats_quests";
    static constexpr const char DUNGEONS_KEY[] = "triumphs_stats_dungeons";
    static constexpr const char MONSTERS_KEY[] = "triumphs_stats_monsters";
    static constexpr const char RATIO_FORMATTER[] = "{0}/{1}";
    static constexpr float CLOSE_DELAY = 0.016f; // seconds before a screen without a member closes

    Platform::Ref<Platform::SceneObject> StatsContent;
    Platform::TemplateRef StatsCellTemplate;
    Platform::Ref<Platform::SceneObject> TriumphesContent;
    Platform::TemplateRef CategoryCellTemplate;
    Platform::Ref<Platform::Label> TriumphPointsLabel;

    std::shared_ptr<Guild::GuildHuman> selectedHuman;
    std::shared_ptr<Guild::GuildCharacter> selectedCharacter;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_NAME; }

    void UpdateUi();
    // One line "<b>title:</b> value".
    void AddStatsCell(const std::string& title, const std::string& value);
    void UpdateTriumphesListUi();
    void AddTriumphCategoryCell(const std::shared_ptr<const Guild::TriumphCategory>& category);
    void OnCategoryClick(const Guild::TriumphCategory& category);

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> CloseSoon();
    std::shared_ptr<Guild::GuildTeam> selectedTeam;
};

} // namespace GuildApp
