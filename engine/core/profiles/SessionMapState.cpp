/*
 * Archives a session-map run and applies level results to its lives and its path of won nodes.
 */
#include "engine/core/profiles/SessionMapState.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SessionMapState::Visit(Platform::Archive& a) {
    a.Field("ListPlayedNodesId", ListPlayedNodesId);
    a.Field("CurrentNodeId", CurrentNodeId);
    a.Field("Lives", Lives);
    a.Field("HasWon", HasWon);
}

void SessionMapState::OnLevelPlayed(const std::string& nodeId, bool isWin) {
    if (!isWin) {
        AddLives(-1);
        return;
    }
    CurrentNodeId = nodeId;
    // A node won twice is listed twice.
    ListPlayedNodesId.push_back(nodeId);
}

void SessionMapState::AddLives(int32_t bonus) {
    // The sum is taken in 64 bits so that a huge bonus is capped at MAX_LIVES instead of
    // overflowing.
    const int64_t lives = int64_t{Lives} + bonus;
    Lives = static_cast<int32_t>(lives < 0 ? 0 : lives > MAX_LIVES ? MAX_LIVES : lives);
}

} // namespace VexoEngine20
