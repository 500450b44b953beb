#pragma once
#include <memory>

#include "app/popups/GenericStringPickerPopup.h"

namespace Guild {
class GuildRegion;
}

namespace GuildApp {

class AbstractPlayerScreen;

// The choice of the region of the day's quest: one cell per region of the main world whose
// feature is released, locked above the player's level. Only an unlocked cell answers a region;
// closing the picker through Hide answers none (no quest today).
class RegionPickerPopup : public GenericStringPickerPopup {
public:
    static constexpr const char* TYPE_NAME = "RegionPickerPopup";

    // The screen whose player's level unlocks regions; unset, the screen the popup lies in.
    Platform::Ref<AbstractPlayerScreen> ParentScreen;

    // Rebuilds the list and shows it; a caller still waiting on an earlier Show is answered none.
    Platform::Task<std::shared_ptr<const Guild::GuildRegion>> ShowForRegion();
    void UpdateUi();
    void AddRegionCell(const std::shared_ptr<const Guild::GuildRegion>& region, int index, bool isUnlocked, bool hasEvent,
                       bool hasBounty);
    void Hide() override;

    static void Describe(Platform::FieldTable& f);

private:
    int PlayerLevel() const;

    Platform::CompletionSource<std::shared_ptr<const Guild::GuildRegion>> selectionTask;
};

} // namespace GuildApp
