/*
 * Carries a quest from arrival to its victory or loss popup by showing what the quest runner
 * holds. OnNavigateTo picks or generates the quest and starts the runner; UpdateUi then reads the
 * runner's state and current step to show text, trap buttons, a fight or the loss popup. Player
 * input goes to the runner first, and the screen redraws from the outcome. In a fight,
 * InitCombatUi fills the panel, Update plays the timed turns and OnCombatFinished closes it;
 * currentCombat and isCombatStarted tell Update when it may play.
 */
#include "app/screens/quest/QuestScreen.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/popups/GamePopup.h"
#include "app/screens/bounties/RewardCell.h"
#include "app/screens/lineup/CharacterPortrait.h"
#include "app/screens/quest/CharacterCombatPortrait.h"
#include "app/system/AnalyticsNames.h"
#include "app/ui/AnimatedText.h"
#include "app/ui/SceneExtensions.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/Logger.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/characters/GuildNpc.h"
#include "guild/combat/GuildCombat.h"
#include "guild/combat/GuildCombatMessage.h"
#include "guild/config/GuildReward.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/monsters/GuildMonsterMetadata.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/powers/GuildPower.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestEngine.h"
#include "guild/quests/QuestRunEngines.h"
#include "guild/quests/QuestRunner.h"
#include "guild/quests/QuestStep.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "guild/world/GuildRegion.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LabelMarkup.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using Guild::GuildCombatMessage;
using Guild::QuestRunState;
using Guild::QuestStepType;
using Guild::QuestType;
using VexoEngine20::Logger;
namespace Names = AnalyticsNames;

// The run's bookkeeping with the other engines, and the screen's analytics in the run's order.
class QuestScreen::Engines : public Guild::QuestRunEngines {
public:
    explicit Engines(QuestScreen& screen) : screen(screen) {}

    void OnQuestStarted(const Guild::Quest& quest) override {
        // The general event goes out first, then the dungeon one, so a dungeon counts in both.
        screen.SendEvent(Names::EVENT_QUEST_START);
        if (quest.Type == QuestType::Dungeon) screen.SendEvent(Names::EVENT_QUEST_START_DUNGEON);
    }
    void OnDungeonFinished(Guild::GuildTeam& team, const Guild::QuestDungeon& dungeon, bool isWin) override {
        // The base class does its own work for the finished dungeon first; without this call the
        // override would replace it with analytics alone.
        QuestRunEngines::OnDungeonFinished(team, dungeon, isWin);
        screen.SendEvent(Names::EVENT_QUEST_END_DUNGEON);
        screen.SendEvent(isWin ? Names::EVENT_QUEST_END_DUNGEON_WIN : Names::EVENT_QUEST_END_DUNGEON_LOSS);
    }
    void OnQuestEnded(const Guild::Quest&, bool isWin) override {
        screen.SendEvent(Names::EVENT_QUEST_END);
        // Two events are sent for one ending: a won quest sends the general end event and then the
        // win event.
        screen.SendEvent(isWin ? Names::EVENT_QUEST_END_WIN : Names::EVENT_QUEST_END_LOSS);
    }

private:
    QuestScreen& screen;
};

// Defaulted here, after Engines is defined, so that the code which destroys the held Engines sees
// the complete type.
QuestScreen::QuestScreen() = default;
QuestScreen::~QuestScreen() = default;

void QuestScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("QuestBackground", &QuestScreen::QuestBackground);
    f.Field("QuestTitle", &QuestScreen::QuestTitle);
    f.Field("DialogText", &QuestScreen::DialogText);
    f.Field("NextStepButton", &QuestScreen::NextStepButton);
    f.Field("HeroPortraitsContainer", &QuestScreen::HeroPortraitsContainer);
    f.Field("HeroPortraitTemplate", &QuestScreen::HeroPortraitTemplate);
    f.Field("MonstersContainer", &QuestScreen::MonstersContainer);
    f.Field("ListMonsterPortraits", &QuestScreen::ListMonsterPortraits);
    f.Field("BossPortrait", &QuestScreen::BossPortrait);
    f.Field("CombatPanel", &QuestScreen::CombatPanel);
    f.Field("CombatPanelTitle", &QuestScreen::CombatPanelTitle);
    f.Field("CombatContent", &QuestScreen::CombatContent);
    f.Field("CombatCellTemplate", &QuestScreen::CombatCellTemplate);
    f.Field("TrapButtonsContainer", &QuestScreen::TrapButtonsContainer);
    f.Field("TrapButtons", &QuestScreen::TrapButtons);
    f.Field("TrapButtonTexts", &QuestScreen::TrapButtonTexts);
    f.Field("VictoryPopup", &QuestScreen::VictoryPopup);
    f.Field("VictoryText", &QuestScreen::VictoryText);
    f.Field("RewardsLayout", &QuestScreen::RewardsLayout);
    f.Field("RewardCellTemplate", &QuestScreen::RewardCellTemplate);
    f.Field("LossPopup", &QuestScreen::LossPopup);
    f.Field("LossText", &QuestScreen::LossText);
    f.Field("ParticlesGenericHit", &QuestScreen::ParticlesGenericHit);
    f.Field("ParticlesDeath", &QuestScreen::ParticlesDeath);
    f.Field("DelayBeforeDialogAppear", &QuestScreen::DelayBeforeDialogAppear);
    f.Field("CombatTransitionLengthMs", &QuestScreen::CombatTransitionLengthMs);
    f.Field("SecondsBetweenCombatRounds", &QuestScreen::SecondsBetweenCombatRounds);
    f.Handler("OnNextStepClick", &QuestScreen::OnNextStepClick);
    f.Handler("OnSkipCombatClick", &QuestScreen::OnSkipCombatClick);
    f.Handler("OnTrapChoiceClick", &QuestScreen::OnTrapChoiceClick);
}

// Without a runner there is no quest to have lost, so the answer is false.
bool QuestScreen::IsDead() const { return runner && runner->IsDead(); }

// --- Arrival ---

namespace {
void SetShown(Platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// An authored quest is shared configuration: the run plays a copy.
std::shared_ptr<Guild::Quest> CopyOf(const std::shared_ptr<const Guild::QuestDungeon>& entry) {
    // Null when there is no entry or the entry has no quest; OnNavigateTo then falls back to a
    // generated secondary quest.
    return entry && entry->Quest ? Platform::DeepClone(*entry->Quest) : nullptr;
}

// Leaves a screen that could not be set up once its loading is over (the screen below is then
// shown again).
Platform::Task<> LeaveAfterLoading(AbstractScreen& screen) {
    co_await Platform::NextFrame();
    screen.Finish(true);
}
} // namespace

void QuestScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    try {
        // Thrown to the handler below, so a missing season or team leaves the screen the same way
        // as a failure while the quest is made or started.
        if (!Season || !CoachTeam) throw std::logic_error("no guild game is loaded");
        auto& engine = Guild::GuildEngine::Instance();
        auto& quests = Guild::QuestEngine::GetInstance();
        // Kept because PrepareTeamForQuest and ShowLossDialog read the arguments again later.
        questArgs = args;
        // Gives null both for no arguments and for arguments of another type; either way a
        // secondary quest is generated below.
        const auto* quest = dynamic_cast<const QuestArgs*>(args.get());
        std::shared_ptr<Guild::Quest> played;
        if (quest) {
            questType = quest->Type;
            switch (quest->Type) {
            case QuestType::Secondary:
            case QuestType::Coop:
                region = quest->Region;
                played = quests.GenerateSecondaryQuest(*Season, *CoachTeam, quest->Type == QuestType::Coop, region.get(), -1);
                break;
            case QuestType::Campaign: played = CopyOf(engine.GetNextMainCampaignQuest(*CoachTeam)); break;
            case QuestType::Dungeon: played = CopyOf(engine.GetNextDungeon(*CoachTeam)); break;
            }
        }
        // Also reached when no campaign quest or dungeon is next. The type is then set to
        // Secondary so that QuestBackgroundSprite does not look for a campaign or dungeon picture
        // for a generated quest.
        if (!played) {
            questType = QuestType::Secondary;
            played = quests.GenerateSecondaryQuest(*Season, *CoachTeam, false, nullptr, -1);
        }
        PrepareTeamForQuest(std::move(played));
    } catch (const std::exception& e) {
        Logger::LogWarning(std::string("The quest cannot be played: ") + e.what());
        // The runner may already exist when its start throws. Dropping it makes UpdateUi, the
        // click handlers and the fight part of Update do nothing during the frame before the
        // screen leaves.
        runner.reset();
        Run(LeaveAfterLoading(*this));
        return;
    }
    UpdateUi();
}

