/*
 * Drives the hub between two days: UpdateUi paints it from the season, and OnPlayClick lets the
 * player choose the day's action, starts it and ends the day. The action and the day's end are
 * separate tasks: the action runs to its first wait, then the day is ended, and the action goes on
 * afterwards. lastDayEnded tells a late cancel and the dungeon path whether the day really passed.
 * A dungeon day goes around the picker and ends the day before its quest opens. Failures of a day
 * action or of the day's end are caught here and told in a toast.
 */
#include "app/screens/hub/NextGameScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/popups/DailyActionPickerPopup.h"
#include "app/popups/GamePopup.h"
#include "app/popups/GenericStringPickerPopup.h"
#include "app/popups/RegionPickerPopup.h"
#include "app/screens/battlepass/BattlePassScreen.h"
#include "app/screens/guildwar/GuildWarScreen.h"
#include "app/screens/hub/InGameEventView.h"
#include "app/screens/items/InventoryScreen.h"
#include "app/screens/items/MerchantScreen.h"
#include "app/screens/lineup/CandidatesListScreen.h"
#include "app/screens/lineup/LineupScreen.h"
#include "app/screens/hub/SeasonConditionedComponent.h"
#include "app/screens/feed/PersonaView.h"
#include "app/screens/quest/QuestScreen.h"
#include "app/screens/reflex/ZaDialog.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "app/shell/ScreenManager.h"
#include "app/system/ILeaderboardService.h"
#include "app/system/Leaderboards.h"
#include "app/ui/ScaleProgressBar.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "guild/config/GuildSkill.h"
#include "guild/engine/GuildEngine.h"
#include "guild/events/InGameEventRules.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "guild/world/GuildRegion.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Template.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

using Guild::GuildEngine;
using VexoEngine20::Logger;

namespace {
// string key: next_game_screen_unavailable, next_game_action_error, next_game_day_error, next_game_no_partner,
// next_game_save_error, next_game_day_save_error
constexpr const char SCREEN_UNAVAILABLE_KEY[] = "next_game_screen_unavailable";
constexpr const char SAVE_ERROR_KEY[] = "next_game_save_error";
constexpr const char DAY_SAVE_ERROR_KEY[] = "next_game_day_save_error";
constexpr const char ACTION_ERROR_KEY[] = "next_game_action_error";
constexpr const char DAY_ERROR_KEY[] = "next_game_day_error";
constexpr const char NO_PARTNER_KEY[] = "next_game_no_partner";
constexpr const char DAY_SKIPPED_KEY[] = "day_skipped";
// The folder and the system's reason, when the error is a file that could not be written.
const std::system_error* SaveFailure(const std::exception& error) { return dynamic_cast<const std::system_error*>(&error); }

// The toasts about failed saves name this folder, so the player can see where the write went
// wrong.
std::string SaveFolder() { return VexoEngine20::SaveManager::GetSavePath(VexoEngine20::DataSaver::SAVE_FOLDER); }

} // namespace

