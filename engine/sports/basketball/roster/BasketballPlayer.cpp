/*
 * Models a basketball player from creation through games, training and seasons to his price and
 * retirement test. GeneratePlayer draws the Base profile first and derives an earlier career from
 * it, while CalculateBaseStats goes the other way, from career counters to profile. Season
 * counters feed the season figures until UpdatePlayerAfterSeason folds them into the career
 * counters and clears them, so whatever judges a season has to run before that. Ratings combine
 * the helper's grades, DefenseRating and BasePointsPerGame, and the price builds on the rating and
 * the titles won.
 */
#include "engine/sports/basketball/roster/BasketballPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/core/RandomExtension.h"
#include "engine/sports/basketball/roster/BasketballRatingHelper.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

// A ratio without games or attempts is 0 rather than a non-finite value that would reach
// ratings, prices and texts.
using Platform::Ratio;

// Counters are summed wide so that a long career stops at the int limit instead of wrapping.
int32_t Sum(std::initializer_list<int64_t> parts) {
    // The int32 counters widen to 64 bits on entry, so adding a few of them cannot overflow before
    // the final saturation.
    int64_t total = 0;
    for (int64_t p : parts) total += p;
    return Platform::SaturateToInt32(total);
}

// The 64-bit parameters keep the multiplications from overflowing. Four twos, two threes and three
// free throws give 8 + 6 + 3 = 17.
int Points(int64_t twoMade, int64_t threeMade, int64_t freeThrowsMade) {
    return Platform::SaturateToInt32(3 * threeMade + 2 * twoMade + freeThrowsMade);
}

// Drops the fraction instead of rounding, so 7.9 games or rebounds become 7.
int32_t Whole(double value) { return Platform::TruncateToInt(value); }

// Widens without changing the value: the result is the float's own value, which differs slightly
// from the same decimal written as a double.
double League(float reference) { return static_cast<double>(reference); }

} // namespace

BasketballPlayer::BasketballPlayer() : BasketballPlayer(RandomExtension::NextInt(10, 60)) {}

// The defence roll is taken by the delegating constructor, before the common player draws.
BasketballPlayer::BasketballPlayer(int defenseRoll) : SportsPlayer() { DefenseRating = defenseRoll; }

// Each string is the key its member is archived under, so renaming one breaks the match with data
// stored under the old key. The keys follow the members' mixed capitalisation. TrainingBonus is
// not listed because it belongs to the base class.
void BasketballPlayer::Visit(Platform::Archive& a) {
    SportsPlayer::Visit(a);
    a.Field("Position", Position);
    a.Field("SeasonStartedGames", SeasonStartedGames);
    a.Field("BasePointsPerGame", BasePointsPerGame);
    a.Field("BaseFieldGoalPercentage", BaseFieldGoalPercentage);
    a.Field("Base3FieldGoalPercentage", Base3FieldGoalPercentage);
    a.Field("BaseFreeThrowsPercentage", BaseFreeThrowsPercentage);
    a.Field("BaseOffenseReboundsPerGame", BaseOffenseReboundsPerGame);
    a.Field("BaseDefenseReboundsPerGame", BaseDefenseReboundsPerGame);
    a.Field("BaseAssistsPerGame", BaseAssistsPerGame);
    a.Field("BaseFoulsPerGame", BaseFoulsPerGame);
    a.Field("BaseStealsPerGame", BaseStealsPerGame);
    a.Field("BaseBlocksPerGame", BaseBlocksPerGame);
    a.Field("BaseDefensePerGame", BaseDefensePerGame);
    a.Field("Base3DefensePerGame", Base3DefensePerGame);
    a.Field("BaseTurnoversPerGame", BaseTurnoversPerGame);
    a.Field("SeasonFieldGoalsAttempts", SeasonFieldGoalsAttempts);
    a.Field("SeasonFieldGoalsMade", SeasonFieldGoalsMade);
    a.Field("Season3FieldGoalsAttempts", Season3FieldGoalsAttempts);
    a.Field("Season3FieldGoalsMade", Season3FieldGoalsMade);
    a.Field("SeasonOffensiveRebounds", SeasonOffensiveRebounds);
    a.Field("SeasonDefensiveRebounds", SeasonDefensiveRebounds);
    a.Field("SeasonSteals", SeasonSteals);
    a.Field("SeasonTurnovers", SeasonTurnovers);
    a.Field("SeasonFreeThrowsAttempts", SeasonFreeThrowsAttempts);
    a.Field("SeasonFreeThrowsMade", SeasonFreeThrowsMade);
    a.Field("SeasonAssists", SeasonAssists);
    a.Field("SeasonBlocks", SeasonBlocks);
    a.Field("CareerFieldGoalsAttempts", CareerFieldGoalsAttempts);
    a.Field("CareerFieldGoalsMade", CareerFieldGoalsMade);
    a.Field("Career3FieldGoalsAttempts", Career3FieldGoalsAttempts);
    a.Field("Career3FieldGoalsMade", Career3FieldGoalsMade);
    a.Field("careerOffensiveRebounds", careerOffensiveRebounds);
    a.Field("careerDefensiveRebounds", careerDefensiveRebounds);
    a.Field("careerSteals", careerSteals);
    a.Field("careerTurnovers", careerTurnovers);
    a.Field("careerFreeThrowsAttempts", careerFreeThrowsAttempts);
    a.Field("careerFreeThrowsMade", careerFreeThrowsMade);
    a.Field("careerAssists", careerAssists);
    a.Field("careerBlocks", careerBlocks);
    a.Field("DefenseRating", DefenseRating);
    a.Field("LastGameScore", LastGameScore);
    a.Field("GameEnergy", GameEnergy);
    a.Field("PotentialBonus", PotentialBonus);
    a.Field("HasTrainedDefense", HasTrainedDefense);
    a.Field("TrainingReboundsLevel", TrainingReboundsLevel);
    a.Field("TrainingAssistsLevel", TrainingAssistsLevel);
    a.Field("TrainingDefenseLevel", TrainingDefenseLevel);
}

