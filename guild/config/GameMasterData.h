#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "guild/config/CharacterClassMetadata.h"
#include "guild/config/GuildSkill.h"
#include "platform/serialization/Record.h"

namespace Guild {

class GuildWorld;
class InventoryMetadatas;
class GuildPowerMetadatas;
class QuestDungeons;
class QuestGeneratorMetadatas;
class InGameEventMetadatas;

// The guild game's root configuration. Read-only once loaded; make a copy to change it.
class GameMasterData : public Platform::Record {
    VEXO_RECORD(GameMasterData)
    std::vector<int32_t> XpClasses; // experience per monster, by monster power level
    int32_t MaxCharacterLevel = 0;
    std::vector<int32_t> LevelUpXpRequired; // cumulative; entry level - 1 is the threshold to leave a level
    std::shared_ptr<GuildWorld> MainWorld;
    std::vector<std::shared_ptr<CharacterClassMetadata>> ListClassMetadatas;
    std::shared_ptr<Guild::InventoryMetadatas> InventoryMetadatas;
    std::shared_ptr<Guild::QuestGeneratorMetadatas> QuestGeneratorMetadatas;
    std::shared_ptr<Guild::GuildPowerMetadatas> GuildPowerMetadatas;
    std::vector<std::shared_ptr<GuildSkill>> ListSkills;
    std::shared_ptr<Guild::InGameEventMetadatas> InGameEventMetadatas; // events and the release calendar
    std::shared_ptr<Guild::QuestDungeons> QuestDungeons; // the weekly dungeons
    std::shared_ptr<Guild::QuestDungeons> MainCampaign;
    float AiQuestsXpMultiplier = 1.0f;
    float AiQuestsLowPowerLevelXpMultiplier = 0.0f;
    float AiProbabilityToFocus = 0.0f;
    std::vector<std::string> ListPortraitSprites;
    int32_t MaxGuildLevel = 0;
    int32_t GuildXpInitialCost = 0;
    float GuildXpLevelUpCoeff = 1.0f;
    int32_t SeasonGuildsCount = 0;

    void Visit(Platform::Archive& a) override;

    std::shared_ptr<const CharacterClassMetadata> GetClassById(const std::string& id) const;
    // The first class of that attack template, or none.
    std::shared_ptr<const CharacterClassMetadata> GetFirstClassOfTemplate(ProgressionAttackTemplate t) const;
    // The first skill of that type, or none (the rules use only the first of each type).
    std::shared_ptr<const GuildSkill> GetFirstSkillOfType(SkillType type) const;
    // Cumulative experience needed to leave `level`, or none when the table has no entry for it.
    std::optional<int32_t> GetLevelUpXpRequired(int32_t level) const;
};

} // namespace Guild