void NextGameScreen::Describe(Platform::FieldTable& f) {
    // The base adds its own fields to the same table; without this call they would be missing for
    // this screen.
    AbstractPlayerScreen::Describe(f);
    f.Field("InboxChip", &NextGameScreen::InboxChip);
    f.Field("BountiesChip", &NextGameScreen::BountiesChip);
    f.Field("BattlePassRewardToClaimIcon", &NextGameScreen::BattlePassRewardToClaimIcon);
    f.Field("GuildTitle", &NextGameScreen::GuildTitle);
    f.Field("GuildLevelLabel", &NextGameScreen::GuildLevelLabel);
    f.Field("GuildXpLabel", &NextGameScreen::GuildXpLabel);
    f.Field("GuildXpBar", &NextGameScreen::GuildXpBar);
    f.Field("TrainPowerSubtitle", &NextGameScreen::TrainPowerSubtitle);
    f.Field("DayActionPicker", &NextGameScreen::DayActionPicker);
    f.Field("TrainingChoicePicker", &NextGameScreen::TrainingChoicePicker);
    f.Field("RegionPickerPopup", &NextGameScreen::RegionPickerPopup);
    f.Field("DungeonPopup", &NextGameScreen::DungeonPopup);
    f.Field("DungeonDetailsTitle", &NextGameScreen::DungeonDetailsTitle);
    f.Field("DungeonDetailsDescription", &NextGameScreen::DungeonDetailsDescription);
    f.Field("DungeonDetailsOnlineLabel", &NextGameScreen::DungeonDetailsOnlineLabel);
    f.Field("DungeonDetailsBackground", &NextGameScreen::DungeonDetailsBackground);
    f.Field("DungeonDetailsForeground", &NextGameScreen::DungeonDetailsForeground);
    f.Field("InGameEventView", &NextGameScreen::InGameEventView);
    f.Field("PersonaView", &NextGameScreen::PersonaView);
    f.Field("TutorialDialog", &NextGameScreen::TutorialDialog);
    f.Field("ZaDialogTemplate", &NextGameScreen::ZaDialogTemplate);
    f.Field("ListSeasonConditionedComponents", &NextGameScreen::ListSeasonConditionedComponents);
    // The strings are what a click is bound by, so renaming a method here does not rename its
    // entry.
    f.Handler("OnLineupClick", &NextGameScreen::OnLineupClick);
    f.Handler("OnBattlePassClick", &NextGameScreen::OnBattlePassClick);
    f.Handler("OnPlayGuildWarClick", &NextGameScreen::OnPlayGuildWarClick);
    f.Handler("OpenMerchantScreen", &NextGameScreen::OpenMerchantScreen);
    f.Handler("OnInventoryClick", &NextGameScreen::OnInventoryClick);
    f.Handler("OnPlayClick", &NextGameScreen::OnPlayClick);
    f.Handler("OnPlayDungeonClick", &NextGameScreen::OnPlayDungeonClick);
    f.Handler("OnSkipDungeonClick", &NextGameScreen::OnSkipDungeonClick);
}

void NextGameScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    // The base call comes first because it takes the season and guild records that the rest of the
    // screen reads; OnDayFinished calls it again to refresh them after a failed day.
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack && CoachTeam) Logger::Log("Welcome " + CoachTeam->teamCompleteName());
    UpdateUi();
}

void NextGameScreen::UpdateUi() {
    // Everything is read afresh from the records, so this can be called after any change. Without
    // a season or guild the widgets keep what they show.
    if (!Season || !CoachTeam) return;
    auto& engine = GuildEngine::Instance();
    const auto& data = engine.GameMasterData();
    // The guild's name is the player's own: its label reads no markup.
    if (auto* title = GuildTitle.Get()) title->SetText(CoachTeam->teamCompleteName());
    if (auto* level = GuildLevelLabel.Get()) level->SetText(GetString("player_level_formatter", CoachTeam->Level));
    // The label shows the guild's total, while the bar covers the current level's span. With
    // thresholds of 100 and 250 and an Xp of 175, the label reads 175/250 and the bar stands
    // halfway. At the top level the label turns into a fixed text.
    const int minXp = CoachTeam->GetPreviousLevelXpRequired(data);
    const int maxXp = CoachTeam->GetNextLevelXpRequired(data);
    if (auto* xp = GuildXpLabel.Get())
        xp->SetText(CoachTeam->Level >= data.MaxGuildLevel ? std::string(MAX_LEVEL_TEXT)
                                                           : Platform::Format("{0}/{1}", CoachTeam->Xp, maxXp));
    if (auto* bar = GuildXpBar.Get())
        bar->UpdateBar(static_cast<float>(CoachTeam->Xp), static_cast<float>(minXp), static_cast<float>(maxXp), false);
    if (auto* subtitle = TrainPowerSubtitle.Get()) {
        // The hint tells how many trainings are left until the next point. Without a player
        // character the progress counts as 0, so the full number is shown.
        const int progression = CoachHuman && CoachHuman->Character ? CoachHuman->Character->PowerPointProgression : 0;
        subtitle->SetText(GetString("powers_training_hint", Guild::GuildCharacter::POWER_TRAININGS_PER_POINT - progression));
    }
    if (auto* feed = PersonaView.Get()) feed->UpdateUi(Season, CoachTeam);
    if (auto* card = InGameEventView.Get()) card->UpdateUi(*Season);
    if (auto* chip = InboxChip.Get()) {
        // The message engine may be absent; the chip is then hidden, as when nothing is unread.
        auto postman = VexoEngine20::DataContainer::Instance().GetPostmanEngine();
        chip->SetActive(postman && postman->HasUnreadMessages(false));
    }
    if (auto* chip = BountiesChip.Get()) chip->SetActive(Guild::BountyEngine::Instance().HasWaitingChallenge());
    for (const auto& widget : ListSeasonConditionedComponents)
        if (auto* w = widget.Get()) w->OnSeasonChanged();
    if (auto* dialog = TutorialDialog.Get()) dialog->InitIfNeeded(CoachTeam, Object().Name());
    if (auto* icon = BattlePassRewardToClaimIcon.Get()) icon->SetActive(Guild::BattlePassEngine::Instance().HasRewardToClaim());
}

