/*
 * Archives the shape from which quests are generated and picks a generated quest's name. The
 * nesting is template, then possible steps, then the alternatives of each step, all visited
 * through shared pointers.
 */
#include "guild/quests/QuestTemplate.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void QuestTemplateStepType::Visit(Platform::Archive& a) {
    a.Field("StepType", StepType);
    a.Field("Probability", Probability);
    a.Field("IsBoss", IsBoss);
    a.Field("MinPowerLevelFactor", MinPowerLevelFactor);
    a.Field("MaxPowerLevelFactor", MaxPowerLevelFactor);
    a.Field("NumberOfEnemies", NumberOfEnemies);
}

void QuestTemplatePossibleStep::Visit(Platform::Archive& a) {
    a.Field("ListPossibleTypes", ListPossibleTypes);
}

// Only a newly made template draws an id here; the LoadTag constructor leaves Id empty for Visit
// to fill.
QuestTemplate::QuestTemplate() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void QuestTemplate::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Label", Label);
    a.Field("Type", Type);
    a.Field("HasOverrideName", HasOverrideName);
    a.Field("ListNameSamples", ListNameSamples);
    a.Field("ListSteps", ListSteps);
    a.Field("ListVictoryTexts", ListVictoryTexts);
    a.Field("ListDefeatTexts", ListDefeatTexts);
    a.Field("MinXpPerLevel", MinXpPerLevel);
    a.Field("MaxXpPerLevel", MaxXpPerLevel);
    a.Field("MinGoldPerLevel", MinGoldPerLevel);
    a.Field("MaxGoldPerLevel", MaxGoldPerLevel);
    a.Field("ListDropTables", ListDropTables);
}

// HasOverrideName alone decides: without it the samples are ignored even when present. With it the
// raw pointer goes to TextOf, null when no samples are set.
std::string QuestTemplate::GenerateName() const {
    if (!HasOverrideName) return DEFAULT_NAME;
    return VexoEngine20::ProceduralTextSample::TextOf(ListNameSamples.get());
}

} // namespace Guild
