/*
 * Supplies the random choices behind generated quests: a template of a wanted type, or a plot that
 * suits a guild's level. The public getters only settle what is wanted and end in the same
 * counting sampler, so changing how it draws changes all of them. Null entries in the lists are
 * passed over by the filters before anything is read from them.
 */
#include "guild/quests/QuestGeneratorMetadatas.h"

#include "engine/core/RandomExtension.h"
#include "guild/season/GuildTeam.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void QuestGeneratorMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListTemplates", ListTemplates);
    a.Field("ListPlots", ListPlots);
    a.Field("ListGenericAdventures", ListGenericAdventures);
    a.Field("ListFightIntroductions", ListFightIntroductions);
}

namespace {

// One element of those that fit, drawn as ListExtensions::Sample draws over the list of them (one
// roll when any fits, none otherwise), without building that list: a quest asks twice.
template <class T, class Fits>
std::shared_ptr<T> SampleOfFitting(const std::vector<std::shared_ptr<T>>& list, Fits fits) {
    int count = 0;
    for (const auto& e : list)
        if (fits(e)) ++count;
    if (count == 0) return nullptr;
    int pick = VexoEngine20::RandomExtension::NextInt(0, count - 1);
    // pick counts down on fitting entries only. With A fitting, B not, C fitting and pick 1, A
    // lowers it to 0, B is skipped without touching it, and C is returned.
    for (const auto& e : list)
        if (fits(e) && pick-- == 0) return e;
    return nullptr;
}

} // namespace

std::shared_ptr<QuestTemplate> QuestGeneratorMetadatas::GetTemplateOfType(QuestTemplate::TemplateType type) const {
    return SampleOfFitting(ListTemplates, [type](const auto& t) { return t && t->Type == type; });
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
    return SampleOfFitting(ListPlots, [powerLevel](const auto& p) { return p && p->IsEnabled && p->FitsLevel(powerLevel); });
}

} // namespace Guild