// --- Plain navigations ---

void NextGameScreen::OnLineupClick() { NavigateToScreen(LineupScreen::SCREEN_PATH); }
void NextGameScreen::OnBattlePassClick() { NavigateToScreen(BattlePassScreen::SCREEN_PATH); }
void NextGameScreen::OnPlayGuildWarClick() { NavigateToScreen(GuildWarScreen::SCREEN_PATH); }
void NextGameScreen::OpenMerchantScreen() { NavigateToScreen(MerchantScreen::SCREEN_PATH); }

void NextGameScreen::OnInventoryClick() {
    // The inventory is opened for one member by id, so without the player's own record there is
    // nothing to open.
    if (CoachHuman) NavigateToScreen(InventoryScreen::SCREEN_PATH, std::make_shared<IInventoryArgs>(CoachHuman->Id));
}

void NextGameScreen::SearchForGuildCandidates() {
    if (!CoachTeam) return;
    GuildEngine::Instance().SearchForCandidates(*CoachTeam);
    // Saved between the search and the navigation, so the result of the search is kept even if the
    // list screen cannot be opened.
    SaveSeason();
    NavigateToScreen(CandidatesListScreen::SCREEN_PATH);
}

// --- The day ---

Platform::Task<void> NextGameScreen::OnPlayClick() {
    if (!Season || !CoachTeam) co_return;
    Logger::Log(Platform::Format("Welcome to day {0}", Season->CurrentDay));
    // On a dungeon day the action picker is not offered: the popup's play and skip buttons end the
    // day through PlayDungeon.
    if (Season->IsDungeonAvailable()) {
        ShowDungeonUi();
        co_return;
    }
    auto* picker = DayActionPicker.Get();
    if (!picker) co_return;
    // Nothing has changed while this picker is open, so closing it costs nothing. The pickers
    // opened later by an action are different: the day ends behind them, and closing one spends
    // it.
    const int answer = co_await picker->Show(*Season, GuildEngine::Instance().GameMasterData().MainCampaign.get());
    if (answer < 0) co_return; // closed: no action, no day
    // The action runs up to its first wait (a popup, the mini-game) or to its end; the day ends
    // right after, while its popup may still be open.
    Run(StartDayAction(answer));
    Run(OnDayFinished(true));
    // The hub shows the new day at once, under a popup of the action still open too.
    UpdateUi();
}