// ---- Creation and profile ----

double BasketballPlayer::GetGenVariation() {
    return RandomExtension::NextDouble(GENERATE_MIN_AMPLITUDE, GENERATE_MAX_AMPLITUDE);
}

double BasketballPlayer::GetCoeffByLevel() {
    switch (PlayerLevel) {
    // A rookie's draw decides his quality: 55 gives 1.0, 85 gives 1.1, and 90 or more gives 1.15,
    // the same coefficient as an all-star.
    case PLAYER_LEVEL_ROOKIE: {
        const int n = RandomExtension::NextInt(0, 100);
        if (n < 20) return ROOKIE_LEVEL_COEFF;
        if (n < 40) return RandomExtension::NextDouble(ROOKIE_LEVEL_COEFF, ELITE_LEVEL_COEFF);
        if (n < 70) return 1.0;
        if (n < 90) return 1.1;
        return 1.15;
    }
    case PLAYER_LEVEL_NORMAL: return 1.0;
    case PLAYER_LEVEL_ELITE: return ELITE_LEVEL_COEFF;
    case PLAYER_LEVEL_ALL_STAR: return 1.15;
    default: return 1.0;
    }
}

// The order of steps matters: level and position first, then the coefficient, the Base values, the
// career counters made from them, and last the figures read back from those counters.
std::shared_ptr<BasketballPlayer> BasketballPlayer::GeneratePlayer(const std::string& name, int position, int level,
                                                                   double initialCoeff) {
    auto p = std::make_shared<BasketballPlayer>();
    p->Name = name;
    p->PlayerLevel = level;
    p->Position = position;
    // PlayerLevel must already be set, because GetCoeffByLevel reads it. The result is kept in c
    // so that one coefficient shapes the whole player; a second call could draw a different one
    // for a rookie.
    const double c = initialCoeff < 0.1 ? p->GetCoeffByLevel() : initialCoeff;

    // Higher levels start with more games behind them: level 1 with c = 1 gives about 120, give or
    // take a tenth.
    p->InitialGames = Whole((level + 1) * 60 * c * RandomExtension::NextDouble(0.9, 1.1));
    const double careerVariation = GetGenVariation();

    p->BaseFieldGoalPercentage = c * GetGenVariation() * League(LEAGUE_TWO_POINTS);
    p->Base3FieldGoalPercentage = c * GetGenVariation() * League(LEAGUE_THREE_POINTS);

    // Assists fall with the position number. With c and the variation at 1, a point guard gets 4 *
    // 1.714 + 0.5, about 7.4, while a center gets 0 and is lifted to the 0.1 floor. The floor also
    // catches the negative values a low draw gives a center.
    p->BaseAssistsPerGame = (c * GetGenVariation() * 4 - position) * League(LEAGUE_ASSISTS_PER_GAME);
    if (position == POSITION_PG) p->BaseAssistsPerGame += 0.5;
    p->BaseAssistsPerGame = std::max(0.1, p->BaseAssistsPerGame);

    // A point guard's position 0 leaves him without rebounds; the draws are the same for everyone.
    const double rebounds = c * GetGenVariation() * position * League(LEAGUE_REBOUNDS_PER_GAME);
    // Splits one total so that both parts still add up to it. A center with 12.5 rebounds and a
    // share of 0.8 gets 10 defensive and 2.5 offensive.
    const double defensiveShare = RandomExtension::NextDouble(0.6, 0.9);
    p->BaseOffenseReboundsPerGame = rebounds * (1 - defensiveShare);
    p->BaseDefenseReboundsPerGame = rebounds * defensiveShare;

    p->BaseStealsPerGame = c * GetGenVariation() * League(LEAGUE_STEALS_PER_GAME);
    if (position == POSITION_PG) p->BaseStealsPerGame *= 2;

    // With c and the variation at 1 this yields about 2.1 blocks for a center, 1.5 for a power
    // forward and 0.3 for the others. The center's figure is enough for the larger bonus in
    // InitDefenseRating.
    const double blocksFactor = position == POSITION_PF ? 5 : position == POSITION_CENTER ? 7 : 1;
    p->BaseBlocksPerGame = c * GetGenVariation() * League(LEAGUE_BLOCKS_PER_GAME) * blocksFactor;

    p->BaseTurnoversPerGame = c * GetGenVariation() * League(LEAGUE_TURNOVERS_PER_GAME);
    p->BaseFoulsPerGame = c * GetGenVariation() * League(LEAGUE_FOULS_PER_GAME);

    // The cap below is reachable: a shooting guard with c = 1.15 and a variation near 1.1 would
    // come to about 1.0, so he is held at 0.95.
    const double freeThrowFactor = position == POSITION_SG ? 1.05 : position == POSITION_CENTER ? 0.9 : 1.0;
    p->BaseFreeThrowsPercentage =
        std::min(0.95, freeThrowFactor * c * GetGenVariation() * League(LEAGUE_FREE_THROW_PERCENTAGE));

    // The invented earlier career.
    const double games = p->InitialGames;
    // Made shots are computed from the truncated attempts, not from the raw product, so the career
    // percentage stays close to the Base percentage.
    p->CareerFieldGoalsAttempts = Whole(c * 12 * careerVariation * games);
    p->CareerFieldGoalsMade = Whole(p->BaseFieldGoalPercentage * p->CareerFieldGoalsAttempts);

    // Three-point attempts per game shrink towards the basket: before variation 3.5 for a point
    // guard, down to 0.7 for a center. Guards may have theirs doubled by the second draw.
    double threes = (5 - position) * 0.7 * GetGenVariation();
    if (position == POSITION_PG || position == POSITION_SG) threes *= RandomExtension::NextDouble(1.0, 2.0);
    p->Career3FieldGoalsAttempts = Whole(threes * games);
    p->Career3FieldGoalsMade = Whole(p->Base3FieldGoalPercentage * p->Career3FieldGoalsAttempts);

    p->careerAssists = Whole(games * p->BaseAssistsPerGame);
    p->careerSteals = Whole(games * p->BaseStealsPerGame);
    p->careerBlocks = Whole(games * p->BaseBlocksPerGame);
    p->careerOffensiveRebounds = Whole(games * p->BaseOffenseReboundsPerGame);
    p->careerDefensiveRebounds = Whole(games * p->BaseDefenseReboundsPerGame);
    p->careerTurnovers = Whole(games * p->BaseTurnoversPerGame);

    // Free throws are tied to two-point attempts, at 15 to 25 per cent of them, so a player who
    // shoots more also goes to the line more.
    p->careerFreeThrowsAttempts = Whole(RandomExtension::NextDouble(0.15, 0.25) * p->CareerFieldGoalsAttempts);
    p->careerFreeThrowsMade = Whole(p->BaseFreeThrowsPercentage * p->careerFreeThrowsAttempts);

    // Needs the steals and blocks set above, and adds to the roll the constructor left in
    // DefenseRating.
    p->InitDefenseRating();
    // Scoring has no draw of its own. It follows from the invented makes, so it must come after
    // all the career counters.
    p->BasePointsPerGame = p->GetCareerPtsPerGame();
    return p;
}

