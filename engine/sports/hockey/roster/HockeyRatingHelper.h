#pragma once
#include <string>

namespace VexoEngine20 {

class HockeyPlayer;

// Hockey's grades of a player.
class HockeyRatingHelper {
public:
    static constexpr int MAX_DRAFT_RATING = 80;
    // A goalie by his saves and durability, a skater by shooting, blocks, assists and defence;
    // never above 80.
    static int GetDraftRating(const HockeyPlayer& player);
    // The player's component ratings.
    static int GetGoalieSavesRating(const HockeyPlayer& player);
    static int GetGoalieDurabilityRating(const HockeyPlayer& player);
    static int GetShootingRating(const HockeyPlayer& player);
    static int GetBlocksRating(const HockeyPlayer& player);
    static int GetAssistsRating(const HockeyPlayer& player);
    static int GetDefenseRating(const HockeyPlayer& player);
    // truncate(save fraction x 100 - 90) x 10 + 40.
    static int GetGoalieDraftRating(const HockeyPlayer& player);
    // "A+" to "F"; a rating on the 80 scale is first brought to the 100 one.
    static std::string GetRatingLetter(int rating, bool over100);
};

} // namespace VexoEngine20
