#include "engine/sports/hockey/roster/HockeyRatingHelper.h"

#include <algorithm>

#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

int HockeyRatingHelper::GetDraftRating(const HockeyPlayer& player) {
    double rating = 0;
    if (player.IsGoalie()) {
        rating = (player.GetGoalieSavesRating() + player.GetGoalieDurabilityRating() * 0.8) * 0.5;
    } else {
        const int64_t sum = int64_t{player.GetShootingRating()} + player.GetBlocksRating() + player.GetAssistsRating() +
                            player.GetDefenseDraftRating();
        rating = static_cast<double>(sum / 4) * 1.1;
    }
    return std::min(Platform::TruncateToInt(rating), MAX_DRAFT_RATING);
}

} // namespace VexoEngine20
