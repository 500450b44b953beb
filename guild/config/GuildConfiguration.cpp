/*
 * Assembles the guild configuration from its asset files, holds the one in force and answers game
 * rules from it. Load reads the root, fills the sub-assets the root does not carry itself, reads
 * the world names, validates everything together and only then wraps it as const. Loading does not
 * install the result: SetCurrent does, and Current hands out shared copies under the same mutex.
 * The lookups pass through to the root's lists and catalogues, and the price and experience rules
 * build on them.
 */
#include "guild/config/GuildConfiguration.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Logger.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GuildDataValidator.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestGeneratorMetadatas.h"
#include "guild/world/GuildWorld.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/serialization/Json.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

namespace {

// Guards the pointer `current` only; the configuration behind it is const and is read without a
// lock.
std::mutex currentMutex;
std::shared_ptr<const GuildConfiguration> current;

// Returns the parsed asset and stores its file name in `file`, which later names the asset in
// validation errors.
template <class T> std::shared_ptr<T> ReadAsset(std::string_view path, std::string& file) {
    auto asset = Platform::Json::LoadAsset<T>(path);
    file = std::move(asset.File);
    return std::move(asset.Value);
}

// A sub-asset written inside the root is used as it is; otherwise it comes from its own file.
template <class T>
void ReadSubAsset(std::shared_ptr<T>& slot, std::string_view path, std::string_view member,
                  const std::string& rootFile, GuildDataValidator::Source& source) {
    // The prefix, such as "MainWorld.", lets an error in an embedded sub-asset point to its place
    // in the root file.
    if (slot) {
        source = {rootFile, std::string(member) + "."};
        return;
    }
    slot = ReadAsset<T>(path, source.File);
}

} // namespace

GuildConfiguration::GuildConfiguration(std::shared_ptr<const GameMasterData> gameMasterData,
                                       std::shared_ptr<const KnightWorldMetadatas> worldNames)
    : gameMasterData(std::move(gameMasterData)), worldNames(std::move(worldNames)) {
    // Tests the member because the parameter of the same name has already been moved from. Null
    // world names are accepted.
    if (!this->gameMasterData)
        throw std::invalid_argument("GuildConfiguration needs a GameMasterData");
}

std::shared_ptr<const GuildConfiguration> GuildConfiguration::Load() {
    GuildDataValidator::Sources sources;
    // Not const yet: the calls below fill its empty slots.
    auto data = ReadAsset<GameMasterData>(GAME_MASTER_DATA_PATH, sources.GameMasterData.File);
    const std::string rootFile = sources.GameMasterData.File;
    ReadSubAsset(data->InventoryMetadatas, INVENTORY_PATH, "InventoryMetadatas", rootFile, sources.Inventory);
    ReadSubAsset(data->GuildPowerMetadatas, POWERS_PATH, "GuildPowerMetadatas", rootFile, sources.Powers);
    ReadSubAsset(data->MainWorld, WORLD_PATH, "MainWorld", rootFile, sources.World);
    ReadSubAsset(data->QuestGeneratorMetadatas, QUEST_GENERATOR_PATH, "QuestGeneratorMetadatas", rootFile,
                 sources.Quests.Generator);
    ReadSubAsset(data->QuestDungeons, QUEST_DUNGEONS_PATH, "QuestDungeons", rootFile, sources.Quests.Dungeons);
    ReadSubAsset(data->MainCampaign, MAIN_CAMPAIGN_PATH, "MainCampaign", rootFile, sources.Quests.MainCampaign);
    ReadSubAsset(data->InGameEventMetadatas, EVENTS_PATH, "InGameEventMetadatas", rootFile, sources.Events);
    auto names = ReadAsset<KnightWorldMetadatas>(WORLD_NAMES_PATH, sources.WorldNames.File);

    VexoEngine20::ValidationReport report;
    // Runs once every slot is filled, because the checks cross assets: a class's powers, for one,
    // are looked up in the powers asset.
    GuildDataValidator::Validate(*data, names.get(), sources, report);
    if (!report.Ok())
        throw Platform::SerializationError("invalid guild configuration:\n" + report.Text());
    return std::make_shared<const GuildConfiguration>(std::move(data), std::move(names));
}