void QuestScreen::PrepareTeamForQuest(std::shared_ptr<Guild::Quest> quest) {
    const auto* args = dynamic_cast<const QuestArgs*>(questArgs.get());
    // The runner gets a plain pointer to this listener, so it is made first and has to live as
    // long as the runner may report to it.
    engines = std::make_unique<Engines>(*this);
    Guild::QuestRunOptions options;
    if (args) options.CoopHumanId = args->CoopHumanId;
    options.Region = region;
    options.Listener = engines.get();
    runner = std::make_unique<Guild::QuestRunner>(CoachTeam, std::move(quest), std::move(options));
    // Heals the guild, sets the party and its order, starts the run; a skipped dungeon is lost
    // (and saved) here, before anything is shown.
    runner->Start(args && args->SkipQuest);
}

// --- Steps ---

std::string QuestScreen::QuestBackgroundSprite() const {
    // A region's picture wins. Otherwise the picture is taken from the campaign or dungeon entry,
    // because it is stored there and not in the quest copy being played. An empty result tells
    // UpdateUi to keep the background it has.
    if (region) return region->CombatBackgroundSprite;
    const auto& engine = Guild::GuildEngine::Instance();
    std::shared_ptr<const Guild::QuestDungeon> entry;
    if (questType == QuestType::Campaign) entry = engine.GetNextMainCampaignQuest(*CoachTeam);
    if (questType == QuestType::Dungeon) entry = engine.GetNextDungeon(*CoachTeam);
    return entry ? entry->BackgroundSprite : std::string();
}

void QuestScreen::UpdateUi() {
    if (!runner) return;
    const Guild::Quest& quest = *runner->GetQuest();
    if (auto* title = QuestTitle.Get()) title->SetText(quest.Name);
    if (auto* title = CombatPanelTitle.Get()) title->SetText(quest.Name);
    if (auto* background = QuestBackground.Get()) {
        const std::string sprite = QuestBackgroundSprite();
        // The picture already shown serves as the fallback, so a configured sprite that cannot be
        // used does not blank the background.
        if (!sprite.empty()) background->SetSprite(SpritePaths::FromConfigurationOr(sprite, background->sprite.path));
    }
    // Tested before the step, since a skipped dungeon is already lost at the first call and must
    // go straight to the popup.
    if (runner->State() == QuestRunState::Lost) {
        ShowLossDialog();
        return;
    }
    auto step = runner->CurrentStep();
    if (!step) return;

    // Trap steps are left out because DisplayTrapUi sets their text and decides about the buttons
    // itself.
    if (step->Type != QuestStepType::Trap) {
        DisplayText(runner->Text());
        HideTrapButtons();
    }
    // The step's type alone is not enough: once its fight is over, a combat step falls through to
    // the portraits and the next button below.
    if (step->Type == QuestStepType::Combat && runner->State() == QuestRunState::Combat && runner->CurrentCombat()) {
        const auto& monsters = Guild::GuildEngine::Instance().MonsterMetadatas;
        // The first listed monster decides whether this is a boss fight; a boss further down the
        // list does not count.
        auto first = monsters && !step->ListMonstersIds.empty() ? monsters->GetMonsterById(step->ListMonstersIds.front()) : nullptr;
        SetShown(HeroPortraitsContainer.Get(), false);
        SetShown(MonstersContainer.Get(), true);
        if (first && first->IsBoss) {
            // The boss has a picture of its own, so the image inside the first portrait is hidden.
            // The portrait object itself is left to InitCombatUi, which shows it with the same
            // combatant's data.
            if (!ListMonsterPortraits.empty() && ListMonsterPortraits.front())
                if (auto* image = ListMonsterPortraits.front()->CharacterImage.Get()) image->Object().SetActive(false);
            if (auto* boss = BossPortrait.Get()) {
                boss->SetSprite(SpritePaths::FromConfiguration(first->Sprite));
                boss->Object().SetActive(true);
            }
        } else if (auto* boss = BossPortrait.Get()) {
            boss->Object().SetActive(false);
        }
        // The button is hidden for the length of the fight; OnCombatFinished brings it back.
        ShowNextStep(false);
        Run(InitCombatUi(runner->CurrentCombat()));
        return;
    }
    SetShown(MonstersContainer.Get(), false);
    if (auto* boss = BossPortrait.Get()) boss->Object().SetActive(false);
    SetShown(HeroPortraitsContainer.Get(), true);
    if (step->Type == QuestStepType::Trap) {
        DisplayTrapUi();
    } else {
        ShowNextStep(true);
    }
    // A rest step's heal was made by the run; the portraits show it.
    DisplayHeroPortraits();
}

