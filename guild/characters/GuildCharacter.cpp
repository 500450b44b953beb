/*
 * Builds, saves and advances an avatar. Experience enters through AddXp, which calls LevelUp once
 * the threshold is met, while JumpToLevel runs the same LevelUp in a loop, so both routes give the
 * same gains for a given level. LevelUp pays power points, which OnPowerTraining also earns and
 * AcquirePower spends. Class, items and powers are held as ids that need the configuration to
 * resolve, so RepairAgainstConfiguration replaces or drops the ones it does not know.
 */
#include "guild/characters/GuildCharacter.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/items/InventoryItemMetadata.h"
#include "guild/powers/GuildPower.h"
#include "guild/quests/QuestsStats.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::Logger;

std::shared_ptr<GuildCharacter> GuildCharacter::FromClass(const CharacterClassMetadata& characterClass, std::string name) {
    auto character = std::make_shared<GuildCharacter>();
    character->Name = std::move(name);
    character->ClassMetadataId = characterClass.Id;
    character->DamageRollDie = STARTING_DAMAGE_DIE;
    // Level 1 grants the whole HealthDice, while LevelUp adds half of it plus the new level
    // number, before the class extras.
    character->Health = character->MaxHealth = characterClass.HealthDice;
    character->Attack = characterClass.BaseAttack;
    character->Defense = characterClass.BaseDefense;
    return character;
}

void GuildCharacter::Visit(Platform::Archive& a) {
    GuildNpc::Visit(a);
    a.Field("ClassMetadataId", ClassMetadataId);
    a.Field("Level", Level);
    a.Field("Xp", Xp);
    a.Field("PowerPoints", PowerPoints);
    a.Field("PowerPointProgression", PowerPointProgression);
    a.Field("LineupOrder", LineupOrder);
    a.Field("MapSkillIdAndLevel", MapSkillIdAndLevel);
    a.Field("MapSkillIdAndProgression", MapSkillIdAndProgression);
    a.Field("characterStats", characterStats);
}

// The class is looked up at each call. Without a configuration, or with a class id it does not
// know, no item is usable.
bool GuildCharacter::CanUseItem(const InventoryItemMetadata& item) const {
    auto config = GuildConfiguration::Current();
    auto characterClass = config ? config->GetCharacterClass(*this) : nullptr;
    return characterClass && characterClass->CanUse(item.MainTag);
}

// Returns true only when this call raised the level. It climbs one level at most: a gain that
// passes two thresholds leaves the second to the next call. At the maximum level the experience is
// discarded, so Xp stays where it was.
bool GuildCharacter::AddXp(const GameMasterData& data, const CharacterClassMetadata& characterClass,
                           int32_t xp) {
    if (Level >= data.MaxCharacterLevel)
        return false;
    // Saturates: a career total never wraps to a negative value.
    Xp = Platform::SaturateToInt32(int64_t{Xp} + xp);
    // The threshold is compared with the career total, and levelling up subtracts nothing from Xp.
    // When the level has no threshold, the experience is kept but no level follows.
    auto threshold = data.GetLevelUpXpRequired(Level);
    if (!threshold || Xp < *threshold)
        return false;
    LevelUp(characterClass);
    return true;
}