// The returned copy keeps its configuration alive even if SetCurrent replaces it meanwhile.
std::shared_ptr<const GuildConfiguration> GuildConfiguration::Current() {
    std::lock_guard lock(currentMutex);
    return current;
}

void GuildConfiguration::SetCurrent(std::shared_ptr<const GuildConfiguration> configuration) {
    std::lock_guard lock(currentMutex);
    current = std::move(configuration);
}

// A configuration built through the constructor may lack this catalogue; the answer is then null,
// as for an unknown id.
std::shared_ptr<const InventoryItemMetadata>
GuildConfiguration::GetItemMetadataById(const std::string& metaId) const {
    return gameMasterData->InventoryMetadatas ? gameMasterData->InventoryMetadatas->GetItemById(metaId)
                                              : nullptr;
}

std::shared_ptr<const WeaponMetadata> GuildConfiguration::GetWeaponById(const std::string& metaId) const {
    return gameMasterData->InventoryMetadatas ? gameMasterData->InventoryMetadatas->GetWeaponById(metaId)
                                              : nullptr;
}

std::shared_ptr<const ArmorMetadata> GuildConfiguration::GetArmorById(const std::string& metaId) const {
    return gameMasterData->InventoryMetadatas ? gameMasterData->InventoryMetadatas->GetArmorById(metaId)
                                              : nullptr;
}

std::shared_ptr<const GuildPower> GuildConfiguration::GetPowerById(const std::string& id) const {
    return gameMasterData->GuildPowerMetadatas ? gameMasterData->GuildPowerMetadatas->GetPowerById(id)
                                               : nullptr;
}

std::shared_ptr<const CharacterClassMetadata>
GuildConfiguration::GetCharacterClass(const GuildCharacter& character) const {
    return gameMasterData->GetClassById(character.ClassMetadataId);
}

std::shared_ptr<const GuildSkill> GuildConfiguration::GetSkillByType(SkillType type) const {
    return gameMasterData->GetFirstSkillOfType(type);
}

// 0 covers an unknown class, a class without trees and a power in none of them, so it does not
// mean free.
int GuildConfiguration::GetPowerUnlockPrice(const GuildCharacter& character, const GuildPower& power) const {
    auto characterClass = GetCharacterClass(character);
    if (!characterClass || !characterClass->MainPowersTree)
        return 0;
    auto tree = characterClass->MainPowersTree->GetTreeContainingPower(power);
    return tree ? tree->GetUnlockPrice(power.Id) : 0;
}

bool GuildConfiguration::AddXpToCharacter(GuildCharacter& character, int32_t xp) const {
    if (auto knowledge = GetSkillByType(SkillType::Knowledge)) {
        int32_t level = character.GetSkillLevel(*knowledge);
        // No log line here: every award to every trained member would write one.
        if (level >= 1) xp = knowledge->ApplyBonus(level, xp);
    }
    // Doubles what the Knowledge bonus left: 100 raised to 110 becomes 220. The 64-bit product is
    // clamped, so 1,500,000,000 yields 2,147,483,647 instead of overflowing.
    if (character.Level == 1)
        xp = Platform::SaturateToInt32(int64_t{xp} * 2);
    auto characterClass = GetCharacterClass(character);
    // Without a class the level-up gains are unknown, so the character is left unchanged.
    if (!characterClass) {
        VexoEngine20::Logger::LogWarning(
            Platform::Format("{0} has the unknown class \"{1}\": no experience added", character.Name,
                             character.ClassMetadataId));
        return false;
    }
    return character.AddXp(*gameMasterData, *characterClass, xp);
}

} // namespace Guild
