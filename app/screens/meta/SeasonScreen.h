#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "app/system/Leaderboards.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildTeam;
}

namespace Platform {
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class GenericStringPickerPopup;
class SeasonTeamCell;

// The season's ranking of every guild by season experience (a tab of the bottom bar), its reward,
// and a picker of the social leaderboards to show.
class SeasonScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "SeasonScreen";
    static constexpr const char SCREEN_PATH[] = "Season/Season";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_SEASON";
    static constexpr const char TITLE_KEY[] = "season_title_with_index";       // string key: season_title_with_index
    static constexpr const char REWARD_KEY[] = "season_rewards_label";         // string key: season_rewards_label
    static constexpr const char LEADERBOARDS_KEY[] = "season_leaderboards";    // string key: season_leaderboards
    static constexpr const char OPTIONS_KEY[] = "season_leaderboards_options"; // string array: season_leaderboards_options
    static constexpr const char BOARD_LINE_KEY[] = "season_leaderboard_line";   // string key: season_leaderboard_line
    static constexpr const char BOARD_EMPTY_KEY[] = "season_leaderboard_empty"; // string key: season_leaderboard_empty

    Platform::Ref<Platform::Label> SeasonTitle;
    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef CellTemplate;
    Platform::Ref<Platform::Label> RewardLabel;
    Platform::Ref<GenericStringPickerPopup> LeaderboardsSelectorPopup;
    // The board of each entry of OPTIONS_KEY, position by position (a template may name others).
    std::vector<std::string> LeaderboardIds{Leaderboards::BEST_SEASON, Leaderboards::BEST_INDIVIDUAL_SEASON};

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    SeasonTeamCell* AddTeamCell(const Guild::GuildTeam& team, int32_t ranking);
    // Waits for the player's pick; -1 (closed) shows nothing. A board the service does not show
    // itself is then listed in the same picker until it is closed.
    Platform::Task<void> OnLeaderboardsClick();
    // The board listed on screen now; empty while none is.
    const std::string& ShownBoard() const { return shownBoard; }

    static void Describe(Platform::FieldTable& f);

private:
    int cellsAdded = 0;
    std::string shownBoard;
};

} // namespace GuildApp