// Applies one level's gains without looking at experience or at the maximum level, which AddXp and
// JumpToLevel settle beforehand.
void GuildCharacter::LevelUp(const CharacterClassMetadata& characterClass) {
    const int32_t L = Level + 1;
    Level = L;
    // Even levels pay two points and odd ones pay one: going from level 1 to level 4 yields 2 + 1
    // + 2 = 5.
    PowerPoints += L % 2 == 0 ? 2 : 1;
    Logger::Log(Platform::Format("{0} has level up to {1}", Name, L));

    // The division drops the half: a HealthDice of 9 on reaching level 4 adds 9 / 2 + 4 = 8.
    MaxHealth = Platform::SaturateToInt32(int64_t{MaxHealth} + characterClass.HealthDice / 2 + L);
    Health = MaxHealth;

    const bool fourth = L % 4 == 0;
    int32_t healthExtra = 0;
    switch (characterClass.AttackTemplate) {
    case ProgressionAttackTemplate::Ranger:
        // Multiples of five skip this point and multiples of four add another below. Level 20 is
        // both, so it gains one.
        if (L % 5 != 0)
            Attack += 1;
        if (fourth) {
            Attack += 1;
            healthExtra = 8;
        }
        break;
    case ProgressionAttackTemplate::Thief:
        // Multiples of three leave with no attack, defense or extra health, level 12 included.
        if (L % 3 == 0)
            break;
        Attack += 1;
        if (fourth) {
            Defense += 1;
            healthExtra = 4;
        }
        break;
    case ProgressionAttackTemplate::Wizard:
        // Magic rises by one on even levels and by two on odd ones, where attack rises as well.
        // Level 4 gives two: the regular point and the fourth-level one.
        Magic += 1;
        if (L % 2 != 0) {
            Magic += 1;
            Attack += 1;
        }
        if (fourth) {
            Magic += 1;
            healthExtra = 1;
        }
        break;
    case ProgressionAttackTemplate::Warrior:
    // A template without a case of its own progresses as a Warrior.
    default:
        Attack += 1;
        if (fourth) {
            Attack += 1;
            DamageRollBonus += 1;
            healthExtra = 12;
        }
        break;
    }
    // The extra health of every fourth level is kept: it raises the maximum too, so health
    // never stands above the maximum.
    MaxHealth = Platform::SaturateToInt32(int64_t{MaxHealth} + healthExtra);
    Health = MaxHealth;
}

void GuildCharacter::JumpToLevel(const GameMasterData& data, const CharacterClassMetadata& characterClass,
                                 int32_t level) {
    if (Level >= level) {
        Logger::Log(
            Platform::Format("{0} is already level {1} and cannot be upped to {2}", Name, Level, level));
        return;
    }
    // The target is capped at the configured maximum but never falls below the current level. With
    // a maximum of 20, asking for 25 from level 18 stops at 20; an avatar already above the
    // maximum gets no further level.
    const int32_t target = std::min(level, std::max(Level, data.MaxCharacterLevel));
    // Xp is set just past what leaving the level below the target requires, so that the total
    // agrees with the new level. LevelUp itself never touches Xp.
    if (auto threshold = data.GetLevelUpXpRequired(target - 1))
        Xp = Platform::SaturateToInt32(int64_t{*threshold} + 1);
    while (Level < target)
        LevelUp(characterClass);
}

void GuildCharacter::AcquirePower(const GuildPower& power, int32_t price) {
    ListPowers.push_back(power.Id);
    PowerPoints -= price;
    // The first power learnt becomes the selected one; later ones leave the choice alone.
    if (SelectedPowerId.empty())
        SelectedPowerId = power.Id;
}

bool GuildCharacter::HasPower(const GuildPower& power) const {
    return HasPower(power.Id);
}

bool GuildCharacter::HasPower(const std::string& powerId) const {
    return std::find(ListPowers.begin(), ListPowers.end(), powerId) != ListPowers.end();
}

void GuildCharacter::SetPowerAsMain(const GuildPower& power) {
    SelectedPowerId = power.Id;
}

// The counter restarts at zero on the tenth training, which is the one that pays the point.
void GuildCharacter::OnPowerTraining() {
    PowerPointProgression += 1;
    if (PowerPointProgression >= POWER_TRAININGS_PER_POINT) {
        PowerPointProgression = 0;
        PowerPoints += 1;
    }
}

// A skill absent from the map counts as level 0, so untrained skills need no entry.
int32_t GuildCharacter::GetSkillLevel(const GuildSkill& skill) const {
    const int32_t* v = MapSkillIdAndLevel.find(skill.Id);
    return v ? *v : 0;
}

int32_t GuildCharacter::GetSkillProgression(const GuildSkill& skill) const {
    const int32_t* v = MapSkillIdAndProgression.find(skill.Id);
    return v ? *v : 0;
}

void GuildCharacter::OnSkillTrained(const GuildSkill& skill) {
    // A skill stops at its configured maximum: bonuses (and discounts) cannot grow past it.
    if (GetSkillLevel(skill) >= skill.MaxLevel)
        return;
    int32_t* progress = MapSkillIdAndProgression.find(skill.Id);
    if (!progress) {
        MapSkillIdAndProgression[skill.Id] = 1;
        return;
    }
    *progress += 1;
    // With XpRequiredPerLevel at 3, the training that takes progress from 2 to 3 resets it to 0
    // and raises the level by one.
    if (*progress >= skill.XpRequiredPerLevel) {
        *progress = 0;
        MapSkillIdAndLevel[skill.Id] += 1;
    }
}

