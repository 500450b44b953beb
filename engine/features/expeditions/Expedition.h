#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "engine/core/persons/Npc.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ExpeditionsData;
class ExpeditionCrew;
class TeamData;

// What a story's choice gives or takes: morale.
class ExpeditionReward : public Platform::Record {
    VEXO_RECORD(ExpeditionReward)
public:
    // The values are saved: never renumber them.
    enum class RewardType : int32_t { HP_LOSS = 0, HP_GAIN = 1 };
    static constexpr int32_t REWARD_TYPE_COUNT = 2;

    RewardType Type = RewardType::HP_LOSS;
    float RewardNumberValue = 0;

    void Visit(Platform::Archive& a) override;
};

// One answer the crew may give in a story, tested against a skill.
class ExpeditionChoice : public Platform::Record {
    VEXO_RECORD(ExpeditionChoice)
public:
    // The values are saved: never renumber them.
    enum class ChoiceTestType : int32_t { Regular = 0, History = 1, Wit = 2, Charisma = 3 };
    static constexpr int32_t TEST_TYPE_COUNT = 4;

    std::string Label;
    int32_t BaseProbabilityOfSuccess = 50;
    ChoiceTestType TestType = ChoiceTestType::Regular;
    std::string SuccessText;
    std::vector<std::shared_ptr<ExpeditionReward>> ListSuccessRewards;
    std::string FailureText;
    std::vector<std::shared_ptr<ExpeditionReward>> ListFailureRewards;

    void Visit(Platform::Archive& a) override;
};

// An expedition's theme (the region it goes to). The values are saved: never renumber them.
enum class ExpeditionTheme : int32_t { US = 0, Canada = 1, Europe = 2, Asia = 3, Egypt = 4 };
constexpr int32_t EXPEDITION_THEME_COUNT = 5;

// A story an expedition meets on its way.
class ExpeditionStory : public Platform::Record {
    VEXO_RECORD(ExpeditionStory)
public:
    // The values are saved: never renumber them.
    enum class StoryType : int32_t { Generic = 0, Artifact = 1, CharacterStory = 2, GameStory = 3 };
    static constexpr int32_t STORY_TYPE_COUNT = 4;

    std::string Id;
    std::string Title;
    StoryType Type = StoryType::Generic;
    ExpeditionTheme Theme = ExpeditionTheme::US;
    std::string Text;
    std::vector<std::shared_ptr<ExpeditionChoice>> ListChoices;

    // A new short id.
    ExpeditionStory();
    explicit ExpeditionStory(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

// A piece an expedition brings back for the museum.
class ExpeditionArtefact : public Platform::Record {
    VEXO_RECORD(ExpeditionArtefact)
public:
    // The values are saved: never renumber them.
    enum class ArtefactRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Orvalent = 4 };
    static constexpr int32_t RARITY_COUNT = 5;

    std::string Id;
    std::string Name;
    ArtefactRarity Rarity = ArtefactRarity::Common;
    std::string Description;
    std::string InfoLink;

    // A new short id.
    ExpeditionArtefact();
    explicit ExpeditionArtefact(Platform::LoadTag) {}

    // 1 (common) to 5.
    int32_t GetMuseumValue() const { return static_cast<int32_t>(Rarity) + 1; }

    void Visit(Platform::Archive& a) override;
};

// A member of the museum's crew, or a famous (hero) archeologist who may lead it.
class ExpeditionArcheologist : public Npc {
    VEXO_RECORD(ExpeditionArcheologist)
public:
    bool IsHeroArcheologist = false;
    std::string ActualSubtitle;
    int32_t HistorySkill = 0;
    int32_t WitSkill = 0;
    int32_t CharismaSkill = 0;
    // Heroes only.
    int32_t MoraleBonus = 0;
    // Museum attractiveness needed to hire a hero.
    int32_t RequiredMuseumLevel = 0;
    int32_t Xp = 0;
    int32_t Level = 1;
    int32_t ExpeditionsFinished = 0;