// Needs InitialGames and the career counters filled in; with InitialGames at 0 the per-game values
// become 0. BaseFoulsPerGame is left as it was. Because the last step adds to DefenseRating, a
// second run on the same player raises the rating again.
void BasketballPlayer::CalculateBaseStats() {
    BasePointsPerGame = GetCareerPtsPerGame();
    BaseFieldGoalPercentage = Ratio(CareerFieldGoalsMade, CareerFieldGoalsAttempts);
    Base3FieldGoalPercentage = Ratio(Career3FieldGoalsMade, Career3FieldGoalsAttempts);
    BaseFreeThrowsPercentage = Ratio(careerFreeThrowsMade, careerFreeThrowsAttempts);
    BaseOffenseReboundsPerGame = Ratio(careerOffensiveRebounds, InitialGames);
    BaseDefenseReboundsPerGame = Ratio(careerDefensiveRebounds, InitialGames);
    BaseAssistsPerGame = Ratio(careerAssists, InitialGames);
    BaseStealsPerGame = Ratio(careerSteals, InitialGames);
    BaseBlocksPerGame = Ratio(careerBlocks, InitialGames);
    BaseTurnoversPerGame = Ratio(careerTurnovers, InitialGames);
    InitDefenseRating();
}

// Turns steals and blocks into a bonus of 0, 10 or 20 each. Exactly 1 per game earns nothing,
// while exactly 2 earns the full 20. A roll of 55 with 1.2 steals and 2.1 blocks becomes 85; a
// total above 99 is cut to 99.
void BasketballPlayer::InitDefenseRating() {
    int64_t rating = DefenseRating;
    if (BaseStealsPerGame >= 2)
        rating += 20;
    else if (BaseStealsPerGame > 1)
        rating += 10;
    if (BaseBlocksPerGame >= 2)
        rating += 20;
    else if (BaseBlocksPerGame > 1)
        rating += 10;
    DefenseRating = static_cast<int32_t>(std::min<int64_t>(rating, MAX_DEFENSE_RATING));
}