void QuestScreen::DisplayText(const std::string& text) {
    // The run has named its characters already; their names may hold anything a player typed.
    if (auto* dialog = DialogText.Get()) dialog->AnimateText(DelayBeforeDialogAppear, Platform::EscapeLabelMarkup(text));
}

void QuestScreen::HideTrapButtons() { SetShown(TrapButtonsContainer.Get(), false); }

void QuestScreen::ShowNextStep(bool shown) {
    if (auto* next = NextStepButton.Get()) next->Object().SetActive(shown);
}

void QuestScreen::DisplayTrapUi() {
    DisplayText(runner->Text());
    // The state and not the step's type decides: a trap step can be displayed without a choice
    // being open, and hiding the next button then would leave the player stuck.
    if (runner->State() != QuestRunState::TrapChoice) {
        // A trap with no choice to take reads as text.
        HideTrapButtons();
        ShowNextStep(true);
        return;
    }
    SetShown(TrapButtonsContainer.Get(), true);
    ShowNextStep(false);
    auto step = runner->CurrentStep();
    const auto& labels = runner->TrapLabels();
    for (size_t i = 0; i < TrapButtons.size(); ++i) {
        auto* button = TrapButtons[i].Get();
        if (!button) continue;
        // A button needs a choice that is not null as well as a label at its own index. With three
        // buttons and two choices, indices 0 and 1 are shown and the button at index 2 is hidden.
        // Indices are not shifted for a null choice, so a button's place still matches the choice
        // it stands for.
        const bool hasChoice = step && step->Trap && i < step->Trap->ListChoices.size() && step->Trap->ListChoices[i] &&
                               i < labels.size();
        button->Object().SetActive(hasChoice);
        if (hasChoice && i < TrapButtonTexts.size())
            if (auto* text = TrapButtonTexts[i].Get()) text->SetText(labels[i]);
    }
}

void QuestScreen::OnTrapChoiceClick(int choiceIndex) {
    // A negative index is refused before the cast, because -1 as size_t would become the largest
    // possible index.
    if (!runner || choiceIndex < 0) return;
    // A second tap, or a tap once the trap is behind, changes nothing.
    if (!runner->ChooseTrap(static_cast<size_t>(choiceIndex))) return;
    // The text is read again after the choice, so the dialog shows what the runner has to say now
    // and not the trap's question.
    DisplayText(runner->Text());
    HideTrapButtons();
    ShowNextStep(true);
    DisplayHeroPortraits();
}

void QuestScreen::DisplayHeroPortraits() {
    auto* container = HeroPortraitsContainer.Get();
    if (!container || HeroPortraitTemplate.Empty()) return;
    // The portraits are rebuilt from the runner's party at each call, which is how changes made by
    // a step or a trap choice become visible.
    SceneExtensions::DestroyAllChildren(container);
    const auto avatars = runner->ParticipantAvatars();
    // Stops at the party's size or at MAX_HERO_PORTRAITS, whichever is smaller; members beyond the
    // limit take part without a portrait.
    for (size_t i = 0; i < avatars.size() && i < MAX_HERO_PORTRAITS; ++i) {
        auto& cell = InstantiateWidget(HeroPortraitTemplate, *container, true);
        if (auto* portrait = cell.GetComponent<CharacterPortrait>()) portrait->SetCharacter(*avatars[i], false, false);
    }
}