// Reached when a picker opened by an action is closed. If the day could not end, lastDayEnded is
// false and the player is not told that a day was skipped.
void NextGameScreen::OnDaySkipped() {
    // The picker was closed after the day had ended: said plainly, and the hub shows the new day.
    if (lastDayEnded) ToastWithTranslation(DAY_SKIPPED_KEY);
    UpdateUi();
}

Platform::Task<void> NextGameScreen::StartDayAction(int answer) {
    // OnPlayClick starts this task without awaiting it, so the errors are caught here, where they
    // can still be told to the player.
    try {
        // Any other answer plays the main quest.
        switch (answer) {
        // Awaiting the action keeps its later steps inside the try as well: an error thrown after
        // a popup's wait still reaches the catch below.
        case DailyActionPickerPopup::SECONDARY_QUESTS: co_await PlaySecondaryQuests(); break;
        case DailyActionPickerPopup::COOP_QUEST: co_await PlaySecondaryQuestsWithFriend(); break;
        case DailyActionPickerPopup::RECRUITING: SearchForGuildCandidates(); break;
        case DailyActionPickerPopup::CRAFTING: co_await OnCraftClick(); break;
        case DailyActionPickerPopup::MERCHANT: OpenMerchantScreen(); break;
        case DailyActionPickerPopup::TRAINING: co_await OpenTrainingScreen(); break;
        case DailyActionPickerPopup::GUILD_WAR: OnPlayGuildWarClick(); break;
        default: PlayMainQuest(); break;
        }
    } catch (const std::exception& e) {
        ReportActionFailure(e);
    }
}

void NextGameScreen::ReportActionFailure(const std::exception& error) {
    ++actionFailures;
    Logger::LogWarning(std::string("The day's action failed: ") + error.what());
    // A failed write is told first, with the system's reason and the folder, for example when the
    // disk is full. After that a missing template is told apart from other errors.
    const bool missingScreen = dynamic_cast<const Platform::TemplateError*>(&error) != nullptr;
    if (const auto* failed = SaveFailure(error))
        Toast(GetString(SAVE_ERROR_KEY, failed->code().message(), SaveFolder()));
    else
        ToastWithTranslation(missingScreen ? SCREEN_UNAVAILABLE_KEY : ACTION_ERROR_KEY);
    // The action may have changed the guild before it failed, so the hub is painted again.
    UpdateUi();
}

// Runs without a wait up to the leaderboard delay. PlayDungeon reads lastDayEnded straight after
// starting this task, so a wait placed before the flag is set would make it read the value of an
// earlier day.
Platform::Task<void> NextGameScreen::OnDayFinished(bool shouldSimulateDailyActivites) {
    try {
        GuildEngine::Instance().EndDay(shouldSimulateDailyActivites);
        lastDayEnded = true;
    } catch (const std::exception& e) {
        // The engine has put the day back as it was: take its records again.
        lastDayEnded = false;
        Logger::LogWarning(std::string("The day could not end: ") + e.what());
        // The screen's pointers may still lead to records of the abandoned day; the base call
        // fetches the restored ones before UpdateUi reads them.
        AbstractPlayerScreen::OnNavigateTo(nullptr, true);
        if (const auto* failed = SaveFailure(e))
            Toast(GetString(DAY_SAVE_ERROR_KEY, failed->code().message(), SaveFolder()));
        else
            ToastWithTranslation(DAY_ERROR_KEY);
        UpdateUi();
        // A day that did not end sends no score.
        co_return;
    }
    try {
        // The day's files are small: waiting for them here means a failed write is told now,
        // not found missing at the next start.
        GuildEngine::Instance().WaitForSaves();
    } catch (const std::exception& e) {
        Logger::LogWarning(std::string("The day's save failed: ") + e.what());
        // The day stays ended here: lastDayEnded is not reset and the score is still sent. An
        // error that is not a system error has no code, so its own text is shown instead.
        const auto* failed = SaveFailure(e);
        Toast(GetString(SAVE_ERROR_KEY, failed ? failed->code().message() : std::string(e.what()), SaveFolder()));
    }
    // The score is read after this wait, not before it, so the boards get the SeasonXp the guild
    // has at that moment.
    co_await Platform::DelayMs(LEADERBOARD_DELAY_MS);
    SubmitSeasonScore();
}

