#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "guild/battlepass/BattlePassPath.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFields.h"

namespace Guild {
class BattlePassMetadatas;
class BattlePassStep;
} // namespace Guild

namespace VexoEngine20 {
class BattlePassProgression;
}

namespace Platform {
class FieldTable;
class Image;
class Label;
class ScrollRect;
} // namespace Platform

namespace GuildApp {

class BattlePassView;
class GamePopup;
class ScaleProgressBar;
class XpRewardBottomSheet;

// The solo battle pass: the free and the premium track side by side, level by level. The next
// reward of each track is claimed once the pass experience reaches it; the battle pass engine
// records the claim, pays it and saves the profile and the season.
class BattlePassScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "BattlePassScreen";
    static constexpr const char SCREEN_PATH[] = "Meta/BattlePass";
    static constexpr const char SCREEN_NAME[] = "SCREEN_BATTLE_PASS";
    static constexpr const char TITLE_KEY[] = "solo_battle_pass_title";
    static constexpr const char BOTH_TRACKS_KEY[] = "battle_pass_both_tracks"; // string key: battle_pass_both_tracks
    static constexpr const char XP_PROGRESS_FORMATTER[] = "{0}/{1}";
    static constexpr const char XP_MAX_TEXT[] = "MAX";
    static constexpr const char SOLO_SUFFIX[] = "_SOLO"; // analytics names of a solo pass

    Platform::Ref<Platform::Label> ToolbarTitle;
    Platform::Ref<Platform::Image> CurrentLevelBackground;
    Platform::Ref<Platform::Label> CurrentLevel;
    Platform::Ref<Platform::Label> CurrentXpProgress;
    Platform::Ref<ScaleProgressBar> XpProgressBar;
    Platform::Ref<Platform::Label> BattlePassMessage;
    Platform::Ref<GuildApp::BattlePassView> BattlePassView;
    Platform::Ref<Platform::ScrollRect> ScrollRect;
    Platform::Ref<GamePopup> RewardPopup;
    Platform::Ref<Platform::Image> RewardIcon;
    Platform::Ref<Platform::Label> RewardLabel;
    Platform::SpriteRef GoldIcon;
    Platform::SpriteRef XpIcon;
    Platform::SpriteRef GuildXpIcon;
    Platform::SpriteRef PowerShardIcon;
    Platform::SpriteRef ItemIcon;  // an item without a picture of its own
    Platform::SpriteRef SkillIcon; // a skill without a picture of its own
    Platform::Ref<GuildApp::XpRewardBottomSheet> XpRewardBottomSheet;
    Platform::Color CurrentLevelBackgroundPremiumColor;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_NAME; }

    void UpdateUi();
    // The list's vertical position for the row at `index` (nothing for the first row).
    void ScrollSnapTo(int32_t index);
    void OnClaimReward(const std::shared_ptr<const Guild::BattlePassStep>& step, bool isPremium);
    void ShowReward(const Guild::BattlePassStep& step);

    Guild::BattlePassType PassType() const { return battlePassType; }

    static void Describe(Platform::FieldTable& f);

private:
    void UpdateXpBar();
    // The analytics name as sent for this screen's pass.
    std::string EventName(const std::string& name) const;

    VexoEngine20::BattlePassProgression* battlePassProgression = nullptr;
    std::shared_ptr<Guild::BattlePassMetadatas> selectedBattlePass;
    bool isClaimingReward = false;
    Guild::BattlePassType battlePassType = Guild::BattlePassType::SOLO;
};

} // namespace GuildApp