void QuestScreen::ShowLossDialog() {
    // A dungeon the player chose to skip was not fought: it is not told as a defeat.
    const auto* args = dynamic_cast<const QuestArgs*>(questArgs.get());
    const bool skipped = args && args->SkipQuest;
    // The quest's own loss text is used for a real defeat, and the translated skip text for a
    // dungeon given up.
    if (auto* text = LossText.Get()) text->SetText(skipped ? GetString(SKIPPED_TEXT_KEY) : runner->GetQuest()->LossText);
    auto* popup = LossPopup.Get();
    if (!popup) return;
    popup->Show();
    if (!skipped) return;
    // The title is found by its path inside the popup. If that path changes, the authored title
    // stays in place without a warning.
    if (auto* title = popup->Object().Find("Panel/Title"))
        if (auto* label = title->GetComponent<Platform::Label>()) label->SetText(GetString(SKIPPED_TITLE_KEY));
}

void QuestScreen::ShowVictoryDialog() {
    const Guild::Quest& quest = *runner->GetQuest();
    // A missing layout or template leaves out the reward cells alone; the text and the popup are
    // still shown.
    if (auto* layout = RewardsLayout.Get(); layout && !RewardCellTemplate.Empty()) {
        // Cells from an earlier call are removed so that the rewards are not listed twice. The
        // cells just display the rewards; nothing is paid here.
        SceneExtensions::DestroyAllChildren(layout);
        for (const auto& reward : quest.ListRewards) {
            if (!reward) continue;
            auto& cell = InstantiateWidget(RewardCellTemplate, *layout, true);
            if (auto* rewardCell = cell.GetComponent<RewardCell>()) rewardCell->SetReward(*reward);
        }
    }
    if (auto* text = VictoryText.Get()) text->SetText(quest.VictoryText);
    if (auto* popup = VictoryPopup.Get()) popup->Show();
}

void QuestScreen::OnNextStepClick() {
    if (!runner || !runner->Next()) return; // fights, trap choices and a won quest offer no next step
    // The state is read after Next has moved the run on, so finishing the last step opens the
    // victory popup at once and UpdateUi is not called for a won quest.
    if (runner->State() == QuestRunState::Won)
        ShowVictoryDialog();
    else
        UpdateUi(); // the next step, or the loss popup again (the run saved the season)
}

// --- Combat ---

Platform::Task<> QuestScreen::InitCombatUi(std::shared_ptr<Guild::GuildCombat> combat) {
    // The fight is taken by value, so this coroutine keeps it alive across the wait even if the
    // screen drops its own pointer.
    currentCombat = combat;
    // Holds Update back until the panel is filled; otherwise turns would be played during the
    // transition.
    isCombatStarted = false;
    // Despite its name this holds seconds since the last turn, so the first turn also waits the
    // full pause.
    lastCombatRound = 0;
    const auto& monsters = Guild::GuildEngine::Instance().MonsterMetadatas;
    for (size_t i = 0; i < ListMonsterPortraits.size(); ++i) {
        auto* portrait = ListMonsterPortraits[i].Get();
        if (!portrait) continue;
        // Portraits and monsters are paired by index. With four portraits and two monsters, the
        // portraits at 2 and 3 are hidden; monsters beyond the last portrait fight without being
        // shown.
        if (i >= combat->ListAwayTeamCharacters.size() || !combat->ListAwayTeamCharacters[i]) {
            portrait->Object().SetActive(false);
            continue;
        }
        const auto& npc = *combat->ListAwayTeamCharacters[i];
        if (auto metadata = monsters ? monsters->GetMonsterById(npc.MonsterMetadataId) : nullptr) portrait->SetMonsterInfo(*metadata);
        portrait->SetCharacter(npc, true, false);
        portrait->Object().SetActive(true);
    }
    co_await Platform::DelayMs(CombatTransitionLengthMs);
    // The wait gives time for the fight to end or for another to take its place. Going on would
    // then fill the panel with the wrong fighters and start Update on them.
    if (currentCombat != combat) co_return;
    SetShown(CombatPanel.Get(), true);
    SceneExtensions::DestroyAllChildren(CombatContent.Get());
    // Emptied together with the panel, since the old references point at cells that were just
    // destroyed.
    listCombatHomeCells.clear();
    for (const auto& npc : combat->ListHomeTeamCharacters)
        if (npc) AddCombatCell(npc);
    // Set last: from the next Update on, the turns run against a complete list of cells.
    isCombatStarted = true;
}

