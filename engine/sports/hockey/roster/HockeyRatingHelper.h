#pragma once

namespace VexoEngine20 {

class HockeyPlayer;

// Hockey's grades of a player.
class HockeyRatingHelper {
public:
    static constexpr int MAX_DRAFT_RATING = 80;
    // A goalie by his saves and durability, a skater by shooting, blocks, assists and defence;
    // never above 80.
    static int GetDraftRating(const HockeyPlayer& player);
};

} // namespace VexoEngine20
