#pragma once
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A running session-map run, saved inside the user's profile.
class SessionMapState : public Platform::Record {
    VEXO_RECORD(SessionMapState)
public:
    std::vector<std::string> ListPlayedNodesId;
    std::string CurrentNodeId; // empty: no node played yet
    int32_t Lives = 0;
    bool HasWon = false;

    explicit SessionMapState(int32_t lives) : Lives(lives) {}
    explicit SessionMapState(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    static constexpr int32_t MAX_LIVES = 10;

    bool HasLost() const { return Lives <= 0; }
    // A win makes the node current and records it; a loss costs a life and records nothing.
    void OnLevelPlayed(const std::string& nodeId, bool isWin);
    // Lives stay within 0..MAX_LIVES.
    void AddLives(int32_t bonus);
    void HealMe() { AddLives(1); }
    void Win() { HasWon = true; }
    // The map's WinReward times (difficultyIndex + 1), saturated at the int range. `Metadata` is
    // the features' map metadata (this layer cannot name it).
    template <class Metadata>
    static int32_t GetMapReward(const Metadata& metadata, int32_t difficultyIndex) {
        const int64_t reward = int64_t{metadata.WinReward} * (int64_t{difficultyIndex} + 1);
        return reward > INT32_MAX ? INT32_MAX : reward < INT32_MIN ? INT32_MIN : static_cast<int32_t>(reward);
    }
};

} // namespace VexoEngine20
