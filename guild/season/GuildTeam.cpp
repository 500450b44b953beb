/*
 * Keeps a guild's treasury, members, inventory, campaign progress and experience, and applies what
 * quests, rewards and season changes do to them. Gold and guild experience are added in 64 bits
 * and saturated, so they stop at the int32 limits instead of wrapping. Members are found by
 * scanning ListPlayers, and the first entry stands for the whole guild where a power level or a
 * guild skill is needed, so the order of that list matters. Experience for members is passed on to
 * GuildEngine.
 */
#include "guild/season/GuildTeam.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "guild/castle/CastleEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildReward.h"
#include "guild/config/GuildSkill.h"
#include "guild/engine/GuildEngine.h"
#include "guild/season/NotImplemented.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

namespace {

// Adds in 64 bits before narrowing, so INT32_MAX plus 1 does not overflow on the way.
int32_t SaturatingSum(int32_t value, int64_t bonus) {
    return Platform::SaturateToInt32(int64_t{value} + bonus);
}

const char* RewardTypeName(RewardType type) {
    switch (type) {
    case RewardType::Gold: return "Gold";
    case RewardType::Xp: return "Xp";
    case RewardType::Item: return "Item";
    case RewardType::Damages: return "Damages";
    case RewardType::ItemDrop: return "ItemDrop";
    case RewardType::Heal: return "Heal";
    }
    return "Unknown";
}

// The requirement grows geometrically: the initial cost times the coefficient raised to the level.
// With a cost of 100 and a coefficient of 2, level 3 needs 800. The power is taken in double and
// then truncated to a whole number.
int32_t GuildXpFor(const GameMasterData& data, int32_t level) {
    const double required = static_cast<double>(data.GuildXpInitialCost) *
                            std::pow(static_cast<double>(data.GuildXpLevelUpCoeff), static_cast<double>(level));
    return Platform::TruncateToInt(required);
}

} // namespace

void GuildTeam::Visit(Platform::Archive& a) {
    SportsTeam::Visit(a);
    a.Field("Gold", Gold);
    a.Field("ListPlayers", ListPlayers);
    a.Field("ListInventoryItems", ListInventoryItems);
    a.Field("MapProgressionCampaignIdAndLastQuest", MapProgressionCampaignIdAndLastQuest);
    a.Field("GuildCastle", GuildCastle);
    a.Field("Xp", Xp);
    a.Field("SeasonXp", SeasonXp);
    a.Field("Level", Level);
    a.Field("LastDungeonScore", LastDungeonScore);
}

// Negative amounts are accepted, but the treasury stops at 0: 30 plus -50 leaves 0.
void GuildTeam::AddGold(int32_t gold) { Gold = std::max(0, SaturatingSum(Gold, gold)); }

// Negating in 64 bits matters for INT32_MIN, whose opposite does not fit an int32. Spending more
// than the treasury holds empties it without an error, so a caller that cares must compare with
// Gold first.
void GuildTeam::SpendGold(int32_t gold) { AddGold(SaturatingSum(0, -int64_t{gold})); }

void GuildTeam::ResetForNewSeason(bool isCoachTeam) {
    SeasonXp = 0;
    // The coach's guild and rivals at or under the limit keep their treasury. A richer rival gives
    // all of it to one random member.
    if (isCoachTeam || Gold <= RIVAL_TREASURY_LIMIT) return;
    if (auto member = VexoEngine20::ListExtensions::Sample(ListPlayers)) {
        member->AddGold(Gold);
        Gold = 0;
    }
}

void GuildTeam::PrepareForQuest() {
    for (const auto& human : ListPlayers)
        if (human->Character) human->Character->FullHeal();
}

void GuildTeam::HealTeam(int32_t heal, bool includeDeadCharacters) {
    for (const auto& human : ListPlayers) {
        const auto& character = human->Character;
        if (!character || (character->IsDead() && !includeDeadCharacters)) continue;
        character->ChangeHealth(heal);
    }
}

int32_t GuildTeam::GetPowerLevel() const {
    // An empty guild or a first member without a character counts as 1, so FinishSeason still
    // derives a reward of 500 from it.
    if (ListPlayers.empty() || !ListPlayers.front()->Character) return 1;
    return ListPlayers.front()->Character->GetPowerLevel();
}

std::shared_ptr<GuildHuman> GuildTeam::GetHumanById(const std::string& id) const {
    for (const auto& human : ListPlayers)
        if (human->Id == id) return human;
    return nullptr;
}

std::shared_ptr<GuildHuman> GuildTeam::GetHumanByCharacterId(const std::string& characterId) const {
    for (const auto& human : ListPlayers)
        if (human && human->Character && human->Character->Id == characterId) return human;
    return nullptr;
}