// ---- Statistics ----

int BasketballPlayer::GetCareerPointsMade() const {
    return Points(CareerFieldGoalsMade, Career3FieldGoalsMade, careerFreeThrowsMade);
}

int BasketballPlayer::GetSeasonPointsMade() const {
    return Points(SeasonFieldGoalsMade, Season3FieldGoalsMade, SeasonFreeThrowsMade);
}

double BasketballPlayer::GetCareerPtsPerGame() const {
    // The cast moves the addition to double, since two totals near the int limit would overflow as
    // int.
    return Ratio(static_cast<double>(GetCareerPointsMade()) + GetSeasonPointsMade(), PlayedGames());
}

double BasketballPlayer::GetSeasonPtsPerGame() const { return Ratio(GetSeasonPointsMade(), SeasonGames); }

// Two-point shots alone, running season included; threes have their own getter below.
double BasketballPlayer::GetCareerFieldGoalPercentage() const {
    return Ratio(static_cast<double>(CareerFieldGoalsMade) + SeasonFieldGoalsMade,
                 static_cast<double>(CareerFieldGoalsAttempts) + SeasonFieldGoalsAttempts);
}

double BasketballPlayer::GetCareer3FieldGoalPercentage() const {
    return Ratio(static_cast<double>(Career3FieldGoalsMade) + Season3FieldGoalsMade,
                 static_cast<double>(Career3FieldGoalsAttempts) + Season3FieldGoalsAttempts);
}

double BasketballPlayer::GetSeasonFieldGoalPercentage() const {
    return Ratio(SeasonFieldGoalsMade, SeasonFieldGoalsAttempts);
}

double BasketballPlayer::Get3SeasonFieldGoalPercentage() const {
    return Ratio(Season3FieldGoalsMade, Season3FieldGoalsAttempts);
}

double BasketballPlayer::GetSeasonFreeThrowPercentage() const {
    return Ratio(SeasonFreeThrowsMade, SeasonFreeThrowsAttempts);
}

double BasketballPlayer::GetFreeThrowPercentage() const {
    return Ratio(static_cast<double>(careerFreeThrowsMade) + SeasonFreeThrowsMade,
                 static_cast<double>(careerFreeThrowsAttempts) + SeasonFreeThrowsAttempts);
}

// Goes through Sum so that two large counters stop at the int limit.
int BasketballPlayer::GetSeasonRebounds() const { return Sum({SeasonOffensiveRebounds, SeasonDefensiveRebounds}); }

int BasketballPlayer::GetCareerRebounds() const { return Sum({careerOffensiveRebounds, careerDefensiveRebounds}); }

double BasketballPlayer::GetSeasonReboundsPerGame() const { return Ratio(GetSeasonRebounds(), SeasonGames); }

double BasketballPlayer::GetSeasonOffensiveReboundsPerGame() const {
    return Ratio(SeasonOffensiveRebounds, SeasonGames);
}

double BasketballPlayer::GetSeasonDefensiveReboundsPerGame() const {
    return Ratio(SeasonDefensiveRebounds, SeasonGames);
}

double BasketballPlayer::GetSeasonAssistsPerGame() const { return Ratio(SeasonAssists, SeasonGames); }

double BasketballPlayer::GetSeasonStealsPerGame() const { return Ratio(SeasonSteals, SeasonGames); }

double BasketballPlayer::GetSeasonBlocksPerGame() const { return Ratio(SeasonBlocks, SeasonGames); }