void QuestScreen::AddCombatCell(const std::shared_ptr<Guild::GuildNpc>& npc) {
    auto* content = CombatContent.Get();
    if (!content || CombatCellTemplate.Empty()) return;
    auto& cell = InstantiateWidget(CombatCellTemplate, *content, true);
    auto* portrait = cell.GetComponent<CharacterPortrait>();
    if (!portrait) {
        Logger::LogWarning("the combat cell template holds no character portrait on its root");
        return;
    }
    portrait->SetCharacter(*npc, false, false);
    auto* powerCell = cell.GetComponent<CharacterCombatPortrait>();
    if (powerCell && powerCell->PowerButton) {
        // An empty power id is not looked up. An id that finds no power is treated the same way,
        // and the button is hidden.
        auto power = npc->SelectedPowerId.empty() ? nullptr : Guild::GuildEngine::Instance().GetPowerById(npc->SelectedPowerId);
        // Without a power there is nothing to ask for.
        powerCell->PowerButton->Object().SetActive(power != nullptr);
        powerCell->SetPowerInQueue(false);
        if (power) {
            powerCell->SetPower(*power);
            // Whether the power may be used is asked once, as the cell is built; later changes to
            // the button come from OnUsePowerClick.
            powerCell->PowerButton->SetInteractable(CanUsePower(*npc, *power));
            // The handler keeps the combatant and the power alive through shared pointers but
            // holds the cell by a Ref, so a click that arrives after the panel was cleared finds
            // no cell and is dropped.
            powerCell->PowerButton->onClick.Add(Lifetime(), [this, cellRef = Platform::Ref<CharacterCombatPortrait>(powerCell), npc, power] {
                if (auto* target = cellRef.Get()) OnUsePowerClick(*target, *npc, *power);
            });
        }
    }
    listCombatHomeCells.emplace_back(portrait);
}

bool QuestScreen::CanUsePower(const Guild::GuildNpc& npc, const Guild::GuildPower& power) const {
    return runner && runner->CanUsePower(npc, power);
}

void QuestScreen::OnUsePowerClick(CharacterCombatPortrait& cell, const Guild::GuildNpc& npc, const Guild::GuildPower& power) {
    // Clicks can still arrive between the end of a fight and the hiding of its panel; they are
    // ignored here.
    if (!runner || !currentCombat || currentCombat->IsFinished) return;
    // The run refuses the dead and a power that its frequency no longer allows.
    if (!runner->RequestPower(npc, power)) return;
    // The mark comes after the runner has accepted the request, so a refused click leaves the cell
    // unchanged. UpdateCombatUi takes the mark off when this combatant is the last attacker or is
    // dead.
    cell.SetPowerInQueue(true);
    // An at-will power can be asked for again, so its button stays usable. With another frequency
    // the button goes dead at once and is set afresh when the next fight builds its cells.
    if (power.Frequency != Guild::GuildPower::FrequencyUsage::AtWill) cell.DisablePowerButton();
}

void QuestScreen::Update() {
    // The back key closes the victory or loss popup; it never leaves a quest under way.
    HandleBackKey(false);
    if (!currentCombat || !isCombatStarted || !runner) return;
    // The fight plays by itself: the window keeps drawing until it ends.
    GetScene().RequestFrame();
    // The pause is counted in frames that do not play a turn, and the comparison is strict. With a
    // pause of 1 second and frames of 0.25, the fourth frame reaches 1.0, which is not enough; the
    // fifth reaches 1.25 and the sixth plays the turn.
    if (lastCombatRound > SecondsBetweenCombatRounds) {
        runner->PlayCombatTurn();
        // Drawn before the end of the fight is handled, because OnCombatFinished lets go of
        // currentCombat and the last blow could not be shown afterwards.
        UpdateCombatUi();
        lastCombatRound = 0;
        // The run settles the step as soon as the fight ends and lets go of it.
        if (currentCombat->IsFinished || runner->CurrentCombat() != currentCombat) Run(OnCombatFinished());
    } else {
        lastCombatRound += GetScene().Time().deltaTime;
    }
}

