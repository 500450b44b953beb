#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {
class VerbatimValues;
}

namespace Guild {

class GameMasterData;
class GuildCharacter;
class GuildHuman;
class GuildMonsterMetadata;
class GuildMonsterMetadatas;
class GuildPersonaEngine;
class GuildRegion;
class GuildSeason;
class GuildTeam;
class Quest;
class QuestDungeon;
class QuestGeneratorMetadatas;
class QuestPlot;
struct QuestPlotCast;
class QuestStep;
class QuestTemplate;
class QuestTemplateStepType;

// Builds secondary quests from templates and plots, pays and closes quests, and plays whole
// quests automatically for computer-run members. No state of its own.
//
// It reads the installed guild configuration and the guild engine's monster catalogue, and
// writes texts through the shared template expander.
class QuestEngine {
public:
    using AvatarList = std::vector<std::shared_ptr<GuildCharacter>>;
    using HumanList = std::vector<std::shared_ptr<GuildHuman>>;

    static constexpr const char NPC_FIRST_NAME_TOKEN[] = "NPC_FNAME";
    static constexpr const char NPC_NAME_TOKEN[] = "NPC_NAME";

    // Whether a generated quest's texts are written. An automatic quest nobody watches is
    // Unread: it makes every draw its texts would take, in the same order, and writes a text
    // only where its draws depend on what it says; its other texts stay empty.
    enum class QuestTexts : uint8_t { Written, Unread };

    static QuestEngine& GetInstance();
    QuestEngine(const QuestEngine&) = delete;
    QuestEngine& operator=(const QuestEngine&) = delete;

    // --- Generation ---

    // A quest for the guild, alone or with a friend, at the guild's level or at
    // overridePowerLevel when it is above 0. None when the configuration offers no template or
    // plot for it, or when the drawn alternatives make no step at all.
    std::shared_ptr<Quest> GenerateSecondaryQuest(const GuildSeason& season, GuildTeam& team, bool withFriend,
                                                  const GuildRegion* region, int32_t overridePowerLevel,
                                                  QuestTexts texts = QuestTexts::Written);
    // A dungeon from a dungeon template at the guild's level, without plot or region.
    std::shared_ptr<Quest> GenerateDungeon(GuildTeam& team);

    void FillQuestStepsFromTemplate(const QuestTemplate& questTemplate, Quest& quest, int32_t powerLevel,
                                    const QuestPlotCast* plot, const GuildRegion* region,
                                    QuestTexts texts = QuestTexts::Written);
    // Each appends its step to the quest and returns it.
    std::shared_ptr<QuestStep> GenerateDialogStep(Quest& quest, const QuestPlotCast* plot, const GuildRegion* region,
                                                  QuestTexts texts = QuestTexts::Written);
    std::shared_ptr<QuestStep> GenerateCombatStep(Quest& quest, const QuestTemplateStepType& stepType, int32_t powerLevel,
                                                  const GuildRegion* region, QuestTexts texts = QuestTexts::Written);
    std::shared_ptr<QuestStep> GeneratePlotIntroductionStep(Quest& quest, const QuestPlotCast& plot,
                                                            QuestTexts texts = QuestTexts::Written);
    std::shared_ptr<QuestStep> GeneratePlotConclusionStep(Quest& quest, const QuestPlotCast& plot,
                                                          QuestTexts texts = QuestTexts::Written);
    // Draws one monster kind (its minions too, ahead of it in an empty step) into the step.
    std::shared_ptr<const GuildMonsterMetadata> AddMonsterToQuest(const QuestTemplateStepType& stepType,
                                                                  int32_t powerLevel, const GuildRegion* region,
                                                                  bool isBoss, QuestStep& step);
    void ReplacePlotText(const QuestPlotCast& plot, QuestStep& step);

    // --- Settling ---

    void OnQuestStepFinished(Quest& quest, const QuestStep& step, GuildTeam& team, const AvatarList& avatars,
                             bool shouldAddGold);
    void FinishQuest(Quest& quest, GuildTeam& team, const AvatarList& avatars, bool shouldAddGoldToTeam,
                     float xpMultiplier);
    void OnQuestFailed(Quest& quest, GuildTeam& team);
    void ApplyQuestStatsToTeam(const Quest& quest, GuildTeam& team, bool isWin);

    // --- Automatic play ---

    // A secondary quest for one member at his avatar's level, played alone. False when no quest
    // could be made.
    bool SimulateAiQuest(const GuildSeason& season, GuildTeam& team, GuildHuman& human, GuildPersonaEngine* persona,
                         bool isCoachTeam);
    // Plays the quest with these members; only combat steps count, health carries over.
    bool SimulateAiQuest(GuildTeam& team, GuildPersonaEngine* persona, bool isCoachTeam,
                         const std::shared_ptr<Quest>& quest, const HumanList& humans);
    // A rival guild's run of the week's dungeon: healed, then a copy of the dungeon's quest is
    // played by every member, so the run fields of the quest the player just played stay as
    // they are. Records the guild's dungeon score.
    bool SimulateAiDungeonRun(GuildTeam& team, GuildPersonaEngine* persona, const QuestDungeon& dungeon);

    // The avatars of the members, in the members' order (a member without one is left out).
    static AvatarList GetAvatars(const HumanList& humans);

private:
    QuestEngine() = default;

    static const GameMasterData& Data();
    static const QuestGeneratorMetadatas* Generator();
    static const GuildMonsterMetadatas* Monsters();

    std::shared_ptr<Quest> NewQuestFromTemplate(const QuestTemplate& questTemplate, QuestTexts texts);
    std::shared_ptr<QuestStep> NewPlotStep(Quest& quest, const QuestPlotCast& plot, const std::string& text, QuestTexts texts);
    std::string ReplacePlotText(const QuestPlotCast& plot, std::string_view text, VexoEngine20::VerbatimValues& values);
    void DistributeXp(GuildTeam& team, int32_t xp, const AvatarList& avatars);
    void AddXpToGuild(GuildTeam& team, int32_t xp);
};

} // namespace Guild