    // A new person with three gaussian skills.
    ExpeditionArcheologist();
    explicit ExpeditionArcheologist(Platform::LoadTag t) : Npc(t) {}

    std::string GetCompleteName() const override;
    // Caps each skill at 80.
    void InitSkills();
    static int32_t GetSkillPriceFactor(int32_t skill);
    // Training points; doubled for a hero.
    int32_t GetHirePrice() const;
    static std::string GetSubtitleTag(int32_t skill);
    std::string GetSubtitle(const ExpeditionsData& data) const;
    int32_t GetBonusForChoice(ExpeditionChoice::ChoiceTestType choice) const;
    int32_t GetSkillForChoice(ExpeditionChoice::ChoiceTestType choice) const;
    int32_t GetMoraleBonus() const;
    void OnExpeditionFinished(int32_t difficulty);

    void Visit(Platform::Archive& a) override;
};

// One archeological expedition of the museum: where it goes, how hard, its morale, the stories
// to meet and the artefact it will bring back. It counts down in the user's home games.
class Expedition : public Platform::Record {
    VEXO_RECORD(Expedition)
public:
    static constexpr int32_t MIN_STORY_LENGTH = 15;
    static constexpr int32_t MAX_STORY_LENGTH = 25;

    // The values are saved: never renumber them.
    enum class BudgetLevel : int32_t { Low = 0, Medium = 1, High = 2 };
    enum class ExpeditionDifficulty : int32_t { Easy = 0, Regular = 1, Hard = 2 };
    static constexpr int32_t DIFFICULTY_COUNT = 3;
    using StoryType = ExpeditionStory::StoryType;

    std::string Id;
    std::string Name = "Expedition";
    std::string City = "New York";
    StoryType Type = StoryType::Generic;
    ExpeditionDifficulty Difficulty = ExpeditionDifficulty::Regular;
    ExpeditionTheme Theme = ExpeditionTheme::US;
    // 0 = lost.
    int32_t CurrentMorale = 0;
    std::vector<std::string> ListStoriesId;
    int32_t NextStepIndex = 0;
    // Home games left before the next story.
    int32_t DaysUntilNextStep = 0;
    std::string ArtefactRewardId;

    // A new short id.
    Expedition();
    Expedition(StoryType type, ExpeditionDifficulty difficulty, ExpeditionTheme theme);
    explicit Expedition(Platform::LoadTag) {}

    bool HasChoiceToMake() const { return DaysUntilNextStep == 0; }
    bool IsDead() const { return CurrentMorale == 0; }
    bool IsFinished() const { return NextStepIndex >= static_cast<int32_t>(ListStoriesId.size()) && DaysUntilNextStep == 0; }

    // An Egypt expedition goes to one of the asset's cities and becomes hard; any other to a
    // city of the league (the record's city when there is none). The name follows.
    void SetCity(const ExpeditionsData& expeditionsData, const TeamData* teamData);
    void StartExpedition(const ExpeditionsData& expeditionsData, int32_t morale, const ExpeditionCrew& crew);
    static int32_t GetStoriesCountForDifficulty(const ExpeditionsData& expeditionsData, ExpeditionDifficulty difficulty);
    void OnGameEnd();
    void OnStoryEnd();
    void AddMorale(int32_t morale);
    // A record read from a save whose counters left their ranges (an edited file, a clock set
    // back) is brought back within them: countdown 0..MAX_STORY_LENGTH, index 0..stories, morale 0..100.
    void Sanitize();

    void Visit(Platform::Archive& a) override;
};

// The museum's crew: a hero leader, up to two members, the artefacts owned and on display.
class ExpeditionCrew : public Platform::Record {
    VEXO_RECORD(ExpeditionCrew)
public:
    static constexpr size_t MAX_MEMBERS = 2;

