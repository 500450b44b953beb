#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCombat;
class GuildNpc;
class GuildPower;
class GuildRegion;
class Quest;
class QuestRunner;
class QuestStep;
} // namespace Guild

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class AnimatedText;
class CharacterCombatPortrait;
class CharacterPortrait;
class GamePopup;

// Plays one quest of the player's guild step by step: dialogue, rests, traps with a choice, and
// fights that run by themselves one turn at a time while the player may call on powers; it ends
// on the victory popup with the quest's rewards, or on the loss popup. The quest's rules, and
// what its end tells the other engines, are the guild game's (QuestRunner, QuestRunEngines):
// this screen shows what the run holds and passes the taps on.
class QuestScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "QuestScreen";
    // What the hub hands the screen manager (the template is Prefabs/UI/Screens/Game/QuestScreen).
    static constexpr const char SCREEN_PATH[] = "Game/Quest";
    static constexpr const char SCREEN_NAME[] = "SCREEN_QUEST";
    static constexpr const char RANDOM_CHARACTER_TOKEN[] = "RANDOM_CHARACTER";
    static constexpr size_t MAX_HERO_PORTRAITS = 5;
    // A power's effect name ("Fx/fire") is a template below this folder.
    static constexpr const char EFFECTS_FOLDER[] = "Prefabs/UI/";

    // --- Set in the template ---
    Platform::Ref<Platform::Image> QuestBackground;
    Platform::Ref<Platform::Label> QuestTitle;
    Platform::Ref<AnimatedText> DialogText;
    Platform::Ref<Platform::Button> NextStepButton;
    Platform::Ref<Platform::SceneObject> HeroPortraitsContainer;
    Platform::TemplateRef HeroPortraitTemplate;
    Platform::Ref<Platform::SceneObject> MonstersContainer;
    std::vector<Platform::Ref<CharacterPortrait>> ListMonsterPortraits;
    Platform::Ref<Platform::Image> BossPortrait;
    Platform::Ref<Platform::SceneObject> CombatPanel;
    Platform::Ref<Platform::Label> CombatPanelTitle;
    Platform::Ref<Platform::SceneObject> CombatContent;
    Platform::TemplateRef CombatCellTemplate;
    Platform::Ref<Platform::SceneObject> TrapButtonsContainer;
    std::vector<Platform::Ref<Platform::Button>> TrapButtons;
    std::vector<Platform::Ref<Platform::Label>> TrapButtonTexts;
    Platform::Ref<GamePopup> VictoryPopup;
    Platform::Ref<Platform::Label> VictoryText;
    Platform::Ref<Platform::SceneObject> RewardsLayout;
    Platform::TemplateRef RewardCellTemplate;
    // string keys: quest_skipped_title, quest_skipped_text
    static constexpr const char SKIPPED_TITLE_KEY[] = "quest_skipped_title";
    static constexpr const char SKIPPED_TEXT_KEY[] = "quest_skipped_text";
    Platform::Ref<GamePopup> LossPopup;
    Platform::Ref<Platform::Label> LossText;
    Platform::TemplateRef ParticlesGenericHit;
    Platform::TemplateRef ParticlesDeath;
    float DelayBeforeDialogAppear = 0.2f;
    int CombatTransitionLengthMs = 600;
    float SecondsBetweenCombatRounds = 0.8f;

    QuestScreen();
    ~QuestScreen() override;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_NAME; }

    // The next-step button.
    void OnNextStepClick();
    void OnSkipCombatClick() {}
    // Trap button i.
    void OnTrapChoiceClick(int choiceIndex);
    // A combat cell's power button.
    void OnUsePowerClick(CharacterCombatPortrait& cell, const Guild::GuildNpc& npc, const Guild::GuildPower& power);
    bool CanUsePower(const Guild::GuildNpc& npc, const Guild::GuildPower& power) const;

    // The run played here; none before the screen is shown.
    Guild::QuestRunner* Runner() const { return runner.get(); }
    const std::shared_ptr<Guild::GuildCombat>& CurrentCombat() const { return currentCombat; }
    bool IsCombatStarted() const { return isCombatStarted; }
    bool IsDead() const;
    const std::vector<Platform::Ref<CharacterPortrait>>& CombatHomeCells() const { return listCombatHomeCells; }

    static void Describe(Platform::FieldTable& f);

protected:
    // Plays the fight's turns; the back key does nothing here.
    void Update() override;

private:
    class Engines;

    void PrepareTeamForQuest(std::shared_ptr<Guild::Quest> quest);
    void UpdateUi();
    void ShowLossDialog();
    void ShowVictoryDialog();
    void DisplayText(const std::string& text);
    void DisplayTrapUi();
    void HideTrapButtons();
    void ShowNextStep(bool shown);
    void DisplayHeroPortraits();
    Platform::Task<> InitCombatUi(std::shared_ptr<Guild::GuildCombat> combat);
    void AddCombatCell(const std::shared_ptr<Guild::GuildNpc>& npc);
    void UpdateCombatUi();
    void ConsumeMessageForCharacter(CharacterPortrait& cell, const Guild::GuildNpc& character);
    Platform::Task<> OnCombatFinished();
    std::string QuestBackgroundSprite() const;

    std::shared_ptr<const INavigationArgs> questArgs;
    std::optional<Guild::QuestType> questType;
    std::shared_ptr<const Guild::GuildRegion> region;
    std::unique_ptr<Engines> engines;
    std::unique_ptr<Guild::QuestRunner> runner;
    std::shared_ptr<Guild::GuildCombat> currentCombat;
    float lastCombatRound = 0;
    bool isCombatStarted = false;
    std::vector<Platform::Ref<CharacterPortrait>> listCombatHomeCells;
};

} // namespace GuildApp