double BasketballPlayer::GetCareerReboundsPerGame() const {
    return Ratio(static_cast<double>(GetCareerRebounds()) + GetSeasonRebounds(), PlayedGames());
}

double BasketballPlayer::GetCareerOffensiveReboundsPerGame() const {
    return Ratio(static_cast<double>(careerOffensiveRebounds) + SeasonOffensiveRebounds, PlayedGames());
}

double BasketballPlayer::GetCareerDefensiveReboundsPerGame() const {
    return Ratio(static_cast<double>(careerDefensiveRebounds) + SeasonDefensiveRebounds, PlayedGames());
}

double BasketballPlayer::GetAssistsPerGame() const {
    return Ratio(static_cast<double>(careerAssists) + SeasonAssists, PlayedGames());
}

double BasketballPlayer::GetStealsPerGame() const { return Ratio(static_cast<double>(careerSteals) + SeasonSteals, PlayedGames()); }

double BasketballPlayer::GetBlocksPerGame() const { return Ratio(static_cast<double>(careerBlocks) + SeasonBlocks, PlayedGames()); }

// Counts a made three as one and a half makes, over twos and threes together. Four of 8 twos and
// two of 4 threes give (4 + 3) / 12, about 0.58.
double BasketballPlayer::GetSeasonEffectiveFieldGoalPercentage() const {
    return Ratio(SeasonFieldGoalsMade + 1.5 * Season3FieldGoalsMade,
                 static_cast<double>(SeasonFieldGoalsAttempts) + Season3FieldGoalsAttempts);
}

double BasketballPlayer::GetCareerEffectiveFieldGoalPercentage() const {
    const double twoMade = static_cast<double>(CareerFieldGoalsMade) + SeasonFieldGoalsMade;
    const double threeMade = static_cast<double>(Career3FieldGoalsMade) + Season3FieldGoalsMade;
    const double attempts = static_cast<double>(CareerFieldGoalsAttempts) + SeasonFieldGoalsAttempts + Career3FieldGoalsAttempts +
                            Season3FieldGoalsAttempts;
    return Ratio(twoMade + 1.5 * threeMade, attempts);
}

namespace {

// Each make is weighted one above its point value because its attempt is subtracted again. A made
// three nets 4 - 1 = 3, a made two 3 - 1 = 2, and any miss costs 1. The result is therefore points
// minus misses plus the other counters, less turnovers.
double Efficiency(double rebounds, double threeMade, double twoMade, double ftMade, double assists, double steals,
                  double blocks, double twoAttempts, double threeAttempts, double ftAttempts, double turnovers) {
    return rebounds + 4 * threeMade + 3 * twoMade + 2 * ftMade + assists + steals + blocks - twoAttempts -
           threeAttempts - ftAttempts - turnovers;
}

} // namespace

double BasketballPlayer::GetSeasonEfficiency() const {
    return Ratio(Efficiency(GetSeasonRebounds(), Season3FieldGoalsMade, SeasonFieldGoalsMade, SeasonFreeThrowsMade,
                            SeasonAssists, SeasonSteals, SeasonBlocks, SeasonFieldGoalsAttempts,
                            Season3FieldGoalsAttempts, SeasonFreeThrowsAttempts, SeasonTurnovers),
                 SeasonGames);
}

// Divides by InitialGames, not PlayedGames, because the counters summed here leave out the running
// season.
double BasketballPlayer::GetCareerEfficiency() const {
    return Ratio(Efficiency(GetCareerRebounds(), Career3FieldGoalsMade, CareerFieldGoalsMade, careerFreeThrowsMade,
                            careerAssists, careerSteals, careerBlocks, CareerFieldGoalsAttempts,
                            Career3FieldGoalsAttempts, careerFreeThrowsAttempts, careerTurnovers),
                 InitialGames);
}

// Weighs rebounds at half, unlike GetSeasonEfficiency. Over 10 games, 100 rebounds, 250 points, 50
// assists, 10 steals, 10 blocks, 100 misses and 20 turnovers sum to 250, which is 25 per game.
double BasketballPlayer::GetMvpEfficiency() const {
    if (SeasonGames == 0) return 0;
    // Summed in single precision, divided in double.
    const float missedFieldGoals = static_cast<float>(SeasonFieldGoalsAttempts - SeasonFieldGoalsMade) +
                                   static_cast<float>(Season3FieldGoalsAttempts - Season3FieldGoalsMade);
    const float missedFreeThrows = static_cast<float>(SeasonFreeThrowsAttempts - SeasonFreeThrowsMade);
    const float sum = 0.5f * static_cast<float>(GetSeasonRebounds()) + static_cast<float>(GetSeasonPointsMade()) +
                      static_cast<float>(SeasonAssists) + static_cast<float>(SeasonSteals) +
                      static_cast<float>(SeasonBlocks) - missedFieldGoals - missedFreeThrows -
                      static_cast<float>(SeasonTurnovers);
    return static_cast<double>(sum) / SeasonGames;
}

