#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFields.h"

namespace Guild {
class BattlePassPath;
class BattlePassStep;
} // namespace Guild

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The pictures a reward is shown with, for kinds whose picture is not the configuration's own.
struct BattlePassRewardIcons {
    Platform::SpriteRef Gold;
    Platform::SpriteRef Xp;
    Platform::SpriteRef GuildXp;
    Platform::SpriteRef Item;       // an item without a picture of its own
    Platform::SpriteRef PowerShard;
    Platform::SpriteRef Skill;      // a skill without a picture of its own
};

// How one step's reward reads: "x" and its value beside the kind's icon, as every reward amount
// reads; an item shows its own picture and its name instead, a skill its own picture.
struct BattlePassRewardLook {
    static constexpr const char VALUE_FORMATTER[] = "x{0}";
    std::string Sprite;
    std::string Label;
    static BattlePassRewardLook Of(const Guild::BattlePassStep& step, const BattlePassRewardIcons& icons);
};

// One reward of the pass: free or premium, claimed, claimable or locked.
class BattlePassCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "BattlePassCell";

    Platform::Ref<Platform::Image> CellBackground;
    Platform::Ref<Platform::Image> RewardIcon;
    Platform::Ref<Platform::SceneObject> Halo;
    Platform::Ref<Platform::SceneObject> PremiumDecoration;
    Platform::Ref<Platform::Label> RewardLabel;
    Platform::Ref<Platform::Label> RewardLabelShadow;
    Platform::Ref<Platform::SceneObject> UnlockedIcon;
    Platform::Ref<Platform::Button> ClaimButton;
    Platform::Color FreeCellLockedColor;
    Platform::Color FreeCellUnlockedColor;
    Platform::Color PremiumCellLockedColor;
    Platform::Color PremiumCellUnlockedColor;
    Platform::SpriteRef GoldIcon;
    Platform::SpriteRef XpIcon;
    Platform::SpriteRef GuildXpIcon;
    Platform::SpriteRef ItemIcon;
    Platform::SpriteRef PowerShardIcon;
    Platform::SpriteRef SkillIcon;

    std::shared_ptr<const Guild::BattlePassStep> CurrentStep;
    bool IsPremium() const { return isPremium; }

    void SetStep(const Guild::BattlePassPath& track, std::shared_ptr<const Guild::BattlePassStep> step);
    // Claimed: the track's last claimed step is this one or later. Claimable: this is the next
    // one and the pass experience reaches it. Returns claimed or claimable.
    bool UpdateStatus(int32_t lastClaimedReward, int32_t currentXp);

    static void Describe(Platform::FieldTable& f);

private:
    void Tint(bool unlocked);
    bool isPremium = false;
};

} // namespace GuildApp
