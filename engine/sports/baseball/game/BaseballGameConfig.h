#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A game's difficulty and mode settings, created by whoever starts the game; a game may have none.
// Bonuses are percentage points.
class BaseballGameConfig : public Platform::Record {
    VEXO_RECORD(BaseballGameConfig)
public:
    // The user's team in this game; empty when the user has none.
    std::string UserTeamId;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsMpMode = false;
    bool IsTowerMode = false;
    bool IsCatcherSlugfest = false;
    bool IsRetroMode = false;
    bool IsSuperLegendsMode = false;
    int32_t ContactBonus = 0;
    int32_t PowerBonus = 0;
    int32_t PitchingBonus = 0;
    int32_t StealBonus = 0;
    // Set by the session maps; the simulation does not read them.
    std::string PositionBonus;
    int32_t PositionBonusValue = 0;
    // Dynamic difficulty level; 0 is off.
    int32_t DdaLevel = 0;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