// Creates empty statistics when the pointer is null, so callers can use the reference without a
// test.
GuildCharacterStats& GuildCharacter::GetCharacterStats() {
    if (!characterStats)
        characterStats = std::make_shared<GuildCharacterStats>();
    return *characterStats;
}

void GuildCharacter::ApplyQuestStats(const QuestsStats& stats, QuestType questType,
                                     const std::string& regionId, bool isWin) {
    GetCharacterStats().OnQuestFinished(stats, questType, regionId, isWin);
}

// Uses the base stat alone, without gear or temporary bonuses. Reaching the difficulty exactly
// succeeds: a stat of 5 against 15 needs a roll of 10.
bool GuildCharacter::DoCheck(CheckType type, int32_t difficulty) const {
    return int64_t{GetCheckStat(type)} + VexoEngine20::RandomExtension::RollD20() >= difficulty;
}

bool GuildCharacter::RepairAgainstConfiguration(const GuildConfiguration& configuration) {
    const GameMasterData& data = configuration.GetGameMasterData();
    bool changed = false;

    // The first configured class is the fallback. Only the id changes: level and stats gained
    // under the former class remain. With no class configured, the unknown id is left in place.
    if (!configuration.GetCharacterClass(*this) && !data.ListClassMetadatas.empty() &&
        data.ListClassMetadatas.front()) {
        const auto& fallback = *data.ListClassMetadatas.front();
        Logger::LogWarning(Platform::Format("{0} ({1}) names the unknown class \"{2}\": now a {3}", Name, Id,
                                            ClassMetadataId, fallback.Name));
        ClassMetadataId = fallback.Id;
        changed = true;
    }

    auto known = [&](const std::shared_ptr<InventoryItem>& item) {
        return item && configuration.GetItemMetadataById(item->MetadataId()) != nullptr;
    };
    auto dropUnknown = [&](std::shared_ptr<InventoryItem>& slot, const char* where) {
        if (!slot || known(slot))
            return;
        Logger::LogWarning(Platform::Format("{0} ({1}): {2} item {3} of unknown kind \"{4}\" removed", Name,
                                            Id, where, slot->ItemId(), slot->MetadataId()));
        // The reset follows the log line because the message still reads the item's ids.
        slot.reset();
        changed = true;
    };
    // Unknown kinds are cleared first, so the slot checks below only meet items that the
    // configuration knows but that may sit in the wrong slot.
    dropUnknown(FirstHandItem, "weapon");
    dropUnknown(SecondHandItem, "second-hand");
    dropUnknown(ArmorItem, "armour");
    // An equipped item of the wrong slot's kind would be unusable there.
    if (FirstHandItem && !configuration.GetWeaponById(FirstHandItem->MetadataId())) {
        // The misplaced item is kept among the owned ones, and moving the pointer out leaves the
        // slot empty.
        ListOwnedItems.push_back(std::move(FirstHandItem));
        changed = true;
    }
    if (ArmorItem && !configuration.GetArmorById(ArmorItem->MetadataId())) {
        ListOwnedItems.push_back(std::move(ArmorItem));
        changed = true;
    }
    for (auto& item : ListOwnedItems)
        dropUnknown(item, "owned");
    // The loop above only empties entries, since erasing during it would invalidate its iterators;
    // they are removed here.
    std::erase_if(ListOwnedItems, [](const auto& item) { return !item; });

    const size_t powersBefore = ListPowers.size();
    std::erase_if(ListPowers, [&](const std::string& id) {
        if (configuration.GetPowerById(id))
            return false;
        Logger::LogWarning(Platform::Format("{0} ({1}): unknown power \"{2}\" removed", Name, Id, id));
        return true;
    });
    if (ListPowers.size() != powersBefore)
        changed = true;
    // Runs after the list is pruned, so the first remaining power is a configured one.
    if (!SelectedPowerId.empty() && !configuration.GetPowerById(SelectedPowerId)) {
        SelectedPowerId = ListPowers.empty() ? std::string() : ListPowers.front();
        changed = true;
    }
    return changed;
}

} // namespace Guild