// The same value goes to both boards; the answers are only logged.
void NextGameScreen::SubmitSeasonScore() {
    if (!CoachTeam) return;
    auto service = GetLeaderboardService();
    // Without a leaderboard service the score is dropped quietly; nothing else in the day depends
    // on it.
    if (!service) return;
    auto logAnswer = [](bool success, const std::string& error) {
        if (success)
            Logger::Log("Submitting best score to leaderboard");
        else
            Logger::Log("Error when posting to leaderboard: " + error);
    };
    service->SubmitScore(Leaderboards::BEST_SEASON, CoachTeam->SeasonXp, logAnswer);
    service->SubmitScore(Leaderboards::BEST_INDIVIDUAL_SEASON, CoachTeam->SeasonXp, logAnswer);
}

// --- The dungeon day ---

void NextGameScreen::ShowDungeonUi() {
    if (!CoachTeam) return;
    auto dungeon = GuildEngine::Instance().GetNextDungeon(*CoachTeam);
    // Without a next dungeon no popup opens, and the day does not end either.
    if (!dungeon) return;
    if (auto* title = DungeonDetailsTitle.Get()) title->SetText(dungeon->Name);
    if (auto* description = DungeonDetailsDescription.Get()) {
        auto& text = VexoEngine20::DataContainer::Instance().ProceduralTextEngine;
        // Without a text engine the description is shown as the configuration holds it.
        description->SetText(text ? text->ReplaceAllProceduralText(dungeon->Description) : dungeon->Description);
    }
    // Art the configuration names but the game does not ship is left out.
    auto showArt = [](Platform::Image* image, const std::string& spriteId) {
        if (!image) return;
        const std::string path = SpritePaths::FromConfigurationOr(spriteId, "");
        image->SetSprite(path);
        // Switched both ways, so a picture hidden for one dungeon comes back for the next one that
        // has art.
        image->Object().SetActive(!path.empty());
    };
    showArt(DungeonDetailsBackground.Get(), dungeon->BackgroundSprite);
    showArt(DungeonDetailsForeground.Get(), dungeon->ForegroundSprite);
    if (auto* online = DungeonDetailsOnlineLabel.Get()) {
        // Of 5 members with 3 online, the label gets 3 and 5. An empty slot is not counted as
        // online but does count in the total.
        int count = 0;
        for (const auto& human : CoachTeam->ListPlayers)
            if (human && human->IsOnline) ++count;
        online->SetText(GetString("next_game_dungeon_online", count, static_cast<int>(CoachTeam->ListPlayers.size())));
    }
    // Shown last, once its texts and pictures are filled in.
    if (auto* popup = DungeonPopup.Get()) popup->Show();
}

// Both buttons end the day and open the quest screen; they differ in the SkipQuest flag handed to
// it.
void NextGameScreen::OnPlayDungeonClick() { PlayDungeon(false); }
void NextGameScreen::OnSkipDungeonClick() { PlayDungeon(true); }

// No daily activities on the dungeon day; the day is ended and saved before the quest opens.
void NextGameScreen::PlayDungeon(bool skipQuest) {
    // Started without being awaited, so the quest opens without waiting for the leaderboard delay;
    // the day itself has ended or failed by the time Run returns.
    Run(OnDayFinished(false));
    if (!lastDayEnded) return; // the popup stays: the day can be tried again
    if (auto* popup = DungeonPopup.Get()) popup->Hide();
    auto args = std::make_shared<QuestArgs>(Guild::QuestType::Dungeon);
    args->SkipQuest = skipQuest;
    // These clicks do not pass through StartDayAction, so a quest screen that cannot open is
    // reported from here. The day has already ended by then.
    try {
        NavigateToScreen(QuestScreen::SCREEN_PATH, args);
    } catch (const std::exception& e) {
        ReportActionFailure(e);
    }
}

