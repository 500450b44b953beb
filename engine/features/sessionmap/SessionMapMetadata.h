#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The values are authored: never renumber them.
enum class SessionBiomeType : int32_t {
    HardDifficulty = 0,
    ExtremeDifficulty = 1,
    GeneratedContact = 2,
    GeneratedPower = 3,
    GeneratedPitching = 4,
    ContactBonus = 5,
    PowerBonus = 6,
    StealBonus = 7,
    PitchingBonus = 8,
    PositionBonus = 9,
};
enum class SessionMapDifficulty : int32_t { Regular = 0, Hard = 1, Extreme = 2 };

// A rule bend of a node's game, drawn with its probability.
class SessionBiome : public Platform::Record {
    VEXO_RECORD(SessionBiome)
public:
    static constexpr int32_t BIOME_TYPES = 10;

    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    SessionBiomeType Type = SessionBiomeType::HardDifficulty;
    std::string DescriptionFormatter;
    std::string DebugDescription;
    // Percent.
    int32_t Probability = 0;
    int32_t BonusValue = 0;
    std::string PositionBonus = "C";

    SessionBiome() = default;
    // For loaders: the id comes from the file, nothing is drawn.
    explicit SessionBiome(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

// One authored map: its shape, lives, reward and biomes.
class SessionMapMetadata : public Platform::Record {
    VEXO_RECORD(SessionMapMetadata)
public:
    using Biomes = std::vector<std::shared_ptr<SessionBiome>>;

    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    std::string Description;
    std::string Background;
    std::string Logo;
    std::string MapColor;
    int32_t StartingLives = 3;
    bool HasHealPoints = true;
    bool HasMiniBossLevels = true;
    // The branching factor: at least 1.
    int32_t MaxLeavesLevel = 2;
    int32_t MinLeavesLevelsNumber = 10;
    int32_t MaxLeavesLevelsNumber = 10;
    // The wanted average career OPS of a node team's lineup.
    float MinOps = 0.76f;
    std::string UnlockedMetadataId;
    int32_t WinReward = 0;
    Biomes ListLevelBiomes;
    Biomes ListBossBiomes;
    Biomes ListHardDifficultyBiomes;
    Biomes ListExtremeDifficultyBiomes;

    SessionMapMetadata() = default;
    explicit SessionMapMetadata(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
    // `prefix` names the metadata inside a list ("ListMetadatas[0].").
    void Validate(ValidationReport& report, std::string_view asset, std::string prefix = "") const;
};

class SessionMapMetadatas : public Platform::Record {
    VEXO_RECORD(SessionMapMetadatas)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/SessionMaps/SessionMapMetadatas";

    // Not read here: the screens' entry price.
    int32_t EntryPrice = 100;
    std::vector<std::shared_ptr<SessionMapMetadata>> ListMetadatas;

    void Visit(Platform::Archive& a) override;
    static std::shared_ptr<SessionMapMetadatas> Load(std::string_view resourcePath = RESOURCE_PATH);
    void Validate(ValidationReport& report, std::string_view asset) const;

    std::shared_ptr<SessionMapMetadata> GetMetadataById(const std::string& id) const;
};

} // namespace VexoEngine20
