#pragma once
#include <cstdint>
#include <string>

#include "engine/core/persons/Npc.h"

namespace VexoEngine20 {

// A retired player kept in the league's list of retired players.
class RetiredPlayer : public Npc {
    VEXO_RECORD(RetiredPlayer)
public:
    std::string Position;
    int32_t JerseyNumber = 0;
    bool IsNumberRetired = false;
    bool IsStarter = false;
    bool IsHallOfFame = false;
    bool IsMvp = false;
    bool IsAllStar = false;

    RetiredPlayer() = default;
    RetiredPlayer(const std::string& id, const std::string& name) : Npc(id) { Name = name; }
    explicit RetiredPlayer(Platform::LoadTag t) : Npc(t) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
