#pragma once
#include <cstdint>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The user's battle-pass progress; both reward tracks are open to everyone. -1: nothing claimed.
class BattlePassProgression : public Platform::Record {
    VEXO_RECORD(BattlePassProgression)
public:
    int32_t CurrentWeek = -1;
    int32_t LastClaimedFreeRewardLevel = -1;
    int32_t LastClaimedPremiumRewardLevel = -1;
    int32_t Xp = 0;
    int32_t SeasonsPlayed = 0;

    void AddXp(int32_t xp) { Xp += xp; }
    void OnSeasonFinished() { ++SeasonsPlayed; }
    void OnRewardClaimed(int32_t id, bool isPremium) {
        (isPremium ? LastClaimedPremiumRewardLevel : LastClaimedFreeRewardLevel) = id;
    }
    // A new week restarts the claimed rewards; experience stays.
    void CheckCurrentWeek(int32_t weekFromServer) {
        if (weekFromServer == CurrentWeek) return;
        CurrentWeek = weekFromServer;
        LastClaimedFreeRewardLevel = -1;
        LastClaimedPremiumRewardLevel = -1;
    }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
