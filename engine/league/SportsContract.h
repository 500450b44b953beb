#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A player's contract: salary per season and the years it runs. duration and money are set at
// construction only.
class SportsContract : public Platform::Record {
    VEXO_RECORD(SportsContract)
public:
    static constexpr int32_t FOREVER_DURATION = 25;

    int32_t duration = 0;
    double money = 0;
    bool isExtension = false;
    bool isMinorTeam = false;
    bool isInternational = false;
    int32_t remainingDuration = 0;
    std::string teamId;
    int32_t fanFactor = 50;
    bool IsScrubContract = false;
    // Signed in free agency: the player may not be traded until cleared.
    bool IsRestrictedByFa = false;

    SportsContract() = default;
    SportsContract(int32_t duration, double money, bool isExtension, bool isMinorTeam)
        : duration(duration), money(std::max(0.0, money)), isExtension(isExtension), isMinorTeam(isMinorTeam),
          remainingDuration(duration) {}
    SportsContract(int32_t duration, double money, bool isExtension, bool isMinorTeam, std::string teamId,
                   int32_t fanFactor)
        : SportsContract(duration, money, isExtension, isMinorTeam) {
        this->teamId = std::move(teamId);
        this->fanFactor = fanFactor;
    }

    // A minor-team contract never expires and never counts its years down.
    bool isExpired() const { return remainingDuration <= 0 && !isMinorTeam; }
    void addOneYear() {
        if (!isMinorTeam) --remainingDuration;
    }
    bool ExpiresFaStatus() {
        if (!IsRestrictedByFa) return false;
        IsRestrictedByFa = false;
        return true;
    }
    void SetHasForeverContract() { remainingDuration = FOREVER_DURATION; }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
