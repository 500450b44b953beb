/*
 * Drives the battle pass from arrival to claim. Arriving fetches the pass and the progression, has
 * the view build the rows, then paints progress and scrolls to the current level. A claim button
 * leads through its row to OnClaimReward, which asks the engine, shows the reward and calls
 * UpdateUi so that the cells reflect the new state. The pass and the progression are shared by
 * these steps, and UpdateUi does nothing until both are present.
 */
#include "app/screens/battlepass/BattlePassScreen.h"

#include "app/popups/GamePopup.h"
#include "app/screens/battlepass/BattlePassCell.h"
#include "app/screens/battlepass/BattlePassView.h"
#include "app/screens/reflex/XpRewardBottomSheet.h"
#include "app/system/AnalyticsNames.h"
#include "app/ui/ScaleProgressBar.h"
#include "engine/core/NumberExtensions.h"
#include "engine/core/profiles/BattlePassProgression.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/battlepass/BattlePassMetadatas.h"
#include "guild/battlepass/BattlePassStep.h"
#include "guild/members/GuildHuman.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace GuildApp {

using Guild::BattlePassEngine;
using Reward = Guild::BattlePassStep::RewardType;

void BattlePassScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("ToolbarTitle", &BattlePassScreen::ToolbarTitle);
    f.Field("CurrentLevelBackground", &BattlePassScreen::CurrentLevelBackground);
    f.Field("CurrentLevel", &BattlePassScreen::CurrentLevel);
    f.Field("CurrentXpProgress", &BattlePassScreen::CurrentXpProgress);
    f.Field("XpProgressBar", &BattlePassScreen::XpProgressBar);
    f.Field("BattlePassMessage", &BattlePassScreen::BattlePassMessage);
    f.Field("BattlePassView", &BattlePassScreen::BattlePassView);
    f.Field("ScrollRect", &BattlePassScreen::ScrollRect);
    f.Field("RewardPopup", &BattlePassScreen::RewardPopup);
    f.Field("RewardIcon", &BattlePassScreen::RewardIcon);
    f.Field("RewardLabel", &BattlePassScreen::RewardLabel);
    f.Field("GoldIcon", &BattlePassScreen::GoldIcon);
    f.Field("XpIcon", &BattlePassScreen::XpIcon);
    f.Field("GuildXpIcon", &BattlePassScreen::GuildXpIcon);
    f.Field("PowerShardIcon", &BattlePassScreen::PowerShardIcon);
    f.Field("ItemIcon", &BattlePassScreen::ItemIcon);
    f.Field("SkillIcon", &BattlePassScreen::SkillIcon);
    f.Field("XpRewardBottomSheet", &BattlePassScreen::XpRewardBottomSheet);
    f.Field("CurrentLevelBackgroundPremiumColor", &BattlePassScreen::CurrentLevelBackgroundPremiumColor);
}

void BattlePassScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    auto& engine = BattlePassEngine::Instance();
    // Coming back keeps the pass chosen earlier. The rows are still rebuilt below, since SetData
    // runs on each arrival that has both a pass and a progression.
    if (!fromBack) selectedBattlePass = engine.GetSoloBattlePass();
    // Taken on every arrival: it lives in the profile, which the base has just taken again.
    battlePassProgression = engine.GetBattlePassProgression();
    if (!selectedBattlePass || !battlePassProgression) return;
    if (auto* view = BattlePassView.Get()) view->SetData(selectedBattlePass->GetFreeBattlePass(), selectedBattlePass->GetPremiumBattlePass());
    UpdateUi();
    // Position 1 is the top of the list. It is set first because ScrollSnapTo leaves the position
    // alone for the first row, which would otherwise keep the scroll of an earlier visit.
    if (auto* list = ScrollRect.Get()) list->SetVerticalNormalizedPosition(1);
    // Levels count from 1 and rows from 0, so level 6 scrolls to row 5.
    ScrollSnapTo(engine.GetCurrentLevel() - 1);
}

void BattlePassScreen::UpdateUi() {
    if (!selectedBattlePass || !battlePassProgression) return;
    if (auto* title = ToolbarTitle.Get()) title->SetText(GetString(TITLE_KEY));
    if (auto* view = BattlePassView.Get()) view->UpdateCells(*battlePassProgression, battlePassProgression->Xp);
    if (auto* background = CurrentLevelBackground.Get()) background->color = CurrentLevelBackgroundPremiumColor;
    if (auto* level = CurrentLevel.Get()) level->SetText(std::to_string(BattlePassEngine::Instance().GetCurrentLevel()));
    UpdateXpBar();
    // Both tracks are the player's, with nothing to buy: a pass with no message of its own says so.
    if (auto* message = BattlePassMessage.Get())
        message->SetText(selectedBattlePass->BattlePassMessage.empty() ? GetString(BOTH_TRACKS_KEY)
                                                                       : selectedBattlePass->BattlePassMessage);
}

