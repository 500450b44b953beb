/*
 * Tracks a bounty's progress towards its target and works out its rewards. Progress goes through
 * SetProgress, which also moves the state to WAITING when the target is reached. Only the
 * template's id is stored; the template itself is looked up in BountyEngine on request.
 */
#include "guild/bounties/Bounty.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/config/GuildReward.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

void Bounty::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("TemplateId", TemplateId);
    a.Field("Type", Type);
    a.Field("State", State);
    a.Field("ValueToAchieve", ValueToAchieve);
    a.Field("Progress", Progress);
    a.Field("ExpirationDateTs", ExpirationDateTs);
    a.Field("RegionId", RegionId);
}

Bounty::Bounty() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void Bounty::AddProgress(float progress) { SetProgress(Progress + progress); }

void Bounty::SetProgress(float progress) {
    // Once the target is reached, later progress changes nothing, so a COMPLETED bounty cannot
    // fall back to WAITING.
    if (!(Progress < ValueToAchieve)) return;
    Progress = std::min(progress, ValueToAchieve);
    // Exact comparison works because min stores the target itself: 4 plus 3 towards 5 becomes 5.
    if (Progress == ValueToAchieve) State = ChallengeState::WAITING;
}

int32_t Bounty::GetProgressPercentage() const {
    // A target of 0 (only in an old save) counts as reached.
    if (!(ValueToAchieve > 0)) return 100;
    // The fraction is dropped: 2 of 3 gives 66.
    return Platform::TruncateToInt(Progress * 100.0f / ValueToAchieve);
}

std::vector<std::shared_ptr<GuildReward>> Bounty::GetListRewardsFromTemplate(const BountyTemplate& bountyTemplate,
                                                                             int32_t /*level*/) const {
    auto gold = std::make_shared<GuildReward>();
    gold->Type = RewardType::Gold;
    // Based on the target, not on the progress made.
    gold->GoldReward = bountyTemplate.GetGoldReward(ValueToAchieve);
    auto xp = std::make_shared<GuildReward>();
    xp->Type = RewardType::Xp;
    xp->XpReward = bountyTemplate.GetXpReward(ValueToAchieve);
    return {gold, xp};
}

std::shared_ptr<const BountyTemplate> Bounty::GetTemplate() const {
    return BountyEngine::Instance().GetBountyTemplates().GetTemplateById(TemplateId);
}

} // namespace Guild
