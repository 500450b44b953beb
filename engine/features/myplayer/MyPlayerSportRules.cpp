#include "engine/features/myplayer/MyPlayerSportRules.h"

#include "engine/features/myplayer/MyPlayerEngine.h"

namespace VexoEngine20 {

int32_t MyPlayerSportRules::FansScore(int64_t n, const SportsPlayer& player, const MyFranchisePlayer* record) {
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) n = std::max<int64_t>(ALL_STAR_FANS_FLOOR, n);
    if (record && !record->CurrentItemId.empty())
        if (const auto item = MyPlayerEngine::GetInstance().GetItemMeta(record->CurrentItemId)) n += item->FansBonus;
    return Clamp(n);
}

} // namespace VexoEngine20
