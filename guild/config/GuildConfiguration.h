#pragma once
// The guild game's loaded configuration: the root asset with its sub-assets and the world
// names, checked before use and read-only afterwards. Code that needs a changed copy clones it.
#include <memory>
#include <string>
#include <string_view>

#include "guild/config/GameMasterData.h"

namespace Guild {

class ArmorMetadata;
class GuildCharacter;
class GuildPower;
class InventoryItemMetadata;
class KnightWorldMetadatas;
class WeaponMetadata;

class GuildConfiguration {
public:
    // Resource paths of the assets, under the resources root.
    static constexpr std::string_view GAME_MASTER_DATA_PATH = "Guild/GameMasterData";
    static constexpr std::string_view INVENTORY_PATH = "Guild/InventoryMetadatas";
    static constexpr std::string_view POWERS_PATH = "Guild/GuildPowerMetadatas";
    static constexpr std::string_view WORLD_PATH = "Guild/MainWorld";
    static constexpr std::string_view WORLD_NAMES_PATH = "Guild/KnightWorldMetadatas";
    static constexpr std::string_view QUEST_GENERATOR_PATH = "Guild/QuestGeneratorMetadatas";
    static constexpr std::string_view QUEST_DUNGEONS_PATH = "Guild/QuestDungeons";
    static constexpr std::string_view MAIN_CAMPAIGN_PATH = "Guild/MainCampaign";
    static constexpr std::string_view EVENTS_PATH = "Guild/InGameEventMetadatas";

    GuildConfiguration(std::shared_ptr<const GameMasterData> gameMasterData,
                       std::shared_ptr<const KnightWorldMetadatas> worldNames);

    // Reads every asset from the resources root and validates them together. A malformed or
    // inconsistent asset throws Platform::SerializationError naming the file and the member.
    static std::shared_ptr<const GuildConfiguration> Load();

    // The configuration the game runs on (set at start-up; tests install their own).
    static std::shared_ptr<const GuildConfiguration> Current();
    static void SetCurrent(std::shared_ptr<const GuildConfiguration> configuration);

    const GameMasterData& GetGameMasterData() const { return *gameMasterData; }
    const KnightWorldMetadatas* GetKnightWorldMetadatas() const { return worldNames.get(); }

    std::shared_ptr<const InventoryItemMetadata> GetItemMetadataById(const std::string& metaId) const;
    std::shared_ptr<const WeaponMetadata> GetWeaponById(const std::string& metaId) const;
    std::shared_ptr<const ArmorMetadata> GetArmorById(const std::string& metaId) const;
    std::shared_ptr<const GuildPower> GetPowerById(const std::string& id) const;
    std::shared_ptr<const CharacterClassMetadata> GetCharacterClass(const GuildCharacter& character) const;
    std::shared_ptr<const GuildSkill> GetSkillByType(SkillType type) const;
    // The power's 1-based rank in the first tree of the avatar's class that lists it; 0 when none.
    int GetPowerUnlockPrice(const GuildCharacter& character, const GuildPower& power) const;

    // Experience for one avatar: the Knowledge bonus, double at level 1, then the level rule.
    // True when a level was gained.
    bool AddXpToCharacter(GuildCharacter& character, int32_t xp) const;

private:
    std::shared_ptr<const GameMasterData> gameMasterData;
    std::shared_ptr<const KnightWorldMetadatas> worldNames;
};

// Installs a configuration for the life of a scope and restores the previous one (tests, tools).
class ScopedGuildConfiguration {
public:
    explicit ScopedGuildConfiguration(std::shared_ptr<const GuildConfiguration> configuration)
        : previous(GuildConfiguration::Current()) {
        GuildConfiguration::SetCurrent(std::move(configuration));
    }
    ~ScopedGuildConfiguration() { GuildConfiguration::SetCurrent(std::move(previous)); }
    ScopedGuildConfiguration(const ScopedGuildConfiguration&) = delete;
    ScopedGuildConfiguration& operator=(const ScopedGuildConfiguration&) = delete;

private:
    std::shared_ptr<const GuildConfiguration> previous;
};

} // namespace Guild
