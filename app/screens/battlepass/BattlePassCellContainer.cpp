/*
 * Joins the free and the premium cell of one level into a row and links their claim buttons to the
 * screen. AddCells fills the row once, and UpdateProgression repaints it from the player's
 * progress after that. The row does not claim anything itself: a click passes the step and its
 * track kind to the screen, which calls the engine and then refreshes the rows.
 */
#include "app/screens/battlepass/BattlePassCellContainer.h"

#include <string>

#include "app/screens/battlepass/BattlePassCell.h"
#include "app/screens/battlepass/BattlePassScreen.h"
#include "engine/core/profiles/BattlePassProgression.h"
#include "guild/battlepass/BattlePassPath.h"
#include "guild/battlepass/BattlePassStep.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void BattlePassCellContainer::Describe(Platform::FieldTable& f) {
    f.Field("BattlePassScreen", &BattlePassCellContainer::BattlePassScreen);
    f.Field("FreeCell", &BattlePassCellContainer::FreeCell);
    f.Field("PremiumCell", &BattlePassCellContainer::PremiumCell);
    f.Field("ProgressBar", &BattlePassCellContainer::ProgressBar);
    f.Field("LevelContainer", &BattlePassCellContainer::LevelContainer);
    f.Field("LevelLabel", &BattlePassCellContainer::LevelLabel);
    f.Field("UnlockedColor", &BattlePassCellContainer::UnlockedColor);
    f.Field("LockedColor", &BattlePassCellContainer::LockedColor);
}

void BattlePassCellContainer::AddCells(int32_t index, const Guild::BattlePassPath& freeTrack,
                                       std::shared_ptr<const Guild::BattlePassStep> freeStep,
                                       const Guild::BattlePassPath& premiumTrack,
                                       std::shared_ptr<const Guild::BattlePassStep> premiumStep) {
    if (auto* cell = FreeCell.Get()) AddRewardCell(*cell, freeTrack, std::move(freeStep));
    if (auto* cell = PremiumCell.Get()) {
        // The test must come before the step is moved into AddRewardCell, since a moved-from
        // pointer is null and would hide the cell.
        cell->Object().SetActive(premiumStep != nullptr);
        AddRewardCell(*cell, premiumTrack, std::move(premiumStep));
    }
    // Index 0 reads as level 1; the sum is made in 64 bits so that it cannot overflow.
    if (auto* label = LevelLabel.Get()) label->SetText(std::to_string(int64_t{index} + 1));
}

// Each call adds another click handler to the button, so call it once per cell, as the view does
// by filling each new row a single time.
void BattlePassCellContainer::AddRewardCell(BattlePassCell& cell, const Guild::BattlePassPath& track,
                                            std::shared_ptr<const Guild::BattlePassStep> step) {
    // The step is copied and not moved, because the null check and the click handler below still
    // need it.
    cell.SetStep(track, step);
    auto* button = cell.ClaimButton.Get();
    if (!button || !step) return;
    // Copied out so that the handler does not hold on to the track, which is passed by reference
    // and may be gone by the time of the click.
    const bool isPremium = track.IsPremium;
    button->onClick.Add(Lifetime(), [this, step, isPremium] {
        if (auto* screen = BattlePassScreen.Get()) screen->OnClaimReward(step, isPremium);
    });
}

void BattlePassCellContainer::UpdateProgression(int32_t xp, const VexoEngine20::BattlePassProgression& progression) {
    // Stays false when there is no free cell, and the row then takes the locked colour. The
    // premium cell's result is not used, so claiming a premium reward does not light the row.
    bool freeReached = false;
    if (auto* cell = FreeCell.Get()) freeReached = cell->UpdateStatus(progression.LastClaimedFreeRewardLevel, xp);
    if (auto* cell = PremiumCell.Get()) cell->UpdateStatus(progression.LastClaimedPremiumRewardLevel, xp);
    const Platform::Color tint = freeReached ? UnlockedColor : LockedColor;
    if (auto* bar = ProgressBar.Get()) bar->color = tint;
    if (auto* level = LevelContainer.Get()) level->color = tint;
}

} // namespace GuildApp