// From the last reached step's requirement (0 before the first) to the next one's; full once
// every step is reached.
void BattlePassScreen::UpdateXpBar() {
    // Both pointers are used unchecked; UpdateUi, the one caller, has tested them.
    const int32_t xp = battlePassProgression->Xp;
    auto freeTrack = selectedBattlePass->GetFreeBattlePass();
    const Guild::BattlePassStep* reached = nullptr;
    const Guild::BattlePassStep* next = nullptr;
    // Expects steps in order of rising XpNeeded: reached ends as the last step met and next as the
    // first one not met. With steps at 100, 250 and 450 and 300 experience, reached is 250 and
    // next is 450.
    if (freeTrack)
        for (const auto& step : freeTrack->ListSteps) {
            if (!step) continue;
            if (step->XpNeeded <= xp)
                reached = step.get();
            else if (!next)
                next = step.get();
        }
    auto* bar = XpProgressBar.Get();
    auto* label = CurrentXpProgress.Get();
    // Nothing lies ahead when each step is reached, and also when the free track is missing or has
    // no steps; all of these show a full bar.
    if (!next) {
        if (bar) bar->UpdateBar(1, 0, 1, true);
        if (label) label->SetText(XP_MAX_TEXT);
        return;
    }
    // The bar covers the current stretch while the label gives totals. In the example with 300
    // experience, the bar runs from 250 to 450 and stands at a quarter, and the label reads
    // "300/450".
    const int32_t from = reached ? reached->XpNeeded : 0;
    if (bar) bar->UpdateBar(static_cast<float>(xp), static_cast<float>(from), static_cast<float>(next->XpNeeded), true);
    if (label) label->SetText(Platform::Format(XP_PROGRESS_FORMATTER, xp, next->XpNeeded));
}

void BattlePassScreen::ScrollSnapTo(int32_t index) {
    auto* list = ScrollRect.Get();
    auto freeTrack = selectedBattlePass ? selectedBattlePass->GetFreeBattlePass() : nullptr;
    if (index <= 0 || !list || !freeTrack || freeTrack->ListSteps.empty()) return;
    // The rows may have been created a moment ago, so the layout is brought up to date before a
    // position relative to the content's height is set.
    GetScene().RebuildLayout();
    const auto n = static_cast<float>(freeTrack->ListSteps.size());
    // Rows count downwards while the position counts upwards, hence n - index. With 20 steps, row
    // 5 gives 15 of 20, a position of 0.75.
    list->SetVerticalNormalizedPosition(VexoEngine20::NumberExtensions::Remap(n - static_cast<float>(index), 0, n, 0, 1));
}

std::string BattlePassScreen::EventName(const std::string& name) const {
    // The type starts as SOLO and is not changed by this class, so its event names carry the
    // suffix.
    return battlePassType == Guild::BattlePassType::SOLO ? name + SOLO_SUFFIX : name;
}

// The flag turns away a second claim that arrives while one is being handled, and both ways out
// after it is set must clear it. When the engine refuses, no event is sent, no reward is shown and
// the rows stay as they were.
void BattlePassScreen::OnClaimReward(const std::shared_ptr<const Guild::BattlePassStep>& step, bool isPremium) {
    if (isClaimingReward || !step) return;
    isClaimingReward = true;
    // The engine claims only the next step of the track once reached, then saves the profile,
    // pays and saves the season.
    if (!BattlePassEngine::Instance().ClaimStep(*step, isPremium)) {
        isClaimingReward = false;
        return;
    }
    // A premium claim sends this event in addition to the two below, so the general claim event
    // counts both tracks.
    if (isPremium) SendEvent(EventName(AnalyticsNames::EVENT_BATTLE_PASS_CLAIM_PREMIUM));
    SendEvent(EventName(AnalyticsNames::EVENT_BATTLE_PASS_CLAIM));
    SendEvent(EventName(AnalyticsNames::BattlePassClaimStepEvent(step->Id)));
    ShowReward(*step);
    isClaimingReward = false;
    // Runs after the engine has recorded the claim, so the claimed cell gets its mark and the next
    // one its button if the experience is enough.
    UpdateUi();
}

void BattlePassScreen::ShowReward(const Guild::BattlePassStep& step) {
    // Experience gets its own sheet on top of the common popup, but only if a player's character
    // is there to show it for.
    if (step.Type == Reward::Xp)
        if (auto* sheet = XpRewardBottomSheet.Get(); sheet && CoachHuman && CoachHuman->Character)
            Run(sheet->Show(*CoachHuman->Character, step.RewardValue));
    // Same positional order as in the cell: gold, experience, guild experience, item, power shard,
    // skill.
    const auto look = BattlePassRewardLook::Of(step, {GoldIcon, XpIcon, GuildXpIcon, ItemIcon, PowerShardIcon, SkillIcon});
    if (auto* icon = RewardIcon.Get()) icon->SetSprite(look.Sprite);
    if (auto* label = RewardLabel.Get()) label->SetText(look.Label);
    if (auto* popup = RewardPopup.Get()) popup->Show();
}

} // namespace GuildApp
