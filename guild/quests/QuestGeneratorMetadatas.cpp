#include "guild/quests/QuestGeneratorMetadatas.h"

#include "engine/core/ListExtensions.h"
#include "guild/season/GuildTeam.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void QuestGeneratorMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListTemplates", ListTemplates);
    a.Field("ListPlots", ListPlots);
    a.Field("ListGenericAdventures", ListGenericAdventures);
    a.Field("ListFightIntroductions", ListFightIntroductions);
}

std::shared_ptr<QuestTemplate> QuestGeneratorMetadatas::GetTemplateOfType(QuestTemplate::TemplateType type) const {
    std::vector<std::shared_ptr<QuestTemplate>> fit;
    for (const auto& t : ListTemplates)
        if (t && t->Type == type) fit.push_back(t);
    return VexoEngine20::ListExtensions::Sample(fit);
}

std::shared_ptr<QuestTemplate> QuestGeneratorMetadatas::GetSecondaryQuestTemplate() const {
    return GetTemplateOfType(QuestTemplate::TemplateType::SoloQuest);
}

std::shared_ptr<QuestTemplate> QuestGeneratorMetadatas::GetDungeonQuestTemplate() const {
    return GetTemplateOfType(QuestTemplate::TemplateType::Dungeon);
}

std::shared_ptr<QuestPlot> QuestGeneratorMetadatas::GetPlotForTeam(const GuildTeam& team) const {
    return GetPlotForLevel(team.GetPowerLevel());
}

std::shared_ptr<QuestPlot> QuestGeneratorMetadatas::GetPlotForLevel(int32_t powerLevel) const {
    std::vector<std::shared_ptr<QuestPlot>> fit;
    for (const auto& p : ListPlots)
        if (p && p->IsEnabled && p->FitsLevel(powerLevel)) fit.push_back(p);
    return VexoEngine20::ListExtensions::Sample(fit);
}

} // namespace Guild
