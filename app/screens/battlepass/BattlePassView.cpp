/*
 * Builds the scrolling list of the battle pass, one row for each step of the free track, and
 * passes progress on to the rows. SetData replaces both tracks and rebuilds the list; UpdateCells
 * then repaints the existing rows without recreating them, which makes it the cheap call after a
 * claim. The free track sets the number of rows, so premium steps beyond its length are not shown.
 */
#include "app/screens/battlepass/BattlePassView.h"

#include <stdexcept>
#include <string>

#include "app/screens/battlepass/BattlePassCellContainer.h"
#include "app/screens/battlepass/BattlePassScreen.h"
#include "app/ui/SceneExtensions.h"
#include "guild/battlepass/BattlePassPath.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void BattlePassView::Describe(Platform::FieldTable& f) {
    f.Field("BattlePassScreen", &BattlePassView::BattlePassScreen);
    f.Field("Content", &BattlePassView::Content);
    f.Field("RowTemplate", &BattlePassView::RowTemplate);
}

void BattlePassView::SetData(std::shared_ptr<const Guild::BattlePassPath> freeTrack,
                             std::shared_ptr<const Guild::BattlePassPath> premiumTrack) {
    FreeBattlePass = std::move(freeTrack);
    premiumBattlePass = std::move(premiumTrack);
    UpdateUi();
}

void BattlePassView::UpdateUi() {
    SceneExtensions::DestroyAllChildren(Content.Get());
    // Cleared together with the objects, so that UpdateCells does not go through rows of the
    // previous list.
    listCells.clear();
    if (!FreeBattlePass) return;
    for (size_t i = 0; i < FreeBattlePass->ListSteps.size(); ++i) AddRewardCellContainer(static_cast<int32_t>(i));
}

void BattlePassView::AddRewardCellContainer(int32_t index) {
    auto* content = Content.Get();
    if (!content || RowTemplate.Empty()) return;
    const auto i = static_cast<size_t>(index);
    auto& created = InstantiateWidget(RowTemplate, *content, true);
    created.SetName(created.Name() + std::to_string(index)); // one path per level
    auto* row = created.GetComponent<BattlePassCellContainer>();
    if (!row) {
        // The new object is removed before the throw, so a template without the row component
        // leaves no stray object in the list.
        created.Destroy();
        throw std::logic_error(RowTemplate.path + " holds no battle pass row");
    }
    row->BattlePassScreen = BattlePassScreen;
    // AddCells takes the premium track by reference, so an empty one stands in when there is none
    // and the row code needs no special case.
    static const Guild::BattlePassPath noTrack;
    const auto& premium = premiumBattlePass ? *premiumBattlePass : noTrack;
    // With 20 free and 15 premium steps, rows 15 to 19 get a null premium step, and AddCells hides
    // their premium cell.
    std::shared_ptr<const Guild::BattlePassStep> premiumStep = i < premium.ListSteps.size() ? premium.ListSteps[i] : nullptr;
    row->AddCells(index, *FreeBattlePass, FreeBattlePass->ListSteps[i], premium, premiumStep);
    listCells.emplace_back(row);
}

void BattlePassView::UpdateCells(const VexoEngine20::BattlePassProgression& progression, int32_t xp) {
    // Covers a call made before any row exists; without a free track the list stays empty and the
    // loop does nothing.
    if (listCells.empty()) UpdateUi();
    for (const auto& row : listCells)
        if (auto* r = row.Get()) r->UpdateProgression(xp, progression);
}

} // namespace GuildApp
