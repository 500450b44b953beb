#pragma once
#include <cstdint>
#include <string>

#include "guild/config/SkillType.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class IStringProvider;
}

namespace Guild {

// One thing a building kind produces or grants, per building level.
class GuildBuildingGenerator : public Platform::Record {
    VEXO_RECORD(GuildBuildingGenerator)
    enum class GeneratorType : int32_t {
        GuildTeamGold = 0,
        CastleSoftCurrency = 1,
        CastleHardCurrency = 2,
        GuildXp = 3,
        BuildingSpeed = 4, // shortens constructions instead of producing
        Expedition = 5,
        Research = 6,
        GuildWarUnit = 7, // strengthens a guild-war unit instead of producing
        Skill = 8,
    };
    static constexpr int32_t GENERATOR_TYPE_COUNT = 9;
    enum class GeneratorFrequency : int32_t { Daily = 0, Weekly = 1 };
    static constexpr int32_t GENERATOR_FREQUENCY_COUNT = 2;

    static constexpr const char LABELS_KEY[] = "castle_building_generators"; // one entry per type
    static constexpr const char PROBABILITY_KEY[] = "castle_generator_probability";

    GeneratorType Type = GeneratorType::GuildTeamGold;
    GeneratorFrequency Frequency = GeneratorFrequency::Daily;
    float ValuePerLevel = 0.0f;
    int32_t ProbabilityToGenerateHardCurrency = 0; // percent per day
    int32_t UnitId = 0;
    int32_t ProbabilityToGenerateSkillPoint = 0; // percent per building level
    Guild::SkillType SkillType = Guild::SkillType::Trade;

    void Visit(Platform::Archive& a) override;

    // What it gives at `level` (level 0 shows level 1, as a preview of the first construction).
    std::string GetGeneratorLabel(const VexoEngine20::IStringProvider& stringProvider, int32_t level) const;
    // ValuePerLevel x level in single precision, truncated: the day end's amount.
    int32_t GetAmount(int32_t level) const;
};

} // namespace Guild
