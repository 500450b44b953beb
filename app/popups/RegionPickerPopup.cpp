/*
 * Lists the regions of the main world as cells and hands the chosen one to the caller through a
 * task. ShowForRegion replaces the completion source, rebuilds the cells and opens the popup; a
 * click on an unlocked cell or a call to Hide then completes that source. Events, bounties and the
 * player's level are read during the rebuild, so an open list does not follow later changes until
 * UpdateUi runs again.
 */
#include "app/popups/RegionPickerPopup.h"

#include <algorithm>
#include <vector>

#include "app/popups/RegionCell.h"
#include "app/shell/AbstractPlayerScreen.h"
#include "app/ui/SceneExtensions.h"
#include "engine/core/Logger.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/members/GuildHuman.h"
#include "guild/world/GuildWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void RegionPickerPopup::Describe(Platform::FieldTable& f) {
    GenericStringPickerPopup::Describe(f);
    f.Field("ParentScreen", &RegionPickerPopup::ParentScreen);
}

Platform::Task<std::shared_ptr<const Guild::GuildRegion>> RegionPickerPopup::ShowForRegion() {
    // The old source is answered before it is replaced; otherwise a caller waiting on it would
    // have nothing left to complete its task.
    selectionTask.SetResult(nullptr);
    selectionTask = Platform::CompletionSource<std::shared_ptr<const Guild::GuildRegion>>();
    // Taken before the list is built and shown, so the caller's task belongs to the new source
    // even if that source is completed early.
    auto answer = selectionTask.GetTask();
    UpdateUi();
    GamePopup::Show();
    return answer;
}

// Falls back to 0 with a logged warning when no screen, human or character is found. The list
// still appears then, with each region that requires level 1 or more locked.
int RegionPickerPopup::PlayerLevel() const {
    const AbstractPlayerScreen* screen = ParentScreen ? ParentScreen.Get() : Object().GetComponentInParent<AbstractPlayerScreen>();
    if (screen && screen->CoachHuman && screen->CoachHuman->Character) return screen->CoachHuman->Character->Level;
    VexoEngine20::Logger::LogWarning("region picker '" + Object().Path() + "' has no player to unlock regions for");
    return 0;
}

void RegionPickerPopup::UpdateUi() {
    auto& engine = Guild::GuildEngine::Instance();
    std::vector<std::string> eventRegions;
    for (const auto& instance : engine.ListCurrentInGameEvents)
        if (instance && instance->IsRegionSpecific) eventRegions.push_back(instance->RegionSpecificId);
    std::vector<std::string> bountyRegions;
    for (const auto& bounty : Guild::BountyEngine::Instance().GetListBountiesWithState(Guild::ChallengeState::IN_PROGRESS))
        if (bounty && !bounty->RegionId.empty()) bountyRegions.push_back(bounty->RegionId);
    auto contains = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };

    // Clearing comes before the world check, so a missing main world leaves an empty list instead
    // of stale cells.
    SceneExtensions::DestroyAllChildren(Content.Get());
    const auto& world = engine.GameMasterData().MainWorld;
    if (!world) return;
    const int level = PlayerLevel();
    int index = 0;
    for (const auto& region : world->ListRegions) {
        // A region whose feature is off gets no cell at all, while one above the player's level is
        // shown locked. Skipped regions do not use up an index, so cell names stay numbered 0, 1,
        // 2 without gaps.
        if (!region || !engine.IsFeatureEnabled(region->RequiredFeatureToUnlock)) continue;
        // The level bound is inclusive: at level 5 a region requiring 5 is unlocked and one
        // requiring 6 is locked.
        AddRegionCell(region, index++, level >= region->MinLevelRequired, contains(eventRegions, region->Id),
                      contains(bountyRegions, region->Id));
    }
}

void RegionPickerPopup::AddRegionCell(const std::shared_ptr<const Guild::GuildRegion>& region, int index, bool isUnlocked,
                                      bool hasEvent, bool hasBounty) {
    Platform::SceneObject* content = Content.Get();
    Platform::SceneObject* cellTemplate = ItemTemplate.Get();
    if (!content || !cellTemplate) {
        VexoEngine20::Logger::LogWarning("region picker '" + Object().Path() + "' has no " +
                                         (content ? "cell template" : "content") + " to list the regions in");
        return;
    }
    Platform::SceneObject& object = InstantiateWidget(*cellTemplate, *content, true);
    object.SetName(cellTemplate->Name() + std::to_string(index));
    auto* cell = object.GetComponentInChildren<RegionCell>(true);
    if (!cell) {
        VexoEngine20::Logger::LogWarning("the cell template of region picker '" + Object().Path() + "' holds no RegionCell");
        return;
    }
    cell->SetRegion(*region, isUnlocked, hasEvent, hasBounty);
    // A locked cell is filled in but gets no click handler, and that alone keeps it from answering
    // a region.
    if (!isUnlocked) return;
    if (auto* button = cell->CellButton.Get())
        button->onClick.Add(Lifetime(), [this, region] {
            // The region must be set before Hide, because Hide sets null on the same source and
            // the first result is the one meant to reach the caller.
            selectionTask.SetResult(region);
            Hide();
        });
}

void RegionPickerPopup::Hide() {
    GenericStringPickerPopup::Hide();
    // Completes the task when the popup closes without a choice, so that the caller does not wait
    // forever.
    selectionTask.SetResult(nullptr);
}

} // namespace GuildApp
