/*
 * Grades a player on a draft scale capped at 80 and turns ratings into letters; the component
 * getters just forward to the player, and nothing is stored here.
 */
#include "engine/sports/hockey/roster/HockeyRatingHelper.h"

#include <algorithm>

#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

int HockeyRatingHelper::GetDraftRating(const HockeyPlayer& player) {
    double rating = 0;
    if (player.IsGoalie()) {
        // Durability counts for 0.8 of its value before the halving: saves 90 and durability 80
        // give (90 + 64) x 0.5 = 77.
        rating = (player.GetGoalieSavesRating() + player.GetGoalieDurabilityRating() * 0.8) * 0.5;
    } else {
        const int64_t sum = int64_t{player.GetShootingRating()} + player.GetBlocksRating() + player.GetAssistsRating() +
                            player.GetDefenseDraftRating();
        // The mean is an integer division, taken before the 1.1: a sum of 261 gives 65, then 71.5,
        // truncated to 71.
        rating = static_cast<double>(sum / 4) * 1.1;
    }
    return std::min(Platform::TruncateToInt(rating), MAX_DRAFT_RATING);
}

int HockeyRatingHelper::GetGoalieSavesRating(const HockeyPlayer& player) { return player.GetGoalieSavesRating(); }
int HockeyRatingHelper::GetGoalieDurabilityRating(const HockeyPlayer& player) { return player.GetGoalieDurabilityRating(); }
int HockeyRatingHelper::GetShootingRating(const HockeyPlayer& player) { return player.GetShootingRating(); }
int HockeyRatingHelper::GetBlocksRating(const HockeyPlayer& player) { return player.GetBlocksRating(); }
int HockeyRatingHelper::GetAssistsRating(const HockeyPlayer& player) { return player.GetAssistsRating(); }
int HockeyRatingHelper::GetDefenseRating(const HockeyPlayer& player) { return player.GetDefenseDraftRating(); }

int HockeyRatingHelper::GetGoalieDraftRating(const HockeyPlayer& player) {
    // Each whole percent above 90 adds 10: a fraction of 0.925 leaves 2.5, cut to 2, so 60.
    return Platform::TruncateToInt(player.BaseGoalieSavesPercentage * 100 - 90) * 10 + 40;
}

std::string HockeyRatingHelper::GetRatingLetter(int rating, bool over100) {
    // Dividing by 0.8 stretches 80 to 100: 77 becomes 96, an A+, while 40 becomes 50, an F.
    if (!over100) rating = Platform::TruncateToInt(rating / 0.8);
    if (rating >= 96) return "A+";
    if (rating >= 91) return "A";
    if (rating >= 86) return "B+";
    if (rating >= 81) return "B";
    if (rating >= 71) return "C+";
    if (rating >= 61) return "C";
    if (rating >= 51) return "D";
    return "F";
}

} // namespace VexoEngine20
