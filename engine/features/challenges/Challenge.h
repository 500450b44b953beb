#pragma once
#include <cstdint>
#include <string>

#include "engine/features/challenges/ChallengeType.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One open challenge of the career: its target, its progress towards it, its end time and what
// claiming it pays.
class Challenge : public Platform::Record {
    VEXO_RECORD(Challenge)
public:
    std::string Id;
    int32_t StarterId = -1;
    std::string Title;
    std::string Description;
    ChallengeType Type = ChallengeType::SCORE_POINTS;
    ChallengeState State = ChallengeState::IN_PROGRESS;
    bool IsDaily = false;
    bool IsWeekly = false;
    bool IsStarter = false;
    float ValueToAchieve = 0;
    // Never above ValueToAchieve.
    float Progress = 0;
    ChallengeReward Reward = ChallengeReward::TRAINING_POINTS;
    int32_t RewardValue = 0;
    // Milliseconds since the epoch.
    double EndChallengeTs = 0;
    // Kept for the saves' shape; nothing sets it.
    int32_t UnlockedChallengeId = -1;

    bool IsExpired(double now) const { return EndChallengeTs < now; }
    // Both cap the progress at the target; reaching it makes the challenge wait for its claim.
    void AddProgress(float progress);
    void SetProgress(float progress);
    // Truncated toward zero.
    int32_t GetProgressPercentage() const;
    bool IsTiedToMp() const { return IsMultiplayerChallengeType(Type); }

    void Visit(Platform::Archive& a) override;

private:
    void WaitIfReached();
};

} // namespace VexoEngine20
