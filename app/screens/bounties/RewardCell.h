#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFields.h"

namespace Guild {
class GuildReward;
}

namespace Platform {
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

// One reward: its kind's icon and its amount. The bounty cells and the quest's victory popup
// hold it.
class RewardCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "RewardCell";
    static constexpr const char AMOUNT_FORMATTER[] = "x{0}";
    static constexpr const char ITEM_TEXT[] = "Item";
    static constexpr const char ITEM_DROP_TEXT[] = "A random item"; // drawn when the reward is given

    Platform::Ref<Platform::Image> IconBackgroundMask;
    Platform::Ref<Platform::Image> Icon;
    Platform::Ref<Platform::Label> Text;
    Platform::SpriteRef GoldSprite;
    Platform::SpriteRef XpSprite;
    Platform::SpriteRef ItemSprite;
    float BackgroundAlpha = 0.5f;

    // Gold for every kind that is neither experience nor an item. Only a known catalogue item
    // shows its rarity behind the icon.
    void SetReward(const Guild::GuildReward& reward);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
