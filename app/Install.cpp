/*
 * Wires the app together in one function. InstallApp installs the guild game and the UI widgets,
 * then fills shared registries: component classes by name, two data types for serialization, and
 * callbacks that put static app state back. Between these it hands the guild engine a factory for
 * analytics senders and gives the tablet scaling code the device model. A component that templates
 * refer to needs both its include and its registration here.
 */
#include "app/Install.h"

#include "app/popups/ConfirmPopup.h"
#include "app/popups/DailyActionPickerPopup.h"
#include "app/popups/GamePopup.h"
#include "app/popups/GenericStringPickerPopup.h"
#include "app/popups/PopupTitleAnimation.h"
#include "app/popups/RegionCell.h"
#include "app/popups/RegionPickerPopup.h"
#include "app/screens/castle/CastleBuildingCell.h"
#include "app/screens/castle/CastleMainScreen.h"
#include "app/screens/battlepass/BattlePassCell.h"
#include "app/screens/battlepass/BattlePassCellContainer.h"
#include "app/screens/battlepass/BattlePassScreen.h"
#include "app/screens/battlepass/BattlePassView.h"
#include "app/screens/bounties/BountiesScreen.h"
#include "app/screens/bounties/BountyCell.h"
#include "app/screens/bounties/RewardCell.h"
#include "app/screens/lineup/CandidatesListScreen.h"
#include "app/screens/lineup/CharacterDraggableCell.h"
#include "app/screens/lineup/CharacterPortrait.h"
#include "app/screens/lineup/LineupCell.h"
#include "app/screens/lineup/LineupOrganizerView.h"
#include "app/screens/lineup/LineupScreen.h"
#include "app/screens/character/CharacterCustomizationScreen.h"
#include "app/screens/character/CharacterDetailsScreen.h"
#include "app/screens/feed/PersonaCell.h"
#include "app/screens/feed/PersonaView.h"
#include "app/screens/feed/PlayerTalkCell.h"
#include "app/screens/feed/PlayerTalkScreen.h"
#include "app/screens/powers/PowerCell.h"
#include "app/screens/powers/PowerDetailsActions.h"
#include "app/screens/powers/PowerDetailsDialog.h"
#include "app/screens/powers/PowerTreeCell.h"
#include "app/screens/powers/PowersScreen.h"
#include "app/screens/powers/SkillCell.h"
#include "app/screens/powers/SkillsScreen.h"
#include "app/screens/powers/StatView.h"
#include "app/screens/quest/CharacterCombatPortrait.h"
#include "app/screens/quest/CombatEffect.h"
#include "app/screens/quest/QuestScreen.h"
#include "app/screens/items/InventoryScreen.h"
#include "app/screens/items/ItemDetailsActions.h"
#include "app/screens/items/ItemDetailsPopup.h"
#include "app/screens/items/MerchantItemCell.h"
#include "app/screens/items/MerchantScreen.h"
#include "app/screens/reflex/XpRewardBottomSheet.h"
#include "app/screens/reflex/ZaDialog.h"
#include "app/screens/create/CreateCharacterScreen.h"
#include "app/screens/guildwar/GuildWarScreen.h"
#include "app/screens/guildwar/GuildWarUnitCell.h"
#include "app/screens/hub/InGameEventView.h"
#include "app/screens/hub/NextGameScreen.h"
#include "app/screens/hub/SeasonConditionedComponent.h"
#include "app/screens/inbox/InboxCell.h"
#include "app/screens/inbox/InboxScreen.h"
#include "app/screens/meta/CurrencyView.h"
#include "app/screens/meta/HelpCell.h"
#include "app/screens/meta/HelpScreen.h"
#include "app/screens/meta/MoreScreen.h"
#include "app/screens/meta/ProcKnightScene.h"
#include "app/screens/meta/SeasonScreen.h"
#include "app/screens/meta/SeasonTeamCell.h"
#include "app/screens/lineup/CandidateCell.h"
#include "app/screens/triumphs/TriumphCategoryCell.h"
#include "app/screens/triumphs/TriumphCategoryScreen.h"
#include "app/screens/triumphs/TriumphCell.h"
#include "app/screens/triumphs/TriumphsScreen.h"
#include "app/screens/tutorial/IlvaneTutorialScreen.h"
#include "app/screens/tutorial/TutorialCursor.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "app/shell/AbstractPlayerScreen.h"
#include "app/shell/AbstractScreen.h"
#include "app/shell/BottomView.h"
#include "app/shell/GameScene.h"
#include "app/shell/GuildEngineHost.h"
#include "app/shell/BackKeyControl.h"
#include "app/shell/SaveNoticesView.h"
#include "app/shell/ScreenManager.h"
#include "app/toasts/Toast.h"
#include "app/toasts/ToastService.h"
#include "app/strings/TranslatableComponent.h"
#include "app/strings/TranslationService.h"
#include <memory>