std::shared_ptr<GuildCharacter> GuildTeam::GetGuildCharacterById(const std::string& characterId) const {
    auto human = GetHumanByCharacterId(characterId);
    return human ? human->Character : nullptr;
}

std::vector<std::shared_ptr<GuildHuman>> GuildTeam::GetListCoopPartners(const std::string& coachHumanId) const {
    std::vector<std::shared_ptr<GuildHuman>> partners;
    for (const auto& human : ListPlayers)
        if (human && human->IsOnline && human->Character && human->Id != coachHumanId) partners.push_back(human);
    return partners;
}

std::vector<std::shared_ptr<GuildHuman>> GuildTeam::GetSortedListOfPlayers() const {
    auto sorted = ListPlayers;
    // Members without a character sort as 0, and the stable sort keeps roster order among equals.
    auto order = [](const std::shared_ptr<GuildHuman>& h) { return h->Character ? h->Character->LineupOrder : 0; };
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) { return order(a) < order(b); });
    return sorted;
}

// Writes each list position as that member's lineup order. A null entry or a member without a
// character leaves a gap: in a list of three with the second null, the others get 0 and 2.
void GuildTeam::SetLineupOrder(const std::vector<std::shared_ptr<GuildHuman>>& orderedMembers) {
    for (size_t i = 0; i < orderedMembers.size(); ++i)
        if (orderedMembers[i] && orderedMembers[i]->Character)
            orderedMembers[i]->Character->LineupOrder = static_cast<int32_t>(i);
}

void GuildTeam::SortLineupByMaxHealth(std::vector<std::shared_ptr<GuildHuman>>& members) {
    auto health = [](const std::shared_ptr<GuildHuman>& h) {
        // INT64_MIN lies below any int32 health, so null entries and members without a character
        // go last.
        return h && h->Character ? int64_t{h->Character->MaxHealth} : INT64_MIN;
    };
    std::stable_sort(members.begin(), members.end(), [&](const auto& a, const auto& b) { return health(a) > health(b); });
    SetLineupOrder(members);
}

// Two places more than the level, up to MAX_MEMBERS: level 1 allows 3 unless the cap is lower.
int32_t GuildTeam::GetMaxMembersCount() const { return std::min<int32_t>(MAX_MEMBERS, SaturatingSum(Level, 2)); }

bool GuildTeam::CanHireNewCandidates() const { return static_cast<int64_t>(ListPlayers.size()) < GetMaxMembersCount(); }

void GuildTeam::DistributeXpToGroup(int32_t xp) {
    if (ListPlayers.empty()) return;
    // Whole division drops the remainder: 100 shared by 3 members gives 33 each, and 1 is lost.
    const int32_t share = xp / static_cast<int32_t>(ListPlayers.size());
    // The list may not change while experience is handed out; walk a copy.
    const auto members = ListPlayers;
    for (const auto& human : members) GuildEngine::Instance().AddXpToCharacter(*this, *human, share);
}

void GuildTeam::DistributeXpToGroup(int32_t xp, const std::vector<std::shared_ptr<GuildCharacter>>& listCharacters) {
    if (listCharacters.empty()) return;
    // This overload adds the guild level to each share: 100 for 4 characters at level 3 gives 25 +
    // 3 = 28 each. Null entries and characters outside the guild receive nothing but still count
    // in the divisor.
    const int32_t share = SaturatingSum(xp / static_cast<int32_t>(listCharacters.size()), Level);
    for (const auto& character : listCharacters) {
        if (!character) continue;
        if (auto human = GetHumanByCharacterId(character->Id)) GuildEngine::Instance().AddXpToCharacter(*this, *human, share);
    }
}

void GuildTeam::ReceiveReward(const GuildReward& reward, bool shouldXpBeDistributed, const std::string& coachHumanId) {
    switch (reward.Type) {
    case RewardType::Gold:
        AddGold(reward.GoldReward);
        return;
    case RewardType::Xp:
        // With the flag set nothing is given here, so the caller has to share the experience out
        // itself.
        if (shouldXpBeDistributed) return;
        if (auto human = GetHumanById(coachHumanId); human && human->Character)
            GuildEngine::Instance().AddXpToCharacter(*human->Character, reward.XpReward);
        return;
    default:
        VexoEngine20::Logger::Log(Platform::Format("Unsupport reward of type {0} for GuildTeam", RewardTypeName(reward.Type)));
        return;
    }
}

void GuildTeam::AcquireNewItem(const std::string& itemMetaId) {
    ListInventoryItems.push_back(std::make_shared<InventoryItem>(itemMetaId));
}

void GuildTeam::AcquireNewItem(std::shared_ptr<InventoryItem> item) {
    if (item) ListInventoryItems.push_back(std::move(item));
}

