#pragma once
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
};

} // namespace VexoEngine20
