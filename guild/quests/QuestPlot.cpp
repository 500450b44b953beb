/*
 * Covers a plot's stored form and the people drawn for one telling of it. The authored plot is
 * stored whole, its own giver and people included, but a QuestPlotCast takes none of these: it
 * asks GenerateNpc for new ones.
 */
#include "guild/quests/QuestPlot.h"

#include "engine/core/DataContainer.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persons/GenericNpc.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/serialization/Archive.h"

namespace Guild {

QuestPlot::QuestPlot() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void QuestPlot::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Title", Title);
    a.Field("IsEnabled", IsEnabled);
    a.Field("Introduction", Introduction);
    a.Field("Conclusion", Conclusion);
    a.Field("ListQuestNames", ListQuestNames);
    a.Field("MinLevel", MinLevel);
    a.Field("MaxLevel", MaxLevel);
    a.Field("ListTags", ListTags);
    a.Field("NpcsNeededCount", NpcsNeededCount);
    a.Field("QuestGiver", QuestGiver);
    a.Field("ListNpcs", ListNpcs);
    a.Field("CanHaveGenericAdventures", CanHaveGenericAdventures);
    a.Field("ListPlotPossibleAdventures", ListPlotPossibleAdventures);
}

// Keeps a reference to the plot, so the plot must outlive the cast. A count of zero or below gives
// a cast with a giver and no other people.
QuestPlotCast::QuestPlotCast(const QuestPlot& plot) : Plot(plot), QuestGiver(QuestPlot::GenerateNpc()) {
    for (int32_t i = 0; i < plot.NpcsNeededCount; ++i) ListNpcs.push_back(QuestPlot::GenerateNpc());
}

std::shared_ptr<VexoEngine20::Npc> QuestPlot::GenerateNpc() {
    auto npc = std::make_shared<VexoEngine20::GenericNpc>();
    const auto& engine = VexoEngine20::DataContainer::Instance().ProceduralTextEngine;
    // With no text engine or no metadata the person is still returned, just without a generated
    // first name, so callers get a non-null pointer either way.
    if (engine && engine->ProceduralTextMetadata) npc->GenerateFirstNameFromGender(*engine->ProceduralTextMetadata);
    return npc;
}

} // namespace Guild
