#pragma once

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The settings of one basketball game: difficulty, street rules and the bonus rules of special
// game days. Saved with the unfinished game.
class BasketGameConfig : public Platform::Record {
    VEXO_RECORD(BasketGameConfig)
public:
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsStreetGame = false;
    // A made three is worth one point less without.
    bool AreThreePointersAllowed = true;
    // Doubles the block chance.
    bool IsSuperBlockEnabled = false;
    // Doubles the steal chance.
    bool IsSuperStealEnabled = false;
    // A made paint shot is worth one point more.
    bool IsDunkBonusEnabled = false;
    // A made three may be worth one point more.
    bool IsFourPointsBonusEnabled = false;
    // Rookies shoot with a bonus.
    bool IsRookieFriday = false;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
