#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/bounties/BountyTemplate.h"
#include "platform/serialization/Record.h"

namespace Guild {

class GuildReward;

enum class ChallengeState : int32_t { AVAILABLE = 0, IN_PROGRESS = 1, WAITING = 2, COMPLETED = 3 };

// One drawn bounty: offered, started, reached (waiting for its claim) or claimed.
class Bounty : public Platform::Record {
    VEXO_RECORD(Bounty)
    using BountyType = BountyTemplate::BountyType;

    std::string Id;
    std::string TemplateId;
    BountyType Type = BountyType::PlaySecondaryQuests;
    ChallengeState State = ChallengeState::AVAILABLE;
    float ValueToAchieve = 0;
    float Progress = 0;
    double ExpirationDateTs = 0; // ms since 1970-01-01 UTC
    std::string RegionId;        // empty: anywhere

    Bounty(); // a new short id
    explicit Bounty(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    bool IsClaimable() const { return !(Progress < ValueToAchieve); }
    void AcquireBounty() { State = ChallengeState::IN_PROGRESS; }
    bool IsExpired(double currentTs) const { return ExpirationDateTs < currentTs; }
    // Never past the target; reaching it makes the bounty WAITING. Nothing once reached.
    void AddProgress(float progress);
    void SetProgress(float progress);
    int32_t GetProgressPercentage() const;
    // A gold reward, then an experience reward, each the target times the template's factor.
    std::vector<std::shared_ptr<GuildReward>> GetListRewardsFromTemplate(const BountyTemplate& bountyTemplate,
                                                                         int32_t level = 0) const;
    // Its template among the bounty engine's, or none.
    std::shared_ptr<const BountyTemplate> GetTemplate() const;
};

} // namespace Guild
