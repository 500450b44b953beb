#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/features/challenges/ChallengeType.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The authored definition a challenge is made from: its texts, what it counts, the range its
// target is drawn from and what each unit of target pays.
class ChallengeModel : public Platform::Record {
    VEXO_RECORD(ChallengeModel)
public:
    // The starter chain pays this, whatever the target.
    static constexpr int32_t STARTER_REWARD = 50;

    std::string Title;
    // " X " (blanks around a capital X) stands for the target.
    std::string Description;
    ChallengeType Type = ChallengeType::SCORE_POINTS;
    float XFactor = 0;
    float XMinValue = 0;
    float XMaxValue = 0;
    bool IsDaily = true;
    bool IsWeekly = true;
    // Place in the starter chain; -1 outside it.
    int32_t StarterId = -1;
    // Starter ids of the models that become challenges once this starter one is accomplished.
    std::vector<int32_t> UnlockedChallengeId;
    // Marks the chain's end for the authors; the engine does not read it.
    bool IsLastStarterChallenge = false;

    // Training points for a target of x.
    int32_t GetReward(float x) const;
    bool IsTiedToMp() const { return IsMultiplayerChallengeType(Type); }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
