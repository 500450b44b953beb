#pragma once
// guild-sim sandbox: generates a world of kingdoms and heroes and plays it turn by turn,
// printing a summary every ten turns and the kingdoms and heroes at the end.
#include <cstdint>
#include <optional>

namespace GuildSim {

struct SandboxOptions {
    static constexpr int32_t MAX_TURNS = 100000;
    int32_t Turns = 100;             // 1..MAX_TURNS
    std::optional<uint64_t> Seed;
    bool Verbose = false; // every event of the world as it happens
};

// Needs the resources root set (the world's name lists come from the guild configuration; the
// installed one when there is one). Returns the exit code; a broken configuration throws
// std::runtime_error with a message for the user.
int RunSandbox(const SandboxOptions& options);

} // namespace GuildSim
