#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/UiFields.h"

namespace Guild {
class Bounty;
class BountyTemplate;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

class XpRewardBottomSheet;

// The guild's bounties in two tabs: those on offer, started with bounty points, and those
// started or reached, whose rewards are claimed here. The bounty engine owns and saves them.
class BountiesScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "BountiesScreen";
    static constexpr const char SCREEN_NAME[] = "SCREEN_BOUNTIES";
    static constexpr int TAB_AVAILABLE = 0;
    static constexpr int TAB_IN_PROGRESS = 1;
    static constexpr const char AVAILABLE_EMPTY_KEY[] = "bounty_available_empty";
    static constexpr const char IN_PROGRESS_EMPTY_KEY[] = "bounty_in_progress_Empty";
    static constexpr const char IN_PROGRESS_KEY[] = "bounty_in_progress";
    static constexpr const char IN_PROGRESS_COUNT_FORMATTER[] = " ({0})";
    static constexpr const char REFRESH_KEY[] = "bounty_refresh_formatter";
    static constexpr const char PRICE_ERROR_KEY[] = "bounty_start_error_price";

    std::vector<Platform::Ref<Platform::Image>> SelectorImages; // one header per tab
    Platform::SpriteRef HeaderSelectedSprite;
    Platform::SpriteRef HeaderUnselectedSprite;
    Platform::Ref<Platform::Label> RefreshLabel;
    Platform::Ref<Platform::Label> InProgressHeaderLabel;
    // Played over the in-progress tab when a bounty starts.
    Platform::Ref<Platform::SceneObject> InProgressParticles;
    // Pops when the bounty points change; the label beside it shows them.
    Platform::Ref<Platform::SceneObject> CurrencyIcon;
    Platform::Ref<Platform::Label> BountyPointsLabel;
    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef AvailableCellTemplate;
    Platform::TemplateRef InProgressCellTemplate;
    Platform::TemplateRef RewardCellTemplate;
    Platform::Ref<Platform::SceneObject> EmptyView;
    Platform::Ref<Platform::Label> EmptyViewText;
    Platform::Ref<GuildApp::XpRewardBottomSheet> XpRewardBottomSheet;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_NAME; }

    void UpdateUi();
    void UpdateRefreshLabel();
    // The time left until the renewal, as the refresh label shows it ("" once passed).
    static std::string RefreshCountdown(double leftMs);
    void AddBountyCell(const std::shared_ptr<Guild::Bounty>& bounty, const Platform::TemplateRef& cellTemplate);
    // Starts an offered bounty; claims a reached one of the other tab.
    void OnBountyClick(const std::shared_ptr<Guild::Bounty>& bounty, const Guild::BountyTemplate& bountyTemplate,
                       bool isInProgress);
    void OnClaimBountyRewardClick(const std::shared_ptr<Guild::Bounty>& bounty, const Guild::BountyTemplate& bountyTemplate);
    void OnTabClick(int index);

    int SelectedTabIndex() const { return selectedTabIndex; }
    // The experience the last claim paid the player's own avatar.
    int32_t LastClaimedXp() const { return lastClaimedXp; }

    static void Describe(Platform::FieldTable& f);

protected:
    void Update() override;

private:
    void PlayStartEffect();
    void PopCurrencyIcon();

    int selectedTabIndex = TAB_AVAILABLE;
    int32_t lastClaimedXp = 0;
    Platform::TweenHandle currencyTween;
    Platform::TweenHandle particlesTween;
};

} // namespace GuildApp
