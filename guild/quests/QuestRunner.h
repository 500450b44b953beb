#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {
class VerbatimValues;
}

namespace Guild {

class GuildCharacter;
class GuildCombat;
class GuildHuman;
class GuildNpc;
class GuildPower;
class GuildRegion;
class GuildTeam;
class Quest;
class QuestDungeon;
class QuestDungeons;
class QuestStep;

// What a quest run tells the engines it does not own, at the moments the quest screen does.
// Every default does nothing, so a headless run needs none of them.
class QuestRunListener {
public:
    virtual ~QuestRunListener() = default;
    // The party is set.
    virtual void OnQuestStarted(const Quest& /*quest*/) {}
    // The player's dungeon score is recorded: personality engine, feed and the rival guilds' runs.
    virtual void OnDungeonFinished(GuildTeam& /*team*/, const QuestDungeon& /*dungeon*/, bool /*isWin*/) {}
    // Bounties.
    virtual void OnQuestCompleted(Quest& /*quest*/, GuildTeam& /*team*/, bool /*isWin*/, const GuildRegion* /*region*/) {}
    // Battle pass (its feature gate is the listener's).
    virtual void OnQuestWon(const Quest& /*quest*/, bool /*isDungeon*/) {}
    // The season, and with withProfile the profile too, should be saved now: both once the
    // quest is won or lost, the season alone at each tap on the loss popup.
    virtual void OnSaveRequested(bool /*withProfile*/) {}
    // Analytics of the quest's end.
    virtual void OnQuestEnded(const Quest& /*quest*/, bool /*isWin*/) {}
};

enum class QuestRunState : int32_t {
    NotStarted = 0,
    Step = 1,       // a step's text is shown; Next goes on
    Combat = 2,     // turns are played until the fight ends
    TrapChoice = 3, // waiting for one of the trap's choices
    Won = 4,        // paid and closed
    Lost = 5,       // closed as a loss
};

struct QuestRunOptions {
    std::string CoopHumanId; // the friend of a quest with a friend
    std::shared_ptr<const GuildRegion> Region; // where a secondary or coop quest is played
    // None: from the guild engine's running in-game events when the quest is won.
    std::optional<float> XpMultiplier;
    QuestRunListener* Listener = nullptr; // not owned; may be none
};

// One run of one of the player's quests, step by step, as the quest screen plays it: the party,
// dialogue, rest, trap and combat steps, and the win and loss endings. The screen only shows
// what the runner holds; a headless driver calls PlayToEnd for the same road.
//
// The runner plays the quest it is given and changes its run fields; give it a copy of an
// authored campaign quest, which is shared configuration.
class QuestRunner {
public:
    static constexpr const char RANDOM_CHARACTER_TOKEN[] = "RANDOM_CHARACTER";
    static constexpr const char VICTORY_TEXTS_KEY[] = "victory_texts";
    static constexpr const char QUEST_SKIPPED_LOG[] = "Quest skipped";
    static constexpr const char REQUESTING_POWER_LOG[] = " is requesting power ";
    using TrapChooser = std::function<size_t(const QuestRunner&)>;

    // std::invalid_argument for a missing guild or quest, or a quest without steps.
    QuestRunner(std::shared_ptr<GuildTeam> team, std::shared_ptr<Quest> quest, QuestRunOptions options = {});
    ~QuestRunner();
    QuestRunner(const QuestRunner&) = delete;
    QuestRunner& operator=(const QuestRunner&) = delete;

    // Heals the guild, sets the party and shows the first step; a skipped quest is lost at once.
    void Start(bool skipQuest = false);
    // The next-step button. False when the button is not offered (combat, trap choice, ended).
    bool Next();

    // Combat steps.
    const std::shared_ptr<GuildCombat>& CurrentCombat() const { return currentCombat; }
    bool CanUsePower(const GuildNpc& npc, const GuildPower& power) const;
    // Queues the power for the combatant's next turn. False when refused.
    bool RequestPower(const GuildNpc& npc, const GuildPower& power);
    // One combatant's action; the step is settled when the fight ends.
    void PlayCombatTurn();

    // Trap steps.
    const std::shared_ptr<GuildCharacter>& TrapTarget() const { return trapTarget; }
    const std::vector<std::string>& TrapLabels() const { return trapLabels; }
    // False when no choice is awaited or the index names none.
    bool ChooseTrap(size_t choiceIndex);
    // The choice whose statistic beats its difficulty by the most (first on ties); draws nothing.
    size_t SuggestTrapChoice() const;

    // Plays to the end as a player who opens every fight with the selected powers and picks
    // traps with `chooser` (default SuggestTrapChoice). True on a win.
    bool PlayToEnd(const TrapChooser& chooser = {});

    QuestRunState State() const { return state; }
    bool IsDead() const { return isDead; }
    int32_t StepIndex() const { return questStep; }
    std::shared_ptr<const QuestStep> CurrentStep() const;
    // The text the screen types out now: the step's, a trap's outcome or a combat's victory line.
    const std::string& Text() const { return text; }
    // The heal of the last rest step.
    std::optional<int32_t> LastHeal() const { return lastHeal; }
    const std::shared_ptr<Quest>& GetQuest() const { return quest; }
    const std::shared_ptr<GuildTeam>& GetTeam() const { return team; }
    // The participants' avatars in participation order.
    std::vector<std::shared_ptr<GuildCharacter>> ParticipantAvatars() const;
    // The campaign entry of a campaign quest or a dungeon; none for other quests.
    std::shared_ptr<const QuestDungeon> CampaignEntry() const;

private:
    void PrepareTeamForQuest();
    void ShowStep();
    void DisplayTrap(const QuestStep& step);
    void PlayRestStep(const QuestStep& step);
    void OnCombatFinished();
    void FinishQuest();
    void OnQuestFailure();
    void EndAsLoss();
    bool AllGuildMembersDead() const;
    std::string DisplayText(std::string_view raw, VexoEngine20::VerbatimValues& values) const;
    const QuestDungeons* Campaign() const; // the dungeons for a dungeon, else the main campaign
    std::string CampaignId() const;

    std::shared_ptr<GuildTeam> team;
    std::shared_ptr<Quest> quest;
    QuestRunOptions options;
    QuestRunState state = QuestRunState::NotStarted;
    int32_t questStep = 0;
    bool isDead = false;
    std::string text;
    std::optional<int32_t> lastHeal;
    std::shared_ptr<GuildCombat> currentCombat;
    std::shared_ptr<GuildCharacter> trapTarget;
    std::vector<std::string> trapLabels;
};

} // namespace Guild
