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

    // Kept in the header: the engine core's player profile holds this record, and the core cannot
    // link the features library above it.
    void Visit(Platform::Archive& a) override {
        a.Field("ListPlayedNodesId", ListPlayedNodesId);
        a.Field("CurrentNodeId", CurrentNodeId);
        a.Field("Lives", Lives);
        a.Field("HasWon", HasWon);
    }
};

} // namespace VexoEngine20
