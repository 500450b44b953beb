#pragma once
#include <exception>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildSkill;
}

namespace Platform {
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class DailyActionPickerPopup;
class GamePopup;
class GenericStringPickerPopup;
class InGameEventView;
class PersonaView;
class RegionPickerPopup;
class ScaleProgressBar;
class SeasonConditionedComponent;
class TutorialDialog;

// The hub, and the only place where game time moves: each tap on play lets the player choose the
// day's action, starts it and ends the day (saved whole, or not ended at all). An action that
// fails, or whose screen is not there, is told in a toast and the day goes on.
class NextGameScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "NextGameScreen";
    static constexpr const char SCREEN_ANALYTICS_NAME[] = "SCREEN_NEXT_GAME";
    static constexpr int LEADERBOARD_DELAY_MS = 250;
    static constexpr const char END_OF_CAMPAIGN_TOAST[] = "You've reached the end of the campaign for now";
    static constexpr const char MAX_LEVEL_TEXT[] = "Max";

    Platform::Ref<Platform::SceneObject> InboxChip;
    Platform::Ref<Platform::SceneObject> BountiesChip;
    Platform::Ref<Platform::SceneObject> BattlePassRewardToClaimIcon;
    Platform::Ref<Platform::Label> GuildTitle;
    Platform::Ref<Platform::Label> GuildLevelLabel;
    Platform::Ref<Platform::Label> GuildXpLabel;
    Platform::Ref<ScaleProgressBar> GuildXpBar;
    Platform::Ref<Platform::Label> TrainPowerSubtitle;
    Platform::Ref<DailyActionPickerPopup> DayActionPicker;
    Platform::Ref<GenericStringPickerPopup> TrainingChoicePicker;
    Platform::Ref<GuildApp::RegionPickerPopup> RegionPickerPopup;
    Platform::Ref<GamePopup> DungeonPopup;
    Platform::Ref<Platform::Label> DungeonDetailsTitle;
    Platform::Ref<Platform::Label> DungeonDetailsDescription;
    Platform::Ref<Platform::Label> DungeonDetailsOnlineLabel;
    Platform::Ref<Platform::Image> DungeonDetailsBackground;
    Platform::Ref<Platform::Image> DungeonDetailsForeground;
    Platform::Ref<GuildApp::InGameEventView> InGameEventView;
    Platform::Ref<GuildApp::PersonaView> PersonaView;
    Platform::Ref<GuildApp::TutorialDialog> TutorialDialog;
    // The reflex mini-game, placed over the hub before crafting and skill training.
    Platform::TemplateRef ZaDialogTemplate;
    std::vector<Platform::Ref<SeasonConditionedComponent>> ListSeasonConditionedComponents;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_ANALYTICS_NAME; }
    void UpdateUi();

    void OnLineupClick();
    void OnBattlePassClick();
    void OnPlayGuildWarClick();
    void OpenMerchantScreen();
    void OnInventoryClick();
    void SearchForGuildCandidates();

    Platform::Task<void> OnPlayClick();
    // Steps up to the season's save run before the caller goes on; the scores are sent later.
    Platform::Task<void> OnDayFinished(bool shouldSimulateDailyActivites);
    void ShowDungeonUi();
    // A picker of the day's action closed with no choice, after the day ended.
    void OnDaySkipped();
    void OnPlayDungeonClick();
    void OnSkipDungeonClick();

    void PlayMainQuest();
    Platform::Task<void> PlaySecondaryQuests();
    Platform::Task<void> PlaySecondaryQuestsWithFriend();
    Platform::Task<void> OpenTrainingScreen();
    Platform::Task<void> OnCraftClick();

    // Whether the last day end that was asked for ended the day (false: it failed and was put back).
    bool LastDayEnded() const { return lastDayEnded; }

    static void Describe(Platform::FieldTable& f);

private:
    // The action of a picker answer, its failures told in a toast.
    Platform::Task<void> StartDayAction(int answer);
    void ReportActionFailure(const std::exception& error);
    void PlayDungeon(bool skipQuest);
    // The reflex mini-game over the hub; true when won. The skill's icon on the pieces, if any.
    Platform::Task<bool> PlayZa(const Guild::GuildSkill* skill);
    void SubmitSeasonScore();

    bool lastDayEnded = false;
    int actionFailures = 0;
};

} // namespace GuildApp
