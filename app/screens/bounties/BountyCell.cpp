/*
 * Fills the widget of one bounty in two steps: SetBounty writes what both kinds of cell share,
 * then the caller picks either SetAsAvailable or SetAsInProgress for the rest. Each widget
 * reference is tested before use, so a template may leave out the parts it has no place for.
 */
#include "app/screens/bounties/BountyCell.h"

#include <algorithm>

#include "app/screens/bounties/RewardCell.h"
#include "app/ui/SceneExtensions.h"
#include "app/ui/SpritePaths.h"
#include "app/ui/ScaleProgressBar.h"
#include "engine/core/TimeUtils.h"
#include "guild/bounties/Bounty.h"
#include "guild/bounties/BountyTemplate.h"
#include "guild/config/GuildReward.h"
#include "guild/world/GuildRegion.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void BountyCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &BountyCell::CellButton);
    f.Field("BountyIcon", &BountyCell::BountyIcon);
    f.Field("BountyName", &BountyCell::BountyName);
    f.Field("BountyDescription", &BountyCell::BountyDescription);
    f.Field("RewardsContainer", &BountyCell::RewardsContainer);
    f.Field("StartButton", &BountyCell::StartButton);
    f.Field("StartButtonText", &BountyCell::StartButtonText);
    f.Field("ClaimRewardButton", &BountyCell::ClaimRewardButton);
    f.Field("ProgressLabel", &BountyCell::ProgressLabel);
    f.Field("ProgressBar", &BountyCell::ProgressBar);
    f.Field("ExpiresLabel", &BountyCell::ExpiresLabel);
    f.Field("ExpiresDateFormatter", &BountyCell::ExpiresDateFormatter);
}

void BountyCell::SetBounty(const Guild::Bounty& bounty, const Guild::BountyTemplate& bountyTemplate,
                           const Platform::TemplateRef& rewardCellTemplate, int32_t avatarLevel,
                           const Guild::GuildRegion* region) {
    // An icon id "sword" is looked up as "Icons/Bounties/sword", with DEFAULT_ICON as the
    // fallback.
    if (auto* icon = BountyIcon.Get())
        icon->SetSprite(SpritePaths::FromConfigurationOr(ICONS_FOLDER + bountyTemplate.Icon, DEFAULT_ICON));
    if (auto* name = BountyName.Get()) name->SetText(bountyTemplate.Name);
    if (auto* description = BountyDescription.Get())
        description->SetText(bountyTemplate.GetFormattedDescription(*this, bounty.ValueToAchieve, region));
    auto* container = RewardsContainer.Get();
    // Without a container or a reward template the cell keeps its texts and simply lists no
    // rewards.
    if (!container || rewardCellTemplate.Empty()) return;
    // Lets SetBounty run again on the same cell without adding to the rewards of the previous
    // call.
    SceneExtensions::DestroyAllChildren(container);
    for (const auto& reward : bounty.GetListRewardsFromTemplate(bountyTemplate, avatarLevel)) {
        auto& created = InstantiateWidget(rewardCellTemplate, *container, true);
        if (auto* cell = created.GetComponent<RewardCell>()) cell->SetReward(*reward);
    }
}

// The price is only displayed here; whether the player can pay it is checked by the screen when
// the cell is tapped.
void BountyCell::SetAsAvailable(int32_t priceToUnlock) {
    if (auto* text = StartButtonText.Get()) text->SetText(GetString(START_KEY, priceToUnlock));
}

void BountyCell::SetAsInProgress(const Guild::Bounty& bounty) {
    // One test drives the button, the bar and the expiry, so the claim button never appears beside
    // the other two. A progress of 7 out of 10 shows "7/10" and the bar; 10 out of 10 shows the
    // button.
    const bool reached = bounty.Progress >= bounty.ValueToAchieve;
    if (auto* claim = ClaimRewardButton.Get()) claim->Object().SetActive(reached);
    if (auto* bar = ProgressBar.Get()) bar->Object().SetActive(!reached);
    if (auto* expires = ExpiresLabel.Get()) expires->Object().SetActive(!reached);
    if (reached) return;
    if (auto* label = ProgressLabel.Get()) label->SetText(Platform::Format(PROGRESS_FORMATTER, std::min(bounty.Progress, bounty.ValueToAchieve), bounty.ValueToAchieve));
    if (auto* bar = ProgressBar.Get()) bar->UpdateBar(bounty.Progress, 0, bounty.ValueToAchieve, false);
    // Worked out once per call. This class has no update of its own, so the time left moves on
    // only when this method runs again.
    if (auto* expires = ExpiresLabel.Get())
        expires->SetText(GetString(EXPIRES_KEY, VexoEngine20::TimeUtils::GetRemainingDuration(bounty.ExpirationDateTs,
                                                                                              ExpiresDateFormatter)));
}

} // namespace GuildApp
