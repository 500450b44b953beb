#pragma once
#include <string>

namespace VexoEngine20 {

class BasketballPlayer;

// The component grades of a player's rating, read from his profile. Each grade is a whole
// number capped at 99 and not floored: a weak profile may grade below 0.
class BasketballRatingHelper {
public:
    static int GetShootingRating(const BasketballPlayer& player);
    static int Get3PtsShootingRating(const BasketballPlayer& player);
    static int GetPassingRating(const BasketballPlayer& player);
    static int GetReboundsRating(const BasketballPlayer& player);
    static int GetDefenseRating(const BasketballPlayer& player);
    static int GetDefenseRatingWithTraining(const BasketballPlayer& player);
    static double GetDraftRating(const BasketballPlayer& player);
    static std::string GetRatingLetter(int rating);
};

} // namespace VexoEngine20
