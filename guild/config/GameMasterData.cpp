/*
 * Serializes the root configuration and answers lookups on its lists and level table. The class
 * and skill lookups scan from the front, pass over null entries and return the first match as a
 * shared pointer to const, so callers read the record's own object without being able to change
 * it. A lookup that finds nothing yields null or an empty optional rather than throwing.
 */
#include "guild/config/GameMasterData.h"

#include "guild/events/InGameEventMetadatas.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestGeneratorMetadatas.h"
#include "guild/world/GuildWorld.h"
#include "platform/serialization/Archive.h"

namespace Guild {

// Each string is the member's key in the archive, so renaming one breaks data already written with
// the old key.
void GameMasterData::Visit(Platform::Archive& a) {
    a.Field("XpClasses", XpClasses);
    a.Field("MaxCharacterLevel", MaxCharacterLevel);
    a.Field("LevelUpXpRequired", LevelUpXpRequired);
    a.Field("MainWorld", MainWorld);
    a.Field("ListClassMetadatas", ListClassMetadatas);
    a.Field("InventoryMetadatas", InventoryMetadatas);
    a.Field("QuestGeneratorMetadatas", QuestGeneratorMetadatas);
    a.Field("GuildPowerMetadatas", GuildPowerMetadatas);
    a.Field("ListSkills", ListSkills);
    a.Field("InGameEventMetadatas", InGameEventMetadatas);
    a.Field("QuestDungeons", QuestDungeons);
    a.Field("MainCampaign", MainCampaign);
    a.Field("AiQuestsXpMultiplier", AiQuestsXpMultiplier);
    a.Field("AiQuestsLowPowerLevelXpMultiplier", AiQuestsLowPowerLevelXpMultiplier);
    a.Field("AiProbabilityToFocus", AiProbabilityToFocus);
    a.Field("ListPortraitSprites", ListPortraitSprites);
    a.Field("MaxGuildLevel", MaxGuildLevel);
    a.Field("GuildXpInitialCost", GuildXpInitialCost);
    a.Field("GuildXpLevelUpCoeff", GuildXpLevelUpCoeff);
    a.Field("SeasonGuildsCount", SeasonGuildsCount);
}

std::shared_ptr<const CharacterClassMetadata> GameMasterData::GetClassById(const std::string& id) const {
    for (const auto& c : ListClassMetadatas)
        if (c && c->Id == id)
            return c;
    return nullptr;
}

std::shared_ptr<const CharacterClassMetadata>
GameMasterData::GetFirstClassOfTemplate(ProgressionAttackTemplate t) const {
    for (const auto& c : ListClassMetadatas)
        if (c && c->AttackTemplate == t)
            return c;
    return nullptr;
}

std::shared_ptr<const GuildSkill> GameMasterData::GetFirstSkillOfType(SkillType type) const {
    for (const auto& s : ListSkills)
        if (s && s->Type == type)
            return s;
    return nullptr;
}

// With a table of {100, 300}, level 1 gives 100, level 2 gives 300, and levels 0 and 3 give none.
std::optional<int32_t> GameMasterData::GetLevelUpXpRequired(int32_t level) const {
    // Testing level < 1 first keeps the subtraction from overflowing and the cast from seeing a
    // negative number.
    if (level < 1 || static_cast<size_t>(level - 1) >= LevelUpXpRequired.size())
        return std::nullopt;
    return LevelUpXpRequired[static_cast<size_t>(level - 1)];
}

} // namespace Guild
