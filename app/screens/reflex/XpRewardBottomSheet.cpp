/*
 * Show reads the avatar's values once and sets the bar to its state before the reward, then opens
 * the sheet and starts Fill, which animates the bar and later closes the sheet. The two share
 * showCount: a new Show raises it, and a Fill that wakes to find another number stops, so
 * overlapping rewards leave one timer in charge.
 */
#include "app/screens/reflex/XpRewardBottomSheet.h"

#include <algorithm>

#include "app/ui/AnimationUtils.h"
#include "app/ui/ScaleProgressBar.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void XpRewardBottomSheet::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Field("XpRewardProgressBar", &XpRewardBottomSheet::XpRewardProgressBar);
    f.Field("XpRewardProgressLabel", &XpRewardBottomSheet::XpRewardProgressLabel);
}

// A missing requirement for the level before counts as 0. With no requirement for the present
// level, next falls back to the larger of previous and Xp, so it never drops below previous:
// previous 900 and Xp 950 give 900 to 950, while Xp 850 gives 900 to 900.
XpRewardBottomSheet::XpBounds XpRewardBottomSheet::BoundsFor(const Guild::GuildCharacter& character) {
    const auto& data = Guild::GuildEngine::Instance().GameMasterData();
    const int32_t level = character.Level;
    XpBounds bounds;
    bounds.previous = level <= 1 ? 0 : data.GetLevelUpXpRequired(level - 1).value_or(0);
    bounds.next = data.GetLevelUpXpRequired(level).value_or(std::max(bounds.previous, character.Xp));
    return bounds;
}

Platform::Task<void> XpRewardBottomSheet::Show(const Guild::GuildCharacter& selectedCharacter, int32_t rewardValue) {
    const XpBounds bounds = BoundsFor(selectedCharacter);
    const int32_t xp = selectedCharacter.Xp;
    if (auto* label = XpRewardProgressLabel.Get()) label->SetText(Platform::Format(PROGRESS_FORMAT, xp, bounds.next));
    // The reward is already in xp, so it is taken off for the start value. After a level-up that
    // can lie below previous: xp 110, reward 30 and previous 100 start at 80.
    if (auto* bar = XpRewardProgressBar.Get())
        bar->UpdateBar(static_cast<float>(xp - rewardValue), static_cast<float>(bounds.previous),
                       static_cast<float>(bounds.next), false);
    ShowSheet();
    // Dropped with the sheet; a newer reward takes the sheet over from this one.
    auto task = Fill(++showCount, xp, bounds);
    task.BindTo(Lifetime());
    return task;
}

Platform::Task<void> XpRewardBottomSheet::Fill(uint64_t show, int32_t xp, XpBounds bounds) {
    co_await Platform::Delay(FILL_DELAY);
    if (show != showCount) co_return;
    if (auto* bar = XpRewardProgressBar.Get())
        bar->UpdateBar(static_cast<float>(xp), static_cast<float>(bounds.previous), static_cast<float>(bounds.next), true);
    co_await Platform::Delay(SHOWN_TIME);
    // Checked again after the second wait, or an older reward would close the sheet early on a
    // newer one.
    if (show == showCount) Hide();
}

void XpRewardBottomSheet::ShowSheet() {
    GamePopup::Show();
    auto* group = Group.Get();
    if (!group) return;
    // The sheet rises into place while it fades in.
    Platform::SceneObject& sheet = group->Object();
    auto& rect = sheet.Rect();
    // Where the template puts it, taken before any slide moved it.
    if (!restPosition) restPosition = rect.anchoredPosition;
    const Platform::Vec2 rest = *restPosition;
    rect.anchoredPosition = {rest.x, rest.y + SLIDE_DISTANCE};
    Platform::Ref<Platform::SceneObject> target(&sheet);
    auto& tweens = GetScene().GetTweens();
    // A slide still running from an earlier show would write the same position as the new one.
    tweens.KillTarget(sheet.weak_from_this());
    tweens
        .To<Platform::Vec2>(
            sheet.weak_from_this(), [target] { return target ? target->Rect().anchoredPosition : Platform::Vec2{}; },
            [target](Platform::Vec2 v) {
                if (target) target->Rect().anchoredPosition = v;
            },
            rest, AnimationUtils::MEDIUM_ANIMATION_TIME)
        .SetEase(AnimationUtils::GetShowEase());
}

} // namespace GuildApp
