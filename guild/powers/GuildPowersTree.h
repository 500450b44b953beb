#pragma once
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace Guild {

class GuildCharacter;
class GuildPower;

// Why a power of a tree cannot be unlocked yet; checked in this order.
enum class PowerUnlockCheck { Ok, NotInTree, AlreadyOwned, NotEnoughPoints, LevelTooLow, MissingPrevious };

// Powers in unlock order: position i costs i + 1 points, needs level i + 1 and the power before it.
class GuildPowersTree : public Platform::Record {
    VEXO_RECORD(GuildPowersTree)
    std::string Icon;
    std::vector<std::string> ListPowerIds;

    void Visit(Platform::Archive& a) override;

    // Position of the power in this tree, or -1.
    int IndexOf(const std::string& powerId) const;
    // Unlock price in power points (the 1-based rank), 0 when the power is not in this tree.
    int GetUnlockPrice(const std::string& powerId) const;
    PowerUnlockCheck CheckUnlock(const GuildCharacter& character, const GuildPower& power) const;
};

} // namespace Guild