void GuildTeam::RemoveItemFromInventory(const InventoryItem& item) {
    // Compares addresses, so of two items with the same meta id only the very one passed in is
    // removed. The erase may destroy it, so the caller must not use its reference afterwards
    // unless it also owns the item.
    auto it = std::find_if(ListInventoryItems.begin(), ListInventoryItems.end(),
                           [&](const std::shared_ptr<InventoryItem>& owned) { return owned.get() == &item; });
    if (it != ListInventoryItems.end()) ListInventoryItems.erase(it);
}

bool GuildTeam::HasPlayedCampaign(const std::string& campaignId) const {
    return MapProgressionCampaignIdAndLastQuest.contains(campaignId);
}

void GuildTeam::OnCampaignLevelFinished(const std::string& campaignId, const std::string& questId) {
    MapProgressionCampaignIdAndLastQuest.set(campaignId, questId);
}

void GuildTeam::OnDungeonPlayed(int32_t score) {
    LastDungeonScore = score;
    // A score equal to DUNGEON_GOOD_SCORE already lifts morale and love for the game by 2;
    // anything lower costs 1.
    const int32_t mood = score < DUNGEON_GOOD_SCORE ? -1 : 2;
    for (const auto& human : ListPlayers) {
        human->AddOrRemoveMorale(mood);
        human->AddLoveForGame(mood);
    }
}

void GuildTeam::AddXp(const GameMasterData& gameMasterData, int32_t xp, bool isSeasonXpEnabled, const GuildSkill* guildSkill) {
    // At the top level Xp stands still and the skill bonus is skipped, so season experience grows
    // by the plain amount. Below it, the amount after the bonus counts for both totals.
    if (Level < gameMasterData.MaxGuildLevel) {
        if (guildSkill && !ListPlayers.empty() && ListPlayers.front()->Character) {
            const int32_t skillLevel = ListPlayers.front()->Character->GetSkillLevel(*guildSkill);
            if (skillLevel >= 1) xp = guildSkill->ApplyBonus(skillLevel, xp);
        }
        Xp = SaturatingSum(Xp, xp);
        // One level at most per call, however much was gained.
        if (Xp >= GetNextLevelXpRequired(gameMasterData)) Level += 1;
    }
    if (isSeasonXpEnabled) SeasonXp = SaturatingSum(SeasonXp, xp);
}

int32_t GuildTeam::GetNextLevelXpRequired(const GameMasterData& gameMasterData) const {
    return GuildXpFor(gameMasterData, Level);
}

int32_t GuildTeam::GetPreviousLevelXpRequired(const GameMasterData& gameMasterData) const {
    // Levels below 2 start from 0. At level 3 the result is the requirement that applied at level
    // 2.
    return Level < 2 ? 0 : GuildXpFor(gameMasterData, Level - 1);
}

void GuildTeam::InitCastle() { GuildCastle = CastleEngine::Instance().InitCastle(); }

void GuildTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<VexoEngine20::SportsPlayer>>&) {
    throw NotImplementedError("GuildTeam::RemoveGivenPlayers");
}

std::vector<VexoEngine20::Pair<std::string, double>> GuildTeam::listTeamNeeds() const {
    throw NotImplementedError("GuildTeam::listTeamNeeds");
}

std::shared_ptr<VexoEngine20::SportsPlayer> GuildTeam::getPlayerById(const std::string& id) const { return GetHumanById(id); }

std::shared_ptr<VexoEngine20::SportsPlayer> GuildTeam::getPlayerByName(const std::string& playerName) const {
    for (const auto& human : ListPlayers)
        if (human->Name == playerName) return human;
    return nullptr;
}

std::shared_ptr<VexoEngine20::SportsPlayer> GuildTeam::GetBestPlayer() const {
    throw NotImplementedError("GuildTeam::GetBestPlayer");
}

std::vector<std::shared_ptr<VexoEngine20::SportsPlayer>> GuildTeam::GetListAllPlayers() const {
    // Builds a new vector of base pointers, so changing it leaves the roster as it is, while the
    // players themselves are shared.
    return {ListPlayers.begin(), ListPlayers.end()};
}

void GuildTeam::AddNewPlayer(const std::shared_ptr<VexoEngine20::SportsPlayer>& newPlayer, bool) {
    // Null or another player type fails the cast and throws before the roster is touched.
    auto human = std::dynamic_pointer_cast<GuildHuman>(newPlayer);
    if (!human) throw std::invalid_argument("GuildTeam::AddNewPlayer: only guild members join a guild");
    ListPlayers.push_back(human);
    if (human->Character) human->Character->LineupOrder = static_cast<int32_t>(ListPlayers.size());
}

void GuildTeam::ApplyMoraleBonus(int) { throw NotImplementedError("GuildTeam::ApplyMoraleBonus"); }

void GuildTeam::ApplyEnergyBonus(int) { throw NotImplementedError("GuildTeam::ApplyEnergyBonus"); }

} // namespace Guild
