/*
 * Holds the authored lists that quests are generated from and hands out random entries of them.
 * The lists are public and loaded through Visit, while the getters are const and leave them
 * unchanged.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "guild/quests/QuestAdventure.h"
#include "guild/quests/QuestPlot.h"
#include "guild/quests/QuestTemplate.h"
#include "platform/serialization/Record.h"

namespace Guild {

class GuildTeam;

// What generated quests are made of: templates, plots, adventures and fight introductions.
class QuestGeneratorMetadatas : public Platform::Record {
    VEXO_RECORD(QuestGeneratorMetadatas)
    static constexpr const char MONSTER_NAME_TOKEN[] = "MONSTER_NAME";

    std::vector<std::shared_ptr<QuestTemplate>> ListTemplates;
    std::vector<std::shared_ptr<QuestPlot>> ListPlots;
    std::vector<std::shared_ptr<QuestAdventure>> ListGenericAdventures;
    std::vector<std::string> ListFightIntroductions; // each holds MONSTER_NAME

    void Visit(Platform::Archive& a) override;

    // Uniform draws; none when nothing fits.
    std::shared_ptr<QuestTemplate> GetSecondaryQuestTemplate() const;
    std::shared_ptr<QuestTemplate> GetDungeonQuestTemplate() const;
    std::shared_ptr<QuestPlot> GetPlotForTeam(const GuildTeam& team) const;
    // A plot that is not enabled is left out whatever its levels. One set for levels 5 to 10 can
    // be drawn at 5 and at 10, but not at 11.
    std::shared_ptr<QuestPlot> GetPlotForLevel(int32_t powerLevel) const;

private:
    std::shared_ptr<QuestTemplate> GetTemplateOfType(QuestTemplate::TemplateType type) const;
};

} // namespace Guild
