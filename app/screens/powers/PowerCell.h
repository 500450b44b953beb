#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildPower;
}

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// One power of a tree: its icon, faded while locked, with a halo behind the avatar's main power.
class PowerCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "PowerCell";
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/Attack";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::SceneObject> SelectionHalo;
    Platform::Ref<Platform::SceneObject> UnlockedBackground;
    Platform::Ref<Platform::Image> PowerIcon;
    float LockedAlpha = 0.35f;
    // The power's rank in its tree (its price and level); optional.
    Platform::Ref<Platform::Label> RankLabel;

    void SetPower(const Guild::GuildPower& power, bool isUnlocked, bool isMainPower);
    void SetRank(int rank);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
