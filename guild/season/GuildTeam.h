#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "guild/castle/GuildCastle.h"
#include "guild/items/InventoryItem.h"
#include "guild/members/GuildHuman.h"
#include "platform/serialization/OrderedMap.h"

namespace Guild {

class GameMasterData;
class GuildCharacter;
class GuildReward;
class GuildSkill;
class InventoryItemMetadata;

// A guild: treasury, members, shared inventory, campaign progress, experience and level.
// Saved inside the guild season.
class GuildTeam : public VexoEngine20::SportsTeam {
    VEXO_RECORD(GuildTeam)
    static constexpr int32_t STARTING_GOLD = 200;
    static constexpr int32_t MAX_MEMBERS = 8;
    // A rival guild holding more than this at the season end hands it to one member.
    static constexpr int32_t RIVAL_TREASURY_LIMIT = 1000;
    static constexpr int32_t DUNGEON_GOOD_SCORE = 80;

    int32_t Gold = STARTING_GOLD;
    std::vector<std::shared_ptr<GuildHuman>> ListPlayers;
    std::vector<std::shared_ptr<InventoryItem>> ListInventoryItems;
    Platform::OrderedMap<std::string, std::string> MapProgressionCampaignIdAndLastQuest;
    // Created on first need (InitCastle).
    std::shared_ptr<Guild::GuildCastle> GuildCastle;
    int32_t Xp = 0;
    int32_t SeasonXp = 0;
    int32_t Level = 1;
    int32_t LastDungeonScore = 0;

    GuildTeam() = default; // fresh short id
    explicit GuildTeam(Platform::LoadTag t) : SportsTeam(t) {}

    void Visit(Platform::Archive& a) override;

    // Treasury, floored at 0; neither checks that the guild can afford it.
    void AddGold(int32_t gold);
    void SpendGold(int32_t gold);

    void ResetForNewSeason(bool isCoachTeam);
    void PrepareForQuest();
    void HealTeam(int32_t heal, bool includeDeadCharacters);
    // The level of the first member's avatar (1 for a guild without one).
    int32_t GetPowerLevel() const;

    std::shared_ptr<GuildHuman> GetHumanById(const std::string& id) const;
    std::shared_ptr<GuildHuman> GetHumanByCharacterId(const std::string& characterId) const;
    std::shared_ptr<GuildCharacter> GetGuildCharacterById(const std::string& characterId) const;
    std::vector<std::shared_ptr<GuildHuman>> GetSortedListOfPlayers() const;
    // The lineup order is the members' positions in this list: 0, 1, 2 ... on their avatars.
    static void SetLineupOrder(const std::vector<std::shared_ptr<GuildHuman>>& orderedMembers);
    // Highest maximum health first, equal health in the list's order (members without an
    // avatar last); then the new positions become the lineup order.
    static void SortLineupByMaxHealth(std::vector<std::shared_ptr<GuildHuman>>& members);
    // Whom the player may take on a quest with a friend: the members online today, with an
    // avatar, other than the player's own member; in member order.
    std::vector<std::shared_ptr<GuildHuman>> GetListCoopPartners(const std::string& coachHumanId) const;
    int32_t GetMaxMembersCount() const;
    bool CanHireNewCandidates() const;

    void DistributeXpToGroup(int32_t xp);
    void DistributeXpToGroup(int32_t xp, const std::vector<std::shared_ptr<GuildCharacter>>& listCharacters);
    void ReceiveReward(const GuildReward& reward, bool shouldXpBeDistributed, const std::string& coachHumanId);

    void AcquireNewItem(const std::string& itemMetaId);
    void AcquireNewItem(std::shared_ptr<InventoryItem> item);
    void RemoveItemFromInventory(const InventoryItem& item);

    bool HasPlayedCampaign(const std::string& campaignId) const;
    void OnCampaignLevelFinished(const std::string& campaignId, const std::string& questId);
    void OnDungeonPlayed(int32_t score);

    void AddXp(const GameMasterData& gameMasterData, int32_t xp, bool isSeasonXpEnabled, const GuildSkill* guildSkill);
    int32_t GetNextLevelXpRequired(const GameMasterData& gameMasterData) const;
    int32_t GetPreviousLevelXpRequired(const GameMasterData& gameMasterData) const;
    void InitCastle();

    // The league team's part.
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<VexoEngine20::SportsPlayer>>& listFreeAgentPlayers) override;
    std::string teamCompleteName() const override { return Name; }
    double currentPayroll() const override { return 0; }
    double nextYearPayroll() const override { return 0; }
    std::vector<VexoEngine20::Pair<std::string, double>> listTeamNeeds() const override;
    std::string getTeamCompleteName(bool) const override { return teamCompleteName(); }
    std::shared_ptr<VexoEngine20::SportsPlayer> getPlayerById(const std::string& id) const override;
    std::shared_ptr<VexoEngine20::SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    std::shared_ptr<VexoEngine20::SportsPlayer> GetBestPlayer() const override;
    std::vector<std::shared_ptr<VexoEngine20::SportsPlayer>> GetListAllPlayers() const override;
    // Only guild members join a guild (anything else is refused with std::invalid_argument).
    void AddNewPlayer(const std::shared_ptr<VexoEngine20::SportsPlayer>& newPlayer, bool reorganizePitchingStaff) override;
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
};

} // namespace Guild
