/*
 * Draws a triumph in one of three states: in progress, reached or claimed. SetTriumph sets the
 * visibility of all four state widgets on every path, so the same cell can be filled again after a
 * claim without traces of its former state.
 */
#include "app/screens/triumphs/TriumphCell.h"

#include <algorithm>

#include "app/ui/ScaleProgressBar.h"
#include "guild/triumphs/Triumph.h"
#include "guild/world/GuildRegion.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void TriumphCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &TriumphCell::CellButton);
    f.Field("TriumphName", &TriumphCell::TriumphName);
    f.Field("TriumphDescription", &TriumphCell::TriumphDescription);
    f.Field("TriumphProgressBar", &TriumphCell::TriumphProgressBar);
    f.Field("TriumphProgressLabel", &TriumphCell::TriumphProgressLabel);
    f.Field("TriumphClaimButton", &TriumphCell::TriumphClaimButton);
    f.Field("TriumphClaimedLabel", &TriumphCell::TriumphClaimedLabel);
}

void TriumphCell::SetTriumph(const Guild::Triumph& triumph, int32_t progress, bool isUnlocked,
                             const Guild::GuildRegion* region) {
    if (auto* name = TriumphName.Get()) name->SetText(triumph.Name);
    if (auto* description = TriumphDescription.Get()) description->SetText(triumph.GetDescription(*this, region));
    auto* bar = TriumphProgressBar.Get();
    auto* label = TriumphProgressLabel.Get();
    auto* claim = TriumphClaimButton.Get();
    // Set before the early return, so that the mark is also switched off for a triumph not yet
    // claimed.
    if (auto* claimed = TriumphClaimedLabel.Get()) claimed->SetActive(isUnlocked);
    if (isUnlocked) {
        if (bar) bar->Object().SetActive(false);
        if (label) label->Object().SetActive(false);
        if (claim) claim->Object().SetActive(false);
        return;
    }
    // With a target of 10, a progress of 9 shows the bar and 9/10 without the button; 10 hides the
    // bar and shows 10/10 with the button.
    const bool reached = progress >= triumph.ConditionIntValue;
    if (bar) {
        // The bar gets the uncapped progress, which is never seen past the target because the next
        // line hides it there.
        bar->UpdateBar(static_cast<float>(progress), 0, static_cast<float>(triumph.ConditionIntValue), false);
        bar->Object().SetActive(!reached);
    }
    if (label) {
        // Never past the target: a reached triumph reads 1/1 beside its claim button, not 3/1.
        label->SetText(Platform::Format(PROGRESS_FORMATTER, std::min(progress, triumph.ConditionIntValue), triumph.ConditionIntValue));
        label->Object().SetActive(true);
    }
    if (claim) claim->Object().SetActive(reached);
}

} // namespace GuildApp
