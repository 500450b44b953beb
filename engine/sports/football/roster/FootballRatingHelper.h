#pragma once

namespace VexoEngine20 {

class FootballPlayer;

// The derived ratings of a football player. Reals become integers by truncation toward zero; a
// ratio without attempts, games or makes counts as 0.
class FootballRatingHelper {
public:
    static int GetPassingRating(const FootballPlayer& player);
    static int getReceivingRating(const FootballPlayer& player);
    static int getRunningRating(const FootballPlayer& player);
    static int getOffenseRating(const FootballPlayer& player);
    static int getSacksRating(const FootballPlayer& player);
    static int getDefenseRating(const FootballPlayer& player);
    static int getFieldGoalRating(const FootballPlayer& player);
    static int getPuntRating(const FootballPlayer& player);
    static int GetPassingRatingForDisplay(const FootballPlayer& player);
    static int GetLongPassingRatingForDisplay(const FootballPlayer& player);
    static int GetLongReceivingRating(const FootballPlayer& player);
    static int GetDraftRating(const FootballPlayer& player);
    static int GetDraftOLineRating(int rating) { return rating; }
};

} // namespace VexoEngine20