// --- The actions ---

void NextGameScreen::PlayMainQuest() {
    if (!CoachTeam) return;
    // When the campaign has no quest left, a toast replaces the navigation; the day ends all the
    // same, since OnPlayClick does not look at the action's outcome.
    if (!GuildEngine::Instance().GetNextMainCampaignQuest(*CoachTeam)) {
        Toast(END_OF_CAMPAIGN_TOAST);
        return;
    }
    NavigateToScreen(QuestScreen::SCREEN_PATH, std::make_shared<QuestArgs>(Guild::QuestType::Campaign));
}

Platform::Task<void> NextGameScreen::PlaySecondaryQuests() {
    auto* picker = RegionPickerPopup.Get();
    if (!picker) co_return;
    // This is the action's first wait, so the day ends while the region is being chosen and the
    // quest opens after it.
    auto region = co_await picker->ShowForRegion();
    if (!region) {
        OnDaySkipped();
        co_return;
    }
    auto args = std::make_shared<QuestArgs>(Guild::QuestType::Secondary);
    args->Region = region;
    NavigateToScreen(QuestScreen::SCREEN_PATH, args);
}

Platform::Task<void> NextGameScreen::PlaySecondaryQuestsWithFriend() {
    if (!CoachTeam || !PlayerProfile) co_return;
    const auto partners = CoachTeam->GetListCoopPartners(PlayerProfile->CoachHumanId);
    // Checked before the draw below, whose result is used without a null test.
    if (partners.empty()) {
        ToastWithTranslation(NO_PARTNER_KEY);
        co_return;
    }
    // Drawn and marked before the first wait, because the day ends as soon as this task waits;
    // marked later, the partner would already have been through the day's simulation.
    auto partner = VexoEngine20::ListExtensions::Sample(partners);
    // The partner's day is spent with the player: the day's simulation leaves him out.
    partner->OnDailyActivityPlayed(true, true, true, false);
    auto* picker = RegionPickerPopup.Get();
    if (!picker) co_return;
    auto region = co_await picker->ShowForRegion();
    if (!region) {
        OnDaySkipped();
        co_return;
    }
    auto args = std::make_shared<QuestArgs>(Guild::QuestType::Coop);
    args->Region = region;
    // The quest gets the partner's id rather than the record itself.
    args->CoopHumanId = partner->Id;
    NavigateToScreen(QuestScreen::SCREEN_PATH, args);
}

