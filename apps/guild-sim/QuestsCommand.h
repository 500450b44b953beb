#pragma once
// guild-sim quests: plays generated quests at every level and region, and every campaign quest
// and dungeon, on copies of the saved player's guild, and prints the win rates.
#include <cstdint>
#include <optional>

namespace GuildSim {

struct QuestsOptions {
    int32_t Count = 100;          // generated quests per level
    int32_t CampaignRuns = 10;    // runs of each campaign quest and dungeon
    int32_t DungeonParty = 3;     // members a dungeon party is filled up to
    std::optional<uint64_t> Seed;
};

// The guild engine must be awake on the save folder. Returns the exit code; throws
// std::runtime_error with a message for the user when there is no saved game.
int RunQuests(const QuestsOptions& options);

} // namespace GuildSim