    std::string MainArcheologistId;
    std::vector<std::shared_ptr<ExpeditionArcheologist>> ListArcheologists;
    std::vector<std::string> ListArtefactIds;
    std::vector<std::string> ListExposedArtefactIds;
    int32_t ExpeditionsFinished = 0;
    int32_t ExpeditionsFailed = 0;

    void HireNewArcheologist(const std::shared_ptr<ExpeditionArcheologist>& archeologist);
    void HireMainArcheologist(const std::string& id) { MainArcheologistId = id; }
    bool IsListArcheologistsFull() const { return ListArcheologists.size() >= MAX_MEMBERS; }
    bool IsTeamFull() const { return !MainArcheologistId.empty() && IsListArcheologistsFull(); }
    void FireArcheologist(const std::string& archeologistId);
    void AddArtefact(const std::string& id) { ListArtefactIds.push_back(id); }
    void DisplayOrHideArtefact(const std::string& id);
    bool OwnsArtefact(const std::string& id) const;
    void OnExpeditionFinished(const Expedition& expedition, bool success);

    void Visit(Platform::Archive& a) override;
};

// The museum's authored asset: stories, archeologists, artefacts and the tuning of the draws.
class ExpeditionsData : public Platform::Record {
    VEXO_RECORD(ExpeditionsData)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Expeditions/ExpeditionsData";

    std::string CuratorName;
    int32_t AvailableExpeditions = 0;
    // Percent.
    int32_t ProbabilityToHaveEasyOrHardDifficulty = 0;
    // Formats with "{0}" for the city.
    std::vector<std::string> ListExpeditionNames;
    int32_t ExpeditionMediumBudgetMoraleBonus = 0;
    int32_t ExpeditionMediumBudgetPrice = 0;
    int32_t ExpeditionHighBudgetMoraleBonus = 0;
    int32_t ExpeditionHighBudgetPrice = 0;
    std::vector<std::string> ExpeditionEgyptListCities;
    int32_t EasyDifficultyStoriesCount = 0;
    int32_t RegularDifficultyStoriesCount = 0;
    int32_t HardDifficultyStoriesCount = 0;
    int32_t EasyDifficultySuccessModifier = 0;
    int32_t HardDifficultySuccessModifier = 0;
    std::vector<std::shared_ptr<ExpeditionStory>> ListStories;
    int32_t AvailableArcheologists = 0;
    int32_t RefreshCrewCandidatesPrice = 0;
    // The heroes; the first one leads a new crew.
    std::vector<std::shared_ptr<ExpeditionArcheologist>> ListPredefinedArcheologists;
    // Eight, by skill profile.
    std::vector<std::string> ListSubtitles;
    std::vector<std::string> ListBios;
    std::vector<std::shared_ptr<ExpeditionArtefact>> ListArtefacts;
    int32_t MaxExposedArtefacts = 0;
    int32_t ProbabilityDropCommon = 0;
    int32_t ProbabilityDropUncommon = 0;
    int32_t ProbabilityDropRare = 0;
    int32_t ProbabilityDropEpic = 0;
    int32_t ProbabilityDropOrvalent = 0;
    int32_t ProbabilityBudgetFlavorText = 0;
    std::vector<std::string> ListHighBudgetFlavorMessages;
    std::vector<std::string> ListLowBudgetFlavorMessages;

    std::shared_ptr<ExpeditionStory> GetStoryById(const std::string& id) const;
    std::shared_ptr<ExpeditionArcheologist> GetMainArcheologistById(const std::string& id) const;
    std::shared_ptr<ExpeditionArtefact> GetArtefactById(const std::string& id) const;

    static std::shared_ptr<ExpeditionsData> Load(std::string_view resourcePath = RESOURCE_PATH);
    // Ids unique; every story has choices; enough stories of every theme for the hardest count;
    // a common artefact exists; a leader exists; names, cities, bios and weights usable.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