// ---- Ratings ----

int BasketballPlayer::GetPlayerRating() const {
    std::array<int, 4> grades{BasketballRatingHelper::GetShootingRating(*this),
                              BasketballRatingHelper::Get3PtsShootingRating(*this),
                              BasketballRatingHelper::GetPassingRating(*this),
                              BasketballRatingHelper::GetReboundsRating(*this)};
    // Highest first; four whole numbers need no sorting buffer (equal grades are alike).
    for (size_t i = 1; i < grades.size(); ++i)
        for (size_t j = i; j > 0 && grades[j - 1] < grades[j]; --j) std::swap(grades[j - 1], grades[j]);
    double rating = std::floor(
        (0.5 * grades[0] + 0.25 * grades[1] + 0.15 * grades[2] + 0.1 * (static_cast<double>(DefenseRating) + 20)) * 0.4 + 55);
    // Uses the stored profile, not the current scoring average, so a hot season does not move the
    // rating here.
    if (BasePointsPerGame > 30)
        rating += 5;
    else if (BasePointsPerGame > 25)
        rating += 3;
    else if (BasePointsPerGame > 20)
        rating += 2;
    int64_t r = Platform::TruncateToInt<int64_t>(rating);
    // Caps an ordinary player at 96 and lifts a legendary one to at least 98. TrainingBonus is
    // added after this, so training can carry an ordinary player past 96, up to the final limit of
    // 99.
    r = IsLegendary() ? std::max<int64_t>(r, 98) : std::min<int64_t>(r, 96);
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR && r < 80) r = 80;
    r += TrainingBonus;
    return static_cast<int>(std::clamp<int64_t>(r, MIN_RATING, MAX_RATING));
}

std::string BasketballPlayer::GetFormattedRating() const {
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) return "?";
    return std::to_string(GetPlayerRating());
}

// ---- Energy inside a game ----

int BasketballPlayer::FreshGameEnergy() const {
    int64_t energy = std::min(GameEnergyCap(), Whole(Energy * 1.5));
    if (GetCareerPointsMade() > 20) energy += 10;
    return Platform::SaturateToInt32(energy);
}

void BasketballPlayer::ResetGameEnergy() { GameEnergy = FreshGameEnergy(); }

// Never takes energy away: with a fresh value of 70, a player at 20 rises to 35 and one at 50
// keeps his 50.
void BasketballPlayer::ResetHalfGameEnergy() { GameEnergy = std::max(GameEnergy, FreshGameEnergy() / 2); }

// Reads GameEnergy as the game left it, so any reset for the next game must come after this call.
// Morale moves for the whole roster passed through here, whether or not the player was on court.
void BasketballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore, bool isStarter) {
    AddOrRemoveMorale(hasTeamWon ? 10 : -10);
    if (wasPlaying) {
        SeasonGames = Sum({SeasonGames, 1});
        // Finishing drained costs lasting Energy and finishing fresh earns a little. Values from
        // 40 to 80 inclusive change nothing.
        if (GameEnergy < 40)
            addOrRemoveEnergy(-3);
        else if (GameEnergy > 80)
            addOrRemoveEnergy(2);
        RestForInjury(true);
    } else {
        // Sitting out restores 25, the same amount as a farm game.
        addOrRemoveEnergy(25);
        RestForInjury(false);
    }
    if (isStarter) SeasonStartedGames = Sum({SeasonStartedGames, 1});
    // Keeps the highest score, not the latest, until ResetLastGamescore or the season rollover
    // sets it to 0.
    LastGameScore = std::max(LastGameScore, gameScore);
}

// Leaves the player untouched, so a caller that wants the game booked has to use the form with the
// starter flag.
void BasketballPlayer::FinishGame(bool, bool, int) {}

// ---- Training ----

int BasketballPlayer::GetTrainingLevel(TrainingType type) const {
    switch (type) {
    case TrainingType::Shooting: return TrainingBonus;
    case TrainingType::Rebounds: return TrainingReboundsLevel;
    case TrainingType::Assists: return TrainingAssistsLevel;
    case TrainingType::Defense: return TrainingDefenseLevel;
    }
    return 0;
}

// The writable twin of GetTrainingLevel. Both switches must map a type to the same member, and a
// new type has to be added to both. The pointer refers into this object and is valid only as long
// as it lives.
int* BasketballPlayer::TrainingLevel(TrainingType type) {
    switch (type) {
    case TrainingType::Shooting: return &TrainingBonus;
    case TrainingType::Rebounds: return &TrainingReboundsLevel;
    case TrainingType::Assists: return &TrainingAssistsLevel;
    case TrainingType::Defense: return &TrainingDefenseLevel;
    }
    return nullptr;
}

