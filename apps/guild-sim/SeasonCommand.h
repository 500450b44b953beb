#pragma once
#include <string>
// guild-sim season: plays whole seasons headlessly with a fixed player policy, one line per day,
// and prints a checksum of the saved season (the same seed and clock give the same checksum).
#include <cstdint>
#include <filesystem>
#include <optional>

namespace GuildSim {

struct SeasonOptions {
    int32_t Seasons = 1;            // season ends to play (the first may be the rest of a started one)
    std::optional<uint64_t> Seed;   // default: from the OS
    bool FakeClock = false;         // a fake clock advanced by one day per game day
};

// The saved season's and profile's files under the save folder the store points at.
std::filesystem::path SeasonFile();
std::filesystem::path ProfileFile();

// Throws std::runtime_error when a profile is saved but cannot be read: a new game would replace it.
void RefuseUnreadableProfile();
// What to say of a season file that cannot be read: the file, and what it holds when it is
// another program's season.
std::string UnreadableSeason();

// The guild engine must be awake on the save folder; a folder without a game gets a new one.
// Returns the exit code; a day that fails (a save that cannot be written, a broken
// configuration) throws std::runtime_error naming the day, after the previous day's save.
int RunSeason(const SeasonOptions& options);

} // namespace GuildSim