Platform::Task<void> NextGameScreen::OpenTrainingScreen() {
    auto* picker = TrainingChoicePicker.Get();
    if (!picker) co_return;
    const int answer = co_await picker->Show(std::nullopt, {}, -1);
    // A closed picker is told as a skipped day; the check below then returns for it and for
    // missing records alike.
    if (answer < 0) OnDaySkipped();
    if (answer < 0 || !CoachTeam || !PlayerProfile) co_return;
    // Looked up after the wait, because the day has ended in the meantime and a failed day makes
    // the screen take its records again.
    auto trainee = CoachTeam->GetHumanById(PlayerProfile->CoachHumanId);
    if (!trainee || !trainee->Character) co_return;
    auto& avatar = *trainee->Character;
    auto& engine = GuildEngine::Instance();
    const auto& events = engine.ListCurrentInGameEvents;
    auto& bounties = Guild::BountyEngine::Instance();
    // Answer 0 trains powers; the higher answers stand for skills.
    if (answer == 0) {
        avatar.OnPowerTraining();
        // The event's bonus is a second training in the same go. The bounty below still moves by
        // 1, however often the training counted.
        if (Guild::InGameEventRules::HasPowerShardTrainingBonus(events)) avatar.OnPowerTraining();
        SaveSeason();
        bounties.AddProgressToBountyofType(Guild::BountyEngine::BountyType::TrainPowers, 1, true);
        Toast(GetString("skill_train_success_powers", avatar.PowerPointProgression));
        UpdateUi();
        co_return;
    }
    // Skills are shifted by one to leave 0 for powers: answer 3 asks for the skill type with value
    // 2. An unknown type ends the action without training.
    auto skill = engine.GetSkillByType(static_cast<Guild::SkillType>(answer - 1));
    if (!skill) co_return;
    avatar.OnSkillTrained(*skill);
    if (Guild::InGameEventRules::HasSkillProgressionBonus(events, skill->Type)) avatar.OnSkillTrained(*skill);
    // Three outcomes are kept apart: empty when the trial is not enabled, true when it is won,
    // false otherwise. The toast's text is chosen by them.
    std::optional<bool> trial;
    if (IsFeatureEnabled(Guild::FeatureType::Za)) {
        trial = co_await PlayZa(skill.get());
        // Trainings add up: the basic one, the event's bonus and a won trial make 3 calls. The
        // save below comes after the trial, so it covers them together.
        if (*trial) avatar.OnSkillTrained(*skill);
    }
    SaveSeason();
    bounties.AddProgressToBountyofType(Guild::BountyEngine::BountyType::TrainSkill, 1, true);
    // The reflex trial's outcome is told with the training's.
    Toast(GetString(!trial ? "skill_train_success" : *trial ? "skill_train_success_won" : "skill_train_success_lost", skill->Name));
    UpdateUi();
}

Platform::Task<void> NextGameScreen::OnCraftClick() {
    std::optional<bool> trial;
    // The trial has to come first because its outcome is passed to the crafting. When the feature
    // is off nothing waits here, and the crafting is finished before the day ends.
    if (IsFeatureEnabled(Guild::FeatureType::Za)) trial = co_await PlayZa(nullptr);
    // No trial and a lost trial both mean no bonus; they differ only in the toast.
    const bool zaBonus = trial.value_or(false);
    // The crafter is the guild's first member: the player's own gamer.
    if (!CoachTeam || CoachTeam->ListPlayers.empty() || !CoachTeam->ListPlayers.front()->Character) co_return;
    const int gold = GuildEngine::Instance().NpcDoesCrafting(*CoachTeam, *CoachTeam->ListPlayers.front()->Character, zaBonus, true);
    // Saved before the toast tells the gold, so the player is not shown a gain that was not yet
    // handed to the save.
    SaveSeason();
    Toast(GetString(!trial ? "skill_craft_success" : *trial ? "skill_craft_success_won" : "skill_craft_success_lost", gold));
    UpdateUi();
}

// The game places itself over the hub and removes itself once it has answered.
Platform::Task<bool> NextGameScreen::PlayZa(const Guild::GuildSkill* skill) {
    // Without a template the trial counts as not won and nothing is placed over the hub.
    if (ZaDialogTemplate.Empty()) co_return false;
    auto& placed = InstantiateWidget(ZaDialogTemplate, GetCanvas(), true);
    auto* za = placed.GetComponent<ZaDialog>();
    if (!za) {
        // The placed object would otherwise stay over the hub. ReportActionFailure recognises the
        // error type and tells the player that the screen is unavailable.
        placed.Destroy();
        throw Platform::TemplateError(ZaDialogTemplate.path + " holds no reflex mini-game");
    }
    // Crafting passes no skill, so the pieces then keep the look the template gave them.
    if (skill) za->SetPiecesIcon(skill->Icon);
    // A training's trial is titled with its skill, a crafting's with the craft.
    const std::string title = skill ? GetString("skill_train_trial_title", skill->Name) : GetString("skill_craft");
    co_return co_await za->Show(title, ZaDialog::Difficulty::Regular, GetScreenManager());
}

} // namespace GuildApp
