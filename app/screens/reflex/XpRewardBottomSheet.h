#pragma once
#include <cstdint>
#include <optional>

#include "app/popups/GamePopup.h"
#include "platform/async/Task.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
}

namespace Platform {
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

class ScaleProgressBar;

// A sheet that slides over a screen after a reward: the avatar's experience bar fills from what
// it had before the reward to what it has now, then the sheet goes away by itself.
class XpRewardBottomSheet : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "XpRewardBottomSheet";
    static constexpr const char TEMPLATE_PATH[] = "Prefabs/UI/Dialogs/XpRewardBottomSheet";
    static constexpr const char PROGRESS_FORMAT[] = "{0}/{1}";
    static constexpr float FILL_DELAY = 0.5f;  // seconds before the bar moves
    static constexpr float SHOWN_TIME = 3.0f;  // seconds the filled bar stays
    static constexpr float SLIDE_DISTANCE = 120; // canvas units the sheet rises while it fades in

    // Set in the template, with the popup's fade group (the sheet that is shown and hidden).
    Platform::Ref<ScaleProgressBar> XpRewardProgressBar;
    Platform::Ref<Platform::Label> XpRewardProgressLabel;

    // Callers start it and do not wait for it. The avatar already holds the reward.
    Platform::Task<void> Show(const Guild::GuildCharacter& selectedCharacter, int32_t rewardValue);

    // The bar's bounds for an avatar: the experience at which its level began (0 at level 1)
    // and the one that ends it; at the last level, its own experience (a full bar).
    struct XpBounds {
        int32_t previous = 0;
        int32_t next = 0;
    };
    static XpBounds BoundsFor(const Guild::GuildCharacter& character);

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> Fill(uint64_t show, int32_t xp, XpBounds bounds);
    void ShowSheet();
    uint64_t showCount = 0;
    std::optional<Platform::Vec2> restPosition;
};

} // namespace GuildApp
