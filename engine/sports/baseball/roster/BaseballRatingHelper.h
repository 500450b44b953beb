#pragma once
#include <string>

namespace VexoEngine20 {

class BaseballPlayer;
class BaseballBatter;
class BaseballPitcher;

// Scouting grades on the 20-80 scale, from a player's current career numbers; nothing cached.
// Batter grades are not clamped; pitcher grades lie in 0..80, and a pitcher without innings
// grades 0 in each of them.
class BaseballRatingHelper {
public:
    static int GetHittingRating(const BaseballBatter& batter);
    static int GetPowerRating(const BaseballBatter& batter);
    static int GetSpeedRating(const BaseballBatter& batter);
    static int GetDefenseRating(const BaseballPlayer& player);
    static int GetEraRating(const BaseballPitcher& pitcher);
    static int GetStrikeoutsRating(const BaseballPitcher& pitcher);
    static int GetCommandRating(const BaseballPitcher& pitcher);
    // At most 80; a weak batter can grade below 0.
    static int GetDraftRating(const BaseballBatter& player);
    static int GetDraftRating(const BaseballPitcher& player);
    // The batter or the pitcher form, by the player's kind; 0 for any other kind.
    static int GetDraftRating(const BaseballPlayer& player);
    // "A" to "F"; a 20-80 grade is first rescaled to 100 unless over100.
    static std::string GetRatingLetter(int rating, bool over100);
};

} // namespace VexoEngine20
