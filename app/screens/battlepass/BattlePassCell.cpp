/*
 * Shows one battle pass reward and its state. SetStep comes first: it stores the step and track
 * kind and draws what stays fixed, using BattlePassRewardLook to turn the reward into a picture
 * and a text. UpdateStatus can then run as often as progress changes, and touches just the claimed
 * mark, the claim button and the background. The look is separate from the cell so that the
 * screen's reward popup can present a claimed reward in the same way.
 */
#include "app/screens/battlepass/BattlePassCell.h"

#include "app/ui/SpritePaths.h"
#include "guild/battlepass/BattlePassPath.h"
#include "guild/battlepass/BattlePassStep.h"
#include "guild/config/GuildSkill.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/InventoryItemMetadata.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using Reward = Guild::BattlePassStep::RewardType;

BattlePassRewardLook BattlePassRewardLook::Of(const Guild::BattlePassStep& step, const BattlePassRewardIcons& icons) {
    // The label starts as the amount, so a value of 50 reads "x50"; just the item case replaces
    // it. A type that matches no case keeps this label and an empty sprite.
    BattlePassRewardLook look{{}, Platform::Format(VALUE_FORMATTER, step.RewardValue)};
    auto& engine = Guild::GuildEngine::Instance();
    switch (step.Type) {
    case Reward::Gold: look.Sprite = icons.Gold.path; break;
    case Reward::Xp: look.Sprite = icons.Xp.path; break;
    case Reward::SkillPoints: {
        auto skill = engine.GetSkillByType(step.SkillType);
        // The generic skill picture serves both when the skill is not found and as the fallback
        // for its configured icon.
        look.Sprite = skill ? SpritePaths::FromConfigurationOr(skill->Icon, icons.Skill.path) : icons.Skill.path;
        break;
    }
    case Reward::PowerShards: look.Sprite = icons.PowerShard.path; break;
    case Reward::Item: {
        auto item = engine.GetItemMetadataById(step.ItemId);
        look.Sprite = item ? SpritePaths::FromConfigurationOr(item->Icon, icons.Item.path) : icons.Item.path;
        // Taken from the step and not from the item's metadata, so the name shows even when the
        // item lookup finds nothing.
        look.Label = step.CustomLabel;
        break;
    }
    case Reward::GuildXp: look.Sprite = icons.GuildXp.path; break;
    }
    return look;
}

void BattlePassCell::Describe(Platform::FieldTable& f) {
    f.Field("CellBackground", &BattlePassCell::CellBackground);
    f.Field("RewardIcon", &BattlePassCell::RewardIcon);
    f.Field("Halo", &BattlePassCell::Halo);
    f.Field("PremiumDecoration", &BattlePassCell::PremiumDecoration);
    f.Field("RewardLabel", &BattlePassCell::RewardLabel);
    f.Field("RewardLabelShadow", &BattlePassCell::RewardLabelShadow);
    f.Field("UnlockedIcon", &BattlePassCell::UnlockedIcon);
    f.Field("ClaimButton", &BattlePassCell::ClaimButton);
    f.Field("FreeCellLockedColor", &BattlePassCell::FreeCellLockedColor);
    f.Field("FreeCellUnlockedColor", &BattlePassCell::FreeCellUnlockedColor);
    f.Field("PremiumCellLockedColor", &BattlePassCell::PremiumCellLockedColor);
    f.Field("PremiumCellUnlockedColor", &BattlePassCell::PremiumCellUnlockedColor);
    f.Field("GoldIcon", &BattlePassCell::GoldIcon);
    f.Field("XpIcon", &BattlePassCell::XpIcon);
    f.Field("GuildXpIcon", &BattlePassCell::GuildXpIcon);
    f.Field("ItemIcon", &BattlePassCell::ItemIcon);
    f.Field("PowerShardIcon", &BattlePassCell::PowerShardIcon);
    f.Field("SkillIcon", &BattlePassCell::SkillIcon);
}

void BattlePassCell::SetStep(const Guild::BattlePassPath& track, std::shared_ptr<const Guild::BattlePassStep> step) {
    CurrentStep = std::move(step);
    isPremium = track.IsPremium;
    // Needs isPremium from the line above. It runs before the null check so that a cell without a
    // step also gets its track's unlocked colour, which UpdateStatus then leaves as it is.
    Tint(true);
    if (!CurrentStep) return;
    // The icons are matched by position to the fields of BattlePassRewardIcons. They share one
    // type, so a swapped pair would still compile and show the wrong picture.
    const auto look = BattlePassRewardLook::Of(*CurrentStep, {GoldIcon, XpIcon, GuildXpIcon, ItemIcon, PowerShardIcon, SkillIcon});
    if (auto* icon = RewardIcon.Get()) icon->SetSprite(look.Sprite);
    if (auto* label = RewardLabel.Get()) label->SetText(look.Label);
    if (auto* shadow = RewardLabelShadow.Get()) shadow->SetText(look.Label);
    if (auto* decoration = PremiumDecoration.Get()) decoration->SetActive(isPremium);
    if (auto* halo = Halo.Get()) halo->SetActive(CurrentStep->IsFeatured);
}

// Relies on step ids that follow one another within a track. With 3 as the last claimed reward,
// steps up to 3 are claimed, step 4 is claimable once the experience suffices, and step 5 stays
// locked even if the experience already covers it.
bool BattlePassCell::UpdateStatus(int32_t lastClaimedReward, int32_t currentXp) {
    if (!CurrentStep) return false;
    const bool claimed = lastClaimedReward >= CurrentStep->Id;
    // Widened to 64 bits because adding 1 to the largest int32_t would overflow.
    const bool claimable = int64_t{CurrentStep->Id} == int64_t{lastClaimedReward} + 1 && currentXp >= CurrentStep->XpNeeded;
    if (auto* mark = UnlockedIcon.Get()) mark->SetActive(claimed);
    // The button's whole object is switched, so a cell that cannot be claimed shows no button
    // rather than a disabled one.
    if (auto* button = ClaimButton.Get()) button->Object().SetActive(claimable);
    Tint(claimed || claimable);
    return claimed || claimable;
}

// Claimed and claimable share the unlocked colour; the mark and the button tell the two apart.
void BattlePassCell::Tint(bool unlocked) {
    auto* background = CellBackground.Get();
    if (!background) return;
    if (isPremium)
        background->color = unlocked ? PremiumCellUnlockedColor : PremiumCellLockedColor;
    else
        background->color = unlocked ? FreeCellUnlockedColor : FreeCellLockedColor;
}

} // namespace GuildApp