bool BasketballPlayer::CanTrain(TrainingType type) const { return GetTrainingLevel(type) < MAX_TRAINING_LEVEL; }

// Does not check MAX_TRAINING_LEVEL; callers ask CanTrain first if the limit is to hold. A type
// without a track is ignored.
void BasketballPlayer::TrainPlayer(TrainingType type) {
    if (int* level = TrainingLevel(type)) *level = Sum({*level, 1});
}

// A whole-number average that drops the fraction: levels 5, 4, 3 and 3 give 15 / 4 = 3.
int BasketballPlayer::GetGeneralTrainingLevel() const {
    return static_cast<int>(
        (int64_t{TrainingBonus} + TrainingReboundsLevel + TrainingAssistsLevel + TrainingDefenseLevel) / 4);
}

// Prices are taken in 64 bits and kept within int, so a damaged level cannot wrap them.
int BasketballPlayer::GetNextTrainingLevelPrice() const {
    // The absolute value keeps a negative bonus from lowering the price. Level 2 with a bonus of 3
    // costs 220 + 300 + 100 = 620 before the surcharges, which add up when a player is both
    // all-star and legendary.
    const int64_t t = std::llabs(int64_t{TrainingBonus});
    int64_t price = int64_t{PlayerLevel} * 110 + t * 100 + 100;
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += t * 150 + 1;
    if (IsLegendary()) price += t * 100 + 1;
    return Platform::SaturateToInt32(price);
}

int BasketballPlayer::GetNextTrainingLevelPrice(TrainingType type) const {
    return GetNextTrainingLevelPrice(GetTrainingLevel(type));
}

// Level 2 with a track at 3 costs (2 + 3) * 50 + 50 = 300.
int BasketballPlayer::GetNextTrainingLevelPrice(int currentLevel) const {
    return Platform::SaturateToInt32((int64_t{PlayerLevel} + std::llabs(int64_t{currentLevel})) * 50 + 50);
}

// Raises DefenseRating directly and leaves TrainingDefenseLevel alone, so it is separate from
// TrainPlayer with the Defense type. A forced call neither checks nor uses up the single ordinary
// training.
bool BasketballPlayer::TrainDefense(bool force) {
    if (!force) {
        if (HasTrainedDefense) return false;
        HasTrainedDefense = true;
    }
    DefenseRating = Sum({DefenseRating, 10});
    return true;
}

int BasketballPlayer::GetDefenseTrainingPrice() const {
    // The price triples with every ten points of rating. Ratings below 50 cost the minimum of 300,
    // 50 costs 243 + 100 = 343, 60 costs 829, 80 costs 6661, and from 90 on the upper limit of
    // 7000 applies.
    const int exponent = std::clamp(DefenseRating / 10, 0, 10);
    const int price = Whole(std::pow(3.0, exponent) + 100);
    return std::clamp(price, 300, 7000);
}

// ---- Season and career ----

void BasketballPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);

    // Adds before clearing, so the season's count is not lost. Career getters that sum both
    // counters therefore give the same total before and after the move, short of the int limit.
    auto moveIntoCareer = [](int32_t& career, int32_t& season) {
        career = Sum({career, season});
        season = 0;
    };
    moveIntoCareer(CareerFieldGoalsAttempts, SeasonFieldGoalsAttempts);
    moveIntoCareer(CareerFieldGoalsMade, SeasonFieldGoalsMade);
    moveIntoCareer(Career3FieldGoalsAttempts, Season3FieldGoalsAttempts);
    moveIntoCareer(Career3FieldGoalsMade, Season3FieldGoalsMade);
    moveIntoCareer(careerOffensiveRebounds, SeasonOffensiveRebounds);
    moveIntoCareer(careerDefensiveRebounds, SeasonDefensiveRebounds);
    moveIntoCareer(careerSteals, SeasonSteals);
    moveIntoCareer(careerBlocks, SeasonBlocks);
    moveIntoCareer(careerAssists, SeasonAssists);
    moveIntoCareer(careerTurnovers, SeasonTurnovers);
    moveIntoCareer(careerFreeThrowsAttempts, SeasonFreeThrowsAttempts);
    moveIntoCareer(careerFreeThrowsMade, SeasonFreeThrowsMade);
    // Has no career counterpart, so the number of starts ends with the season.
    SeasonStartedGames = 0;

    // Applies the same floor as GeneratePlayer, which also lifts a 0 that CalculateBaseStats may
    // have left.
    BaseAssistsPerGame = std::max(0.1, BaseAssistsPerGame);
    LastGameScore = 0;

    // Potential turns into a shooting bonus one point a year; without it, age takes its toll.
    // The profile never declines below 0. Spring training's rollover is not a year: it leaves both.
    if (fromPreSeason) return;
    // Remaining potential shields a player from ageing: at 33 with Potential 2 he goes through two
    // more year ends without loss. Without it, a 0.465 shooter aged 31 drops to 0.455 and a
    // defence of 3 falls to 0, not below.
    if (Potential > 0) {
        --Potential;
        PotentialBonus = Sum({PotentialBonus, 1});
    } else if (Age >= 31) {
        BaseFieldGoalPercentage = std::max(0.0, BaseFieldGoalPercentage - 0.01);
        Base3FieldGoalPercentage = std::max(0.0, Base3FieldGoalPercentage - 0.01);
        DefenseRating = std::max(0, DefenseRating - 5);
    }
}

