#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/persons/Npc.h"
#include "guild/powers/PowerTag.h"
#include "guild/quests/QuestAdventure.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The story of generated quests: texts, names, the guild levels it fits and the people in it.
// The people are drawn anew for every quest that uses the plot.
class QuestPlot : public Platform::Record {
    VEXO_RECORD(QuestPlot)
    std::string Id;
    std::string Title; // authored, not shown
    bool IsEnabled = true;
    std::string Introduction;
    std::string Conclusion;
    std::vector<std::string> ListQuestNames;
    int32_t MinLevel = -1; // guild power levels, both inclusive
    int32_t MaxLevel = 100;
    std::vector<PowerTag> ListTags; // authored, read by no rule
    int32_t NpcsNeededCount = 1;
    std::shared_ptr<VexoEngine20::Npc> QuestGiver;
    std::vector<std::shared_ptr<VexoEngine20::Npc>> ListNpcs;
    bool CanHaveGenericAdventures = true;
    std::vector<std::shared_ptr<QuestAdventure>> ListPlotPossibleAdventures;

    QuestPlot(); // fresh short id
    explicit QuestPlot(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    bool FitsLevel(int32_t level) const { return MinLevel <= level && level <= MaxLevel; }

    // A generic person with a first name for its gender from the shared text metadata.
    static std::shared_ptr<VexoEngine20::Npc> GenerateNpc();
};

// A plot as one quest tells it: the authored plot, only read, and the people drawn for that quest.
struct QuestPlotCast {
    const QuestPlot& Plot;
    std::shared_ptr<VexoEngine20::Npc> QuestGiver;
    std::vector<std::shared_ptr<VexoEngine20::Npc>> ListNpcs;

    // Draws a new giver, then NpcsNeededCount new people.
    explicit QuestPlotCast(const QuestPlot& plot);
};

} // namespace Guild
