#pragma once
#include <memory>
#include <string>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class Bounty;
class BountyTemplate;
class GuildRegion;
} // namespace Guild

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

class ScaleProgressBar;

// One bounty of the bounties screen: what to do and what it pays, then either its price to
// start or its progress, expiry and claim button.
class BountyCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "BountyCell";
    static constexpr const char START_KEY[] = "bounty_start";
    static constexpr const char EXPIRES_KEY[] = "bounty_expires_formatter";
    static constexpr const char PROGRESS_FORMATTER[] = "{0}/{1}";
    // Icon ids of the bounty configuration are file names in this sprite folder.
    static constexpr const char ICONS_FOLDER[] = "Icons/Bounties/";
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/Bounty";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> BountyIcon;
    Platform::Ref<Platform::Label> BountyName;
    Platform::Ref<Platform::Label> BountyDescription;
    Platform::Ref<Platform::SceneObject> RewardsContainer;
    Platform::Ref<Platform::Button> StartButton;
    Platform::Ref<Platform::Label> StartButtonText;
    Platform::Ref<Platform::Button> ClaimRewardButton;
    Platform::Ref<Platform::Label> ProgressLabel;
    Platform::Ref<ScaleProgressBar> ProgressBar;
    Platform::Ref<Platform::Label> ExpiresLabel;
    std::string ExpiresDateFormatter = "{0:hh\\:mm}";

    // The avatar level is not used: a bounty pays the same at every level.
    void SetBounty(const Guild::Bounty& bounty, const Guild::BountyTemplate& bountyTemplate,
                   const Platform::TemplateRef& rewardCellTemplate, int32_t avatarLevel, const Guild::GuildRegion* region);
    void SetAsAvailable(int32_t priceToUnlock);
    // Reached: only the claim button. Otherwise the progress and the time left.
    void SetAsInProgress(const Guild::Bounty& bounty);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
