/*
 * Works out two career answers shared by the sports, a fans' score that the header's Clamp keeps
 * within 1..100 and a test whether a title was won often enough, without keeping state or changing
 * the player.
 */
#include "engine/features/myplayer/MyPlayerSportRules.h"

#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"

namespace VexoEngine20 {

int32_t MyPlayerSportRules::FansScore(int64_t n, const SportsPlayer& player, const MyFranchisePlayer* record) {
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) n = std::max<int64_t>(ALL_STAR_FANS_FLOOR, n);
    // The bonus is added after the floor, so an all-star with n = 12 and a bonus of 5 gets 30 + 5
    // = 35.
    if (record && !record->CurrentItemId.empty())
        if (const auto item = MyPlayerEngine::GetInstance().GetItemMeta(record->CurrentItemId)) n += item->FansBonus;
    return Clamp(n);
}

std::optional<bool> MyPlayerSportRules::TitleConditionUnlocked(const SportsPlayer& player,
                                                               UnlockCondition condition, int32_t value,
                                                               const TitleConditions& titles) {
    std::optional<int32_t> title;
    switch (condition) {
    case UnlockCondition::LegendsContest:
        title = titles.AllStar;
        break;
    case UnlockCondition::Mvp:
        title = titles.Mvp;
        break;
    case UnlockCondition::PlayerOfWeek:
        title = titles.PlayerOfWeek;
        break;
    case UnlockCondition::PlayerOfMonth:
        title = titles.PlayerOfMonth;
        break;
    case UnlockCondition::PlayerOfYear:
        title = titles.PlayerOfYear;
        break;
    case UnlockCondition::BestDefender:
        title = titles.BestDefender;
        break;
    case UnlockCondition::ScoringTitle:
        title = titles.ScoringTitle;
        break;
    default:
        break;
    }
    // Empty has two sources: a condition outside the switch, or a listed one whose field the sport
    // left unset. A mapped condition with a value of 0 or less is true even without a title.
    if (!title)
        return std::nullopt;
    return Titles(player, *title) >= value;
}

} // namespace VexoEngine20
