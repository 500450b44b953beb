#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "guild/quests/DropTable.h"
#include "guild/quests/QuestStep.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One alternative of a template step.
class QuestTemplateStepType : public Platform::Record {
    VEXO_RECORD(QuestTemplateStepType)
    QuestStepType StepType = QuestStepType::Dialogue;
    int32_t Probability = 100; // authored; the draw is uniform
    bool IsBoss = false;
    int32_t MinPowerLevelFactor = 0; // how far below the quest's level monsters may be
    int32_t MaxPowerLevelFactor = 0; // and how far above
    int32_t NumberOfEnemies = 1;

    void Visit(Platform::Archive& a) override;
};

// One step of a template: a generated quest takes one of its alternatives.
class QuestTemplatePossibleStep : public Platform::Record {
    VEXO_RECORD(QuestTemplatePossibleStep)
    std::vector<std::shared_ptr<QuestTemplateStepType>> ListPossibleTypes;

    void Visit(Platform::Archive& a) override;
};

// The shape of generated quests: the possible steps, the texts and the reward ranges.
class QuestTemplate : public Platform::Record {
    VEXO_RECORD(QuestTemplate)
    enum class TemplateType : int32_t { SoloQuest = 0, Dungeon = 1 };
    static constexpr const char DEFAULT_NAME[] = "My quest";

    std::string Id;
    std::string Label;
    TemplateType Type = TemplateType::SoloQuest;
    bool HasOverrideName = false;
    std::shared_ptr<VexoEngine20::ProceduralTextSample> ListNameSamples; // the name generator
    std::vector<std::shared_ptr<QuestTemplatePossibleStep>> ListSteps;
    std::vector<std::string> ListVictoryTexts;
    std::vector<std::string> ListDefeatTexts;
    int32_t MinXpPerLevel = 0;
    int32_t MaxXpPerLevel = 0;
    int32_t MinGoldPerLevel = 0;
    int32_t MaxGoldPerLevel = 0;
    std::vector<std::shared_ptr<DropTable>> ListDropTables;

    QuestTemplate(); // fresh short id
    explicit QuestTemplate(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    std::string GenerateName() const;
};

} // namespace Guild