void QuestScreen::UpdateCombatUi() {
    if (!currentCombat) return;
    const Guild::GuildCombat& combat = *currentCombat;
    for (const auto& ref : listCombatHomeCells) {
        auto* cell = ref.Get();
        if (!cell) continue;
        // Cells are matched to combatants by id and not by index, since AddCombatCell may have
        // skipped some and the two lists need not line up.
        auto it = std::find_if(combat.ListHomeTeamCharacters.begin(), combat.ListHomeTeamCharacters.end(),
                               [cell](const auto& npc) { return npc && npc->Id == cell->CharacterId; });
        if (it == combat.ListHomeTeamCharacters.end()) continue;
        const Guild::GuildNpc& npc = **it;
        const bool lastAttacker = combat.LastAttacker.get() == &npc;
        cell->SetCharacter(npc, false, true);
        cell->SetLastAttackStatus(combat.GetLastCharacterAttackStatus(npc.Id), npc.IsDead(), lastAttacker);
        if (auto* power = cell->Object().GetComponent<CharacterCombatPortrait>()) {
            power->SetCharacter(npc);
            // The combatant has just acted, so the request is no longer waiting. A dead one was
            // already cleared by SetCharacter.
            if (lastAttacker) power->SetPowerInQueue(false);
        }
        ConsumeMessageForCharacter(*cell, npc);
    }
    // Monsters are matched by index, the same pairing InitCombatUi made, and the loop ends with
    // the shorter list.
    for (size_t i = 0; i < combat.ListAwayTeamCharacters.size() && i < ListMonsterPortraits.size(); ++i) {
        auto* cell = ListMonsterPortraits[i].Get();
        const auto& npc = combat.ListAwayTeamCharacters[i];
        if (!cell || !npc) continue;
        cell->SetCharacter(*npc, true, true);
        cell->SetLastAttackStatus(combat.GetLastCharacterAttackStatus(npc->Id), npc->IsDead(), combat.LastAttacker == npc);
        ConsumeMessageForCharacter(*cell, *npc);
    }
}

void QuestScreen::ConsumeMessageForCharacter(CharacterPortrait& cell, const Guild::GuildNpc& character) {
    // At most one message is taken for a combatant at each turn, so several waiting for the same
    // one are shown over several turns.
    auto message = currentCombat ? currentCombat->GetNextMessageForNpc(character) : nullptr;
    if (!message) return;
    switch (message->Type) {
    case GuildCombatMessage::MessageType::Hit:
    case GuildCombatMessage::MessageType::Power: {
        // A copy, so that changing the path below does not alter the generic effect for later
        // hits.
        Platform::TemplateRef effect = ParticlesGenericHit;
        if (!message->MessageExtraData.empty()) {
            // The message may name its own effect. For the extra data "Fire" the file looked for
            // is "Fire.xml" in the effects folder, while the template path is stored without the
            // ending. If the file does not exist, the generic effect stays in place.
            const std::string own = EFFECTS_FOLDER + message->MessageExtraData;
            if (Platform::Resources::Exists(own + ".xml"))
                effect.path = own;
            else
                Logger::LogWarning("No effect template \"" + own + "\": the generic hit is shown");
        }
        cell.PlayParticles(effect);
        break;
    }
    case GuildCombatMessage::MessageType::Death: cell.PlayParticles(ParticlesDeath); break;
    case GuildCombatMessage::MessageType::None: break;
    }
    // Done for each type, also for one that shows nothing, so that a message already handled does
    // not hold up those behind it.
    currentCombat->ConsumeMessage(message);
}

Platform::Task<> QuestScreen::OnCombatFinished() {
    // The run has paid the step's rewards to the guild and the party, or ended the quest lost
    // (and saved it); what is left is showing it.
    isCombatStarted = false;
    // Cleared before the wait, together with the flag above, so that Update plays no further turn
    // and a pending InitCombatUi for this fight gives up.
    currentCombat.reset();
    // Read before the wait, so the text now and the popup later follow the same outcome of this
    // fight.
    const bool dead = runner->IsDead();
    if (!dead) DisplayText(runner->Text()); // a line of victory
    ShowNextStep(true);
    co_await Platform::DelayMs(CombatTransitionLengthMs);
    // The panel stays up through the wait, which leaves the result of the last turn visible for a
    // moment.
    SetShown(CombatPanel.Get(), false);
    // A defeat goes on to the loss popup by itself. After a win the line of victory stays until
    // the player presses the next button.
    if (dead) UpdateUi();
}

} // namespace GuildApp
