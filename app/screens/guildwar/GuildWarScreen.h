#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "guild/castle/GuildWarTournament.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCastle;
class GuildWar;
class GuildWarUnit;
} // namespace Guild

namespace Platform {
class Button;
class CanvasGroup;
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class GuildWarUnitCell;
class ScaleProgressBar;

// A guild war, fought inside this screen: the player tops the war's own units up to its number
// of contests, then each picked unit runs one contest against the drawn rival guilds, and the
// guild with the most points wins the gold, saved with the season. Nothing else outlives the
// screen: leaving before the end forfeits the war.
class GuildWarScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "GuildWarScreen";
    static constexpr const char SCREEN_PATH[] = "Castle/GuildWar";
    static constexpr const char SCREEN_NAME[] = "SCREEN_GUILD_WAR";
    static constexpr const char UNITS_SELECTED_COUNT_KEY[] = "guild_war_units_selected_count";
    static constexpr const char WINNER_KEY[] = "guild_war_winner_label";
    static constexpr const char REWARD_KEY[] = "guild_war_winner_reward";
    static constexpr const char CONTEST_LINE[] = "{0}. {1} - {2} ({3}pts)";
    static constexpr const char RESULT_LINE[] = "{0}. {1} - {2}pts";
    static constexpr float CLOSE_DELAY = 0.016f; // seconds before a screen without a guild closes

    Platform::Ref<Platform::Label> TournamentTitle;
    Platform::Ref<Platform::Label> TournamentHint;
    Platform::Ref<Platform::SceneObject> UnitsContent;
    Platform::TemplateRef UnitCellTemplate;
    Platform::Ref<Platform::Label> SelectedUnitsCountLabel;
    Platform::Ref<Platform::Button> ValidateButton;
    Platform::Ref<Platform::CanvasGroup> ContestLayout;
    Platform::Ref<Platform::Label> ContestTitle;
    Platform::Ref<Platform::Image> ContestIcon;
    Platform::Ref<Platform::Label> ContestInProgressMessage;
    Platform::Ref<ScaleProgressBar> ContestProgressBar;
    Platform::Ref<Platform::SceneObject> NextContestButton;
    Platform::Ref<Platform::CanvasGroup> EndTournamentLayout;
    Platform::Ref<Platform::Label> EndTournamentTitle;
    Platform::Ref<Platform::Label> EndResultsLabel;
    Platform::Ref<Platform::Label> EndWinnerLabel;
    Platform::Ref<Platform::Label> EndRewardLabel;
    // Settings of the template.
    int ContestDuration = 2500; // milliseconds a contest runs before its result shows
    int NumberOfAiTeams = 3;
    int PointsPerContestWin = 3;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_NAME; }

    void UpdateUi();
    void AddUnitCell(const std::shared_ptr<const Guild::GuildWarUnit>& unit);
    // Flips the pick unless it would go beyond the war's number of contests.
    void OnUnitClick(GuildWarUnitCell& cell, const Guild::GuildWarUnit& unit);
    void OnUnitToggled(const Guild::GuildWarUnit& unit);
    void UpdateSelectedUnitsUi();
    void OnStartTournamentClick();
    // One contest: its running message for ContestDuration, then its result.
    Platform::Task<void> ShowContestUi();
    void DisplayContestResult(const Guild::GuildWarUnit& unit);
    void OnNextContestClick();
    // The final table; the winner's gold is saved with the season at once.
    void DisplayTournamentResults();

    const std::shared_ptr<const Guild::GuildWar>& CurrentGuildWar() const { return currentGuildWar; }
    const std::vector<int32_t>& SelectedUnits() const { return listSelectedUnits; }
    // -1 once the tournament is over.
    int CurrentContestIndex() const { return currentContestIndex; }
    const Guild::GuildWarTournament& Tournament() const { return tournament; }
    bool IsContestRunning() const { return contestRunning; }

    static void Describe(Platform::FieldTable& f);

private:
    void SetUpWar();
    bool IsSelectionComplete() const;
    // The unit whose id is its place in the configuration's list; none for an unknown id.
    static std::shared_ptr<const Guild::GuildWarUnit> UnitById(int32_t id);
    Platform::Task<void> CloseSoon();

    std::shared_ptr<const Guild::GuildWar> currentGuildWar;
    std::shared_ptr<Guild::GuildCastle> castle;
    Guild::GuildWarTournament tournament; // the participants and their points
    std::vector<int32_t> listSelectedUnits;
    int currentContestIndex = 0;
    bool tournamentStarted = false;
    bool contestRunning = false;
};

} // namespace GuildApp
