#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace GuildApp {

// One score submitted to a board, as the desktop's leaderboard file keeps it (one JSON line).
class LeaderboardSubmission : public Platform::Record {
    VEXO_RECORD(LeaderboardSubmission)

    int64_t Time = 0; // UTC milliseconds
    std::string Leaderboard;
    int64_t Score = 0;

    void Visit(Platform::Archive& a) override;
};

} // namespace GuildApp