// Judges the season counters, so it must run before UpdatePlayerAfterSeason clears them. The early
// return limits a rookie to one step per call, however good his averages. The later step needs at
// least 61 games and one average strictly above its mark, so exactly 20 points per game is not
// enough.
void BasketballPlayer::EvolvePlayerIfNeeded() {
    if (SeasonGames < 26) return;
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) {
        upgradePlayerLevel(PLAYER_LEVEL_NORMAL);
        return;
    }
    if (SeasonGames > 60 &&
        (GetSeasonPtsPerGame() > 20 || GetSeasonReboundsPerGame() > 10 || GetSeasonAssistsPerGame() > 8))
        upgradePlayerLevel(PLAYER_LEVEL_ELITE);
}

// Adds popularity on top of whatever the base class does with the title; titles not named here add
// none at this point.
void BasketballPlayer::AddTitle(int title) {
    SportsPlayer::AddTitle(title);
    if (title == TITLE_CUP_MVP || title == TITLE_MVP_CANDIDATE)
        AddPopularity(1);
    else if (title == TITLE_MVP)
        AddPopularity(2);
}

void BasketballPlayer::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    AddTitle(TITLE_ALL_STAR);
}

// Starts from a curve that bottoms out near rating 59, just under MIN_RATING, so a better rating
// always adds value: about 9 at 80 and 22 at 90, before the base price.
int BasketballPlayer::GetPlayerPrice() {
    const auto has = [this](int title) { return std::find(ListTitles.begin(), ListTitles.end(), title) != ListTitles.end(); };
    const float rating = static_cast<float>(GetPlayerRating());
    float price = GetBasePrice() + (0.0251f * rating * rating - 2.9802f * rating + 86.774f);
    // The curve is negative near rating 60, so players above rookie level are lifted to 1 before
    // any bonus is added.
    if (PlayerLevel > PLAYER_LEVEL_ROOKIE) price = std::max(price, 1.0f);
    // Only the best title tier counts. An MVP who was also an all-star gets 5, not 8, and repeated
    // titles add nothing.
    if (has(TITLE_MVP))
        price += 5;
    else if (has(TITLE_MVP_CANDIDATE) || has(TITLE_ALL_STAR) || has(TITLE_ROOKIE_YEAR))
        price += 3;
    else if (has(TITLE_DEFENDER_YEAR) || has(TITLE_POSITION_YEAR))
        price += 2;
    if (IsLegendary()) price += 2;
    // IsHot is false in this class, so the 5 per cent applies only if a derived class overrides
    // it.
    if (IsHot()) price *= 1.05f;
    // A player without a contract counts as not being on a minor one. The limit of 20 comes after
    // the bonuses, so titles cannot push a rookie or farm contract past it.
    const bool onMinorContract = CurrentContract && CurrentContract->isMinorTeam;
    if (onMinorContract || PlayerLevel == PLAYER_LEVEL_ROOKIE) price = std::min(price, 20.0f);
    // Negative prices become 0, and a tie goes to the even number: 8.5 gives 8 and 9.5 gives 10.
    return Platform::RoundHalfToEvenToInt(std::max(price, 0.0f));
}

// Compares the rounded price, so 0 and 1 qualify while 1.5, which rounds to 2, does not.
bool BasketballPlayer::ShouldRetireBecauseOfPerformance() { return GetPlayerPrice() < 2; }

bool BasketballPlayer::IsMvp() {
    return std::find(ListTitles.begin(), ListTitles.end(), TITLE_MVP) != ListTitles.end();
}

// Compares with the position number as plain decimal text: "4" matches a center, while "04" or a
// position's name does not.
bool BasketballPlayer::IsPlayingAtPosition(const std::string& position) const {
    return std::to_string(Position) == position;
}

} // namespace VexoEngine20
