#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "guild/characters/GuildCharacterStats.h"
#include "guild/characters/GuildNpc.h"
#include "guild/quests/QuestType.h"
#include "platform/serialization/OrderedMap.h"

namespace Guild {

class CharacterClassMetadata;
class GameMasterData;
class GuildConfiguration;
class GuildSkill;

// A guild member's avatar: class, level and experience, power points, skills, lifetime stats.
class GuildCharacter : public GuildNpc {
    VEXO_RECORD(GuildCharacter)
    static constexpr int32_t POWER_TRAININGS_PER_POINT = 10;
    static constexpr int32_t STARTING_DAMAGE_DIE = 3;

    std::string ClassMetadataId;
    int32_t Level = 1;
    int32_t Xp = 0; // cumulative over the whole career
    int32_t PowerPoints = 0;
    int32_t PowerPointProgression = 0;
    int32_t LineupOrder = 0;
    Platform::OrderedMap<std::string, int32_t> MapSkillIdAndLevel;
    Platform::OrderedMap<std::string, int32_t> MapSkillIdAndProgression;

    GuildCharacter() = default;
    explicit GuildCharacter(Platform::LoadTag t) : GuildNpc(t) {}

    // A level-1 avatar of the class as every new one starts: the class's health, attack and
    // defense, the starting damage die; no power, no item, gender and portrait left to the caller.
    static std::shared_ptr<GuildCharacter> FromClass(const CharacterClassMetadata& characterClass, std::string name);

    void Visit(Platform::Archive& a) override;

    bool CanUseItem(const InventoryItemMetadata& item) const override;
    int32_t GetPowerLevel() const override { return Level; }

    bool AddXp(const GameMasterData& data, const CharacterClassMetadata& characterClass, int32_t xp);
    void LevelUp(const CharacterClassMetadata& characterClass);
    void JumpToLevel(const GameMasterData& data, const CharacterClassMetadata& characterClass, int32_t level);
    void AcquirePower(const GuildPower& power, int32_t price);
    bool HasPower(const GuildPower& power) const;
    bool HasPower(const std::string& powerId) const;
    void SetPowerAsMain(const GuildPower& power);
    void OnPowerTraining();
    int32_t GetSkillLevel(const GuildSkill& skill) const;
    int32_t GetSkillProgression(const GuildSkill& skill) const;
    void OnSkillTrained(const GuildSkill& skill);
    GuildCharacterStats& GetCharacterStats();
    void ApplyQuestStats(const QuestsStats& stats, QuestType questType, const std::string& regionId,
                         bool isWin);
    bool DoCheck(CheckType type, int32_t difficulty) const;

    // After loading: a class, item kind or power that is no longer configured is replaced or
    // removed, each with a log line, so that the avatar stays playable. True when anything changed.
    bool RepairAgainstConfiguration(const GuildConfiguration& configuration);

private:
    std::shared_ptr<GuildCharacterStats> characterStats = std::make_shared<GuildCharacterStats>();
};

} // namespace Guild