#include "app/ui/AnimatedText.h"
#include "app/ui/ColorUtils.h"
#include "app/ui/FxManager.h"
#include "app/ui/GizmoGrid.h"
#include "app/ui/ScaleProgressBar.h"
#include "app/ui/AndroidOnlyComponent.h"
#include "app/ui/DisableOnAwake.h"
#include "app/ui/GetFocusOnEnable.h"
#include "app/ui/OnlyInEditor.h"
#include "app/ui/UiScalerUtils.h"
#include "app/system/AnalyticsSender.h"
#include "app/system/AppInfo.h"
#include "app/system/AppSettings.h"
#include "app/system/ILeaderboardService.h"
#include "app/system/LeaderboardSubmission.h"
#include "app/system/OsTaskHelper.h"
#include "guild/appseams/AnalyticsSenderFactory.h"
#include "guild/Install.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/Install.h"

namespace GuildApp {

void InstallApp() {
    // The two lower layers go in first, so that everything below is added on top of what they set
    // up. Keep new app registrations after both calls.
    Guild::Install();
    Platform::InstallUi();
    // Taken by reference on purpose: a plain auto would ask for a copy, and names registered in a
    // copy would never reach the shared instance.
    auto& r = Platform::ComponentRegistry::Instance();
    // Every component call in this function pairs a class with its own TYPE_NAME, so the name
    // lives in one place, the class. Changing that string, for example "ConfirmPopup" in
    // ConfirmPopup.h, changes the name a template has to use, even though this function stays the
    // same and still compiles.
    r.Register<AnimatedText>(AnimatedText::TYPE_NAME);
    r.Register<ColorUtils>(ColorUtils::TYPE_NAME);
    r.Register<ScaleProgressBar>(ScaleProgressBar::TYPE_NAME);
    // A few classes registered here, such as this one, IPadCanvasScaler, PlaySound and
    // ZaHitEffect, have no include under their own name; they come in through another header of
    // the list. Removing an include that looks unneeded can therefore break one of these lines.
    r.Register<IPadHeaderImageScaler>(IPadHeaderImageScaler::TYPE_NAME);
    r.Register<IPadCanvasScaler>(IPadCanvasScaler::TYPE_NAME);
    r.Register<GetFocusOnEnable>(GetFocusOnEnable::TYPE_NAME);
    r.Register<FxManager>(FxManager::TYPE_NAME);
    r.Register<PlaySound>(PlaySound::TYPE_NAME);
    // Registered without a build condition, like OnlyInEditor below, so the name is known on every
    // platform and a template that carries the component can be read on the others too.
    r.Register<AndroidOnlyComponent>(AndroidOnlyComponent::TYPE_NAME);
    r.Register<OnlyInEditor>(OnlyInEditor::TYPE_NAME);
    r.Register<DisableOnAwake>(DisableOnAwake::TYPE_NAME);
    r.Register<GizmoGrid>(GizmoGrid::TYPE_NAME);

    r.Register<GameScene>(GameScene::TYPE_NAME);
    r.Register<GuildEngineHost>(GuildEngineHost::TYPE_NAME);
    r.Register<ScreenManager>(ScreenManager::TYPE_NAME);
    // The two abstract bases go through RegisterAbstract, because an abstract class has no
    // instances to create. A concrete screen derived from them still needs its own Register line.
    r.RegisterAbstract<AbstractScreen>(AbstractScreen::TYPE_NAME);
    r.RegisterAbstract<AbstractPlayerScreen>(AbstractPlayerScreen::TYPE_NAME);
    r.Register<BottomView>(BottomView::TYPE_NAME);
    r.Register<SaveNoticesView>(SaveNoticesView::TYPE_NAME);
    r.Register<BackKeyControl>(BackKeyControl::TYPE_NAME);
    r.Register<Toast>(Toast::TYPE_NAME);
    r.Register<ToastService>(ToastService::TYPE_NAME);
    r.Register<TranslationService>(TranslationService::TYPE_NAME);
    r.Register<TranslatableComponent>(TranslatableComponent::TYPE_NAME);
    // The operating system's side: the guild engine makes the app's analytics sender, the
    // tablet adjustments see the host's model.
    Guild::AnalyticsSenderFactory::Set([] { return std::make_shared<AnalyticsSender>(); });
    // The model is pushed in once, during installation, so that scalers created later from
    // templates find it already set.
    UiScalerUtils::SetDeviceModel(AppInfo::DeviceModel());
    auto& types = Platform::TypeRegistry::Instance();
    // These are data types, not scene components: they go to the TypeRegistry and are registered
    // without a name argument.
    types.Register<AppSettings>();
    types.Register<LeaderboardSubmission>();
    // The four reset callbacks are only stored here, each under its own key; installing resets
    // nothing. They capture no variables, so they stay valid after this function returns. A new
    // class that keeps static state needs a callback of this kind, or its state carries over from
    // one test to the next.
    Platform::RegisterReset("AppSettings", [] { AppSettings::ResetForTests(); });
    Platform::RegisterReset("GuildEngineHost", [] { GuildEngineHost::ResetForTests(); });
    // The leaderboard service is reset through its ordinary setter, with null in place of a
    // service, where the neighbouring entries call functions made for tests.
    Platform::RegisterReset("LeaderboardService", [] { SetLeaderboardService(nullptr); });
    // The key names the launcher because that is the one part of OsTaskHelper this callback
    // replaces, with an empty value.
    Platform::RegisterReset("OsTaskHelper.Launcher", [] { OsTaskHelper::SetLauncherForTests({}); });

    // GamePopup points at this component through its TitleAnimation field, so a template of a
    // popup with an animated title depends on both names being registered.
    r.Register<PopupTitleAnimation>(PopupTitleAnimation::TYPE_NAME);
    // A base class, yet registered as a concrete component: it has no pure virtual methods of its
    // own, and a panel that only has to open and close can use it directly.
    r.Register<GamePopup>(GamePopup::TYPE_NAME);
    r.Register<ConfirmPopup>(ConfirmPopup::TYPE_NAME);
    r.Register<GenericStringPickerPopup>(GenericStringPickerPopup::TYPE_NAME);
    // Derived popups need their own entry, since registering a base does not cover them. Their
    // inherited fields come from the chain of Describe calls, here from DailyActionPickerPopup to
    // GenericStringPickerPopup to GamePopup, and not from the order of these lines.
    r.Register<DailyActionPickerPopup>(DailyActionPickerPopup::TYPE_NAME);
    r.Register<RegionPickerPopup>(RegionPickerPopup::TYPE_NAME);
    r.Register<RegionCell>(RegionCell::TYPE_NAME);

    r.Register<ZaDialog>(ZaDialog::TYPE_NAME);
    r.Register<ZaHitEffect>(ZaHitEffect::TYPE_NAME);
    r.Register<XpRewardBottomSheet>(XpRewardBottomSheet::TYPE_NAME);
    r.Register<PersonaView>(PersonaView::TYPE_NAME);
    r.Register<PersonaCell>(PersonaCell::TYPE_NAME);
    r.Register<PlayerTalkScreen>(PlayerTalkScreen::TYPE_NAME);
    r.Register<PlayerTalkCell>(PlayerTalkCell::TYPE_NAME);

    r.Register<CharacterDetailsScreen>(CharacterDetailsScreen::TYPE_NAME);
    r.Register<CharacterCustomizationScreen>(CharacterCustomizationScreen::TYPE_NAME);
    r.Register<CreateCharacterScreen>(CreateCharacterScreen::TYPE_NAME);
    // The class belongs to the lineup folder but is registered away from the other lineup cells,
    // so search for the class name before adding a line that seems to be absent.
    r.Register<CandidateCell>(CandidateCell::TYPE_NAME);
    r.Register<TutorialCursor>(TutorialCursor::TYPE_NAME);
    r.Register<TutorialDialog>(TutorialDialog::TYPE_NAME);
    r.Register<IlvaneTutorialScreen>(IlvaneTutorialScreen::TYPE_NAME);
    r.Register<InGameEventView>(InGameEventView::TYPE_NAME);
    r.Register<SeasonConditionedComponent>(SeasonConditionedComponent::TYPE_NAME);
    r.Register<NextGameScreen>(NextGameScreen::TYPE_NAME);

    // Order within these groups carries no meaning: PowersScreen stands before the cells of its
    // folder, while BountyCell stands before BountiesScreen. Each line only ties one name to one
    // class.
    r.Register<PowersScreen>(PowersScreen::TYPE_NAME);
    r.Register<PowerTreeCell>(PowerTreeCell::TYPE_NAME);
    r.Register<PowerCell>(PowerCell::TYPE_NAME);
    r.Register<PowerDetailsDialog>(PowerDetailsDialog::TYPE_NAME);
    r.Register<PowerDetailsActions>(PowerDetailsActions::TYPE_NAME);
    r.Register<SkillsScreen>(SkillsScreen::TYPE_NAME);
    r.Register<SkillCell>(SkillCell::TYPE_NAME);
    r.Register<StatView>(StatView::TYPE_NAME);
    r.Register<CastleMainScreen>(CastleMainScreen::TYPE_NAME);
    r.Register<CastleBuildingCell>(CastleBuildingCell::TYPE_NAME);
    r.Register<CharacterPortrait>(CharacterPortrait::TYPE_NAME);
    r.Register<RewardCell>(RewardCell::TYPE_NAME);
    r.Register<BountyCell>(BountyCell::TYPE_NAME);
    r.Register<BountiesScreen>(BountiesScreen::TYPE_NAME);
    r.Register<LineupCell>(LineupCell::TYPE_NAME);
    r.Register<CharacterDraggableCell>(CharacterDraggableCell::TYPE_NAME);
    r.Register<LineupOrganizerView>(LineupOrganizerView::TYPE_NAME);
    r.Register<LineupScreen>(LineupScreen::TYPE_NAME);
    r.Register<CandidatesListScreen>(CandidatesListScreen::TYPE_NAME);

    // Leaving out a line does not stop the build, because templates refer to components by string.
    // The gap can only show at run time, when something asks for the name.
    r.Register<InboxScreen>(InboxScreen::TYPE_NAME);
    r.Register<InboxCell>(InboxCell::TYPE_NAME);
    r.Register<SeasonScreen>(SeasonScreen::TYPE_NAME);
    r.Register<SeasonTeamCell>(SeasonTeamCell::TYPE_NAME);
    r.Register<HelpScreen>(HelpScreen::TYPE_NAME);
    r.Register<HelpCell>(HelpCell::TYPE_NAME);
    r.Register<MoreScreen>(MoreScreen::TYPE_NAME);
    r.Register<CurrencyView>(CurrencyView::TYPE_NAME);
    r.Register<ProcKnightScene>(ProcKnightScene::TYPE_NAME);

    r.Register<QuestScreen>(QuestScreen::TYPE_NAME);
    // A separate class from the CharacterPortrait registered above, with its own header and name;
    // a template has to give the exact one.
    r.Register<CharacterCombatPortrait>(CharacterCombatPortrait::TYPE_NAME);
    r.Register<CombatEffect>(CombatEffect::TYPE_NAME);
    r.Register<MerchantItemCell>(MerchantItemCell::TYPE_NAME);
    r.Register<ItemDetailsActions>(ItemDetailsActions::TYPE_NAME);
    r.Register<ItemDetailsPopup>(ItemDetailsPopup::TYPE_NAME);
    r.Register<InventoryScreen>(InventoryScreen::TYPE_NAME);
    r.Register<MerchantScreen>(MerchantScreen::TYPE_NAME);
    r.Register<GuildWarScreen>(GuildWarScreen::TYPE_NAME);
    r.Register<GuildWarUnitCell>(GuildWarUnitCell::TYPE_NAME);
    r.Register<BattlePassScreen>(BattlePassScreen::TYPE_NAME);
    r.Register<BattlePassView>(BattlePassView::TYPE_NAME);
    r.Register<BattlePassCellContainer>(BattlePassCellContainer::TYPE_NAME);
    r.Register<BattlePassCell>(BattlePassCell::TYPE_NAME);
    r.Register<TriumphsScreen>(TriumphsScreen::TYPE_NAME);
    r.Register<TriumphCategoryScreen>(TriumphCategoryScreen::TYPE_NAME);
    r.Register<TriumphCategoryCell>(TriumphCategoryCell::TYPE_NAME);
    r.Register<TriumphCell>(TriumphCell::TYPE_NAME);
}

} // namespace GuildApp
