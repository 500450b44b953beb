/*
 * Turns a football player's stored counts and line ratings into the ratings, price and averages
 * the game reads, and moves those counts along. Game events raise the season counters and
 * lastGameScore, ResetLastGamescore folds that score into the season, and UpdatePlayerAfterSeason
 * joins the season into the career. Most averages read career counts and add the potential and
 * training bonuses, while the season versions show the bare ratio. generatePlayer fills a new
 * player's career from random draws around the averages in FootballGameConsts, so the order of its
 * steps decides which draw goes where.
 */
#include "engine/sports/football/roster/FootballPlayer.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/core/RandomExtension.h"
#include "engine/sports/football/game/FootballGameConsts.h"
#include "engine/sports/football/roster/FootballRatingHelper.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

using C = FootballGameConsts;

// A ratio without its denominator is 0 rather than a non-finite value reaching the game's rules.
double Ratio(double numerator, double denominator) { return denominator == 0 ? 0.0 : numerator / denominator; }
int Whole(double value) { return Platform::TruncateToInt(value); }

// Every call draws anew, so two counts scaled by the same coefficient still come out apart.
double Amplitude() {
    return RandomExtension::NextDouble(FootballPlayer::GENERATE_MIN_AMPLITUDE, FootballPlayer::GENERATE_MAX_AMPLITUDE);
}

// The gaussian draw first, then the D20: two statements, as the order of a sum's operands is the
// compiler's.
int LineRatingWithBonus() {
    const int rating = FootballPlayer::GetLineRating();
    const int bonus = RandomExtension::RollD20();
    // The die can push a high draw past the scale: 92 + 15 = 107 is held at 99.
    return std::min(rating + bonus, 99);
}

} // namespace

// The base fields go first, then this class's own. A member absent from this list does not pass
// through the archive, so a new counter needs its line here.
void FootballPlayer::Visit(Platform::Archive& a) {
    SportsPlayer::Visit(a);
    a.Field("playerPosition", playerPosition);
    a.Field("seasonPassingAttempts", seasonPassingAttempts);
    a.Field("seasonPassingMade", seasonPassingMade);
    a.Field("seasonPassingTotalYards", seasonPassingTotalYards);
    a.Field("seasonPassingTouchdown", seasonPassingTouchdown);
    a.Field("seasonReceivedTouchdown", seasonReceivedTouchdown);
    a.Field("seasonRushedTouchdown", seasonRushedTouchdown);
    a.Field("seasonPassingInterceptions", seasonPassingInterceptions);
    a.Field("seasonPassingSacks", seasonPassingSacks);
    a.Field("seasonReceivingTargets", seasonReceivingTargets);
    a.Field("seasonReceivingReceptions", seasonReceivingReceptions);
    a.Field("seasonReceivingYards", seasonReceivingYards);
    a.Field("seasonDefenseInterceptions", seasonDefenseInterceptions);
    a.Field("seasonDefenseSacks", seasonDefenseSacks);
    a.Field("seasonDefenseTkl", seasonDefenseTkl);
    a.Field("seasonRushingAttempts", seasonRushingAttempts);
    a.Field("seasonRushingYards", seasonRushingYards);
    a.Field("seasonFgAttempts", seasonFgAttempts);
    a.Field("seasonFgMade", seasonFgMade);
    a.Field("seasonFgYards", seasonFgYards);
    a.Field("seasonPuntsMade", seasonPuntsMade);
    a.Field("seasonPuntsYards", seasonPuntsYards);
    a.Field("careerPassingAttempts", careerPassingAttempts);
    a.Field("careerPassingMade", careerPassingMade);
    a.Field("careerPassingTotalYards", careerPassingTotalYards);
    a.Field("careerPassingTouchdown", careerPassingTouchdown);
    a.Field("careerReceivedTouchdown", careerReceivedTouchdown);
    a.Field("careerRushedTouchdown", careerRushedTouchdown);
    a.Field("careerPassingInterceptions", careerPassingInterceptions);
    a.Field("careerPassingSacks", careerPassingSacks);
    a.Field("careerRushingAttempts", careerRushingAttempts);
    a.Field("careerRushingYards", careerRushingYards);
    a.Field("careerReceivingTargets", careerReceivingTargets);
    a.Field("careerReceivingReceptions", careerReceivingReceptions);
    a.Field("careerReceivingYards", careerReceivingYards);
    a.Field("careerDefenseInterceptions", careerDefenseInterceptions);
    a.Field("careerDefenseInterceptionsYards", careerDefenseInterceptionsYards);
    a.Field("careerDefenseFumbles", careerDefenseFumbles);
    a.Field("careerDefenseSacks", careerDefenseSacks);
    a.Field("careerDefenseTkl", careerDefenseTkl);
    a.Field("careerDefenseTklAst", careerDefenseTklAst);
    a.Field("careerFgAttempts", careerFgAttempts);
    a.Field("careerFgMade", careerFgMade);
    a.Field("careerFgYards", careerFgYards);
    a.Field("careerPuntsMade", careerPuntsMade);
    a.Field("careerPuntsYards", careerPuntsYards);
    a.Field("offensiveLinePassingRating", offensiveLinePassingRating);
    a.Field("offensiveLineRunningRating", offensiveLineRunningRating);
    a.Field("defensiveLinePassingRating", defensiveLinePassingRating);
    a.Field("defensiveLineRunningRating", defensiveLineRunningRating);
    a.Field("lastGameScore", lastGameScore);
    a.Field("SeasonGamescore", SeasonGamescore);
    a.Field("teamId", teamId);
    a.Field("PotentialBonus", PotentialBonus);
    a.Field("IsDravCoverAthlete", IsDravCoverAthlete);
}

std::string FootballPlayer::ToString() const {
    return SportsPlayer::ToString() + "- position " + std::to_string(playerPosition);
}

// ---- Rating ----

int FootballPlayer::GetPlayerRating() const {
    using H = FootballRatingHelper;
    // Where a helper supplies the rating, 80 counts as full marks: a helper value of 60 becomes 60
    // * 100 / 80 = 75. Line ratings are halved before they are added, so each odd one loses its
    // half: 71 and 71 give 35 + 35 = 70.
    int raw = 0;
    switch (playerPosition) {
    case POSITION_QUATERBACK: raw = H::GetPassingRating(*this) * 100 / 80; break;
    case POSITION_HALFBACK:
    case POSITION_FULLBACK:
    case POSITION_TIGHT_END: raw = (H::getReceivingRating(*this) + H::getRunningRating(*this)) / 2 * 100 / 80; break;
    case POSITION_CENTER:
    case POSITION_GUARD:
    case POSITION_TACKLE: raw = offensiveLineRunningRating / 2 + offensiveLinePassingRating / 2; break;
    case POSITION_WIDE_RECEIVER: raw = H::getReceivingRating(*this) * 100 / 80; break;
    case POSITION_DEFENSIVE_END:
    case POSITION_DEFENSIVE_TACLE:
        // Weighted 1.5, 1.5 and 1, hence the division by 4, done on whole numbers after
        // truncation. Passing 80, running 70 and a sacks rating of 40 give 120 + 105 + 50 = 275,
        // then 68.
        raw = Whole(1.5 * defensiveLinePassingRating + 1.5 * defensiveLineRunningRating +
                    H::getSacksRating(*this) * 100 / 80) /
              4;
        break;
    case POSITION_LINEBACKER:
    case POSITION_CORNER_BACK:
    case POSITION_SAFETY: raw = defensiveLineRunningRating / 2 + defensiveLinePassingRating / 2; break;
    case POSITION_KICKER: raw = H::getFieldGoalRating(*this) * 100 / 80; break;
    case POSITION_KICKOFF_RETURNER: raw = H::getPuntRating(*this) * 100 / 80; break;
    default: raw = 0; break;
    }
    // Only legendary players rate 95 and above.
    if (IsLegendary() && raw < 95) raw = 93;
    // Keeps the top band for legends: another player's 97 becomes 94, while a legend's 80 was
    // lifted to 93 by the line above.
    if (!IsLegendary() && raw >= 95) raw = 94;
    // The floor also covers a position without a case: its raw 0 comes out as 50 for a player who
    // is not a legend.
    return std::clamp(raw, 50, 99);
}

// An injury costs a fifth after the clamp, so the result may fall below 50: a rating of 60 gives
// 48, and 84 gives 67.
int FootballPlayer::GetPlayerRatingAdjusted() const {
    const int rating = GetPlayerRating();
    return IsInjured() ? Whole(rating * 0.8) : rating;
}

std::string FootballPlayer::GetFormattedRating() const {
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) return "?";
    return std::to_string(GetPlayerRating());
}

// Each half is truncated on its own before adding. Line ratings 71 and 68, potential bonus 5 and
// training 2 give 35 + 34 + 2 + 2 = 73, or 36 when injured. There is no clamp, so bonuses can
// carry it past 99 and a negative potential bonus lowers it.
int FootballPlayer::GetOffensiveTotalRating() const {
    const int total = offensiveLineRunningRating / 2 + offensiveLinePassingRating / 2 + PotentialBonus / 2 + TrainingBonus;
    return IsInjured() ? total / 2 : total;
}

int FootballPlayer::GetDefensiveTotalRating() const {
    const int total = defensiveLineRunningRating / 2 + defensiveLinePassingRating / 2 + PotentialBonus / 2 + TrainingBonus;
    return IsInjured() ? total / 2 : total;
}

// ---- Price, career and titles ----

float FootballPlayer::GetBasePrice() const {
    if (PlayerLevel != PLAYER_LEVEL_ROOKIE) return 1.5f;
    // Whole-number halving, capped at 5: potential 7 gives 3, potential 12 gives 5.
    return static_cast<float>(std::min(5, Potential / 2));
}

// The base price follows a parabola in the rating, lowest near 57, then steps adjust it in a fixed
// order. A plain rating of 85 gives (1.5 + 106.93 - 142.27 + 46) * 0.5, about 6.08, so 6; a
// quarterback with that rating costs 9.12, so 9, and a kicker 1.52, so 2.
int FootballPlayer::GetPlayerPrice() {
    const double r = GetPlayerRating();
    const float base = GetBasePrice();
    float v = static_cast<float>((base + 0.0148 * r * r - 1.6738 * r + 46) * 0.5);
    const bool rookie = PlayerLevel == PLAYER_LEVEL_ROOKIE;
    // Applied before the bonuses, so a weak veteran's legend, all-star or MVP additions start from
    // at least 1; a rookie's start from the raw curve.
    if (!rookie) v = std::max(v, 1.0f);
    if (IsLegendary()) v += 3;
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) v += 1;
    if (IsMvp()) v += 1;
    if (playerPosition == POSITION_QUATERBACK) v *= 1.5f;
    // The cap comes after the quarterback's markup but before the cuts below, so a capped guard
    // costs at most 4 and a capped kicker 3.
    if (rookie || (CurrentContract && CurrentContract->isMinorTeam)) v = std::min(v, 12.0f);
    if (playerPosition == POSITION_GUARD || playerPosition == POSITION_TACKLE) v /= 3;
    else if (playerPosition == POSITION_KICKOFF_RETURNER) v /= 5;
    else if (playerPosition == POSITION_KICKER) v *= 0.25f;
    // No player is cheaper than 1, whatever the cuts above left.
    return Platform::RoundHalfToEvenToInt(std::max(0.0f, std::max(1.0f, v)));
}

bool FootballPlayer::IsPlayingAtPosition(const std::string& position) const {
    // The need's digits read in place, without writing the code out: the free-agent search asks
    // this of every free agent for every need. A code as std::to_string writes it: no sign, no
    // leading zero.
    if (playerPosition < 0) {
        // Sixteen characters hold the longest value, -2147483648, which takes eleven.
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, playerPosition);
        return std::string_view(digits, static_cast<size_t>(written.ptr - digits)) == position;
    }
    // Ten digits are enough for the largest int32. The lone \"0\" is accepted, but \"07\" does not
    // match position 7.
    if (position.empty() || position.size() > 10 || (position.size() > 1 && position[0] == '0')) return false;
    // Ten digits can reach 9999999999, beyond int32, so the sum needs the wider type to avoid
    // overflow.
    int64_t code = 0;
    for (const char c : position) {
        if (c < '0' || c > '9') return false;
        code = code * 10 + (c - '0');
    }
    return code == playerPosition;
}

bool FootballPlayer::IsReadyForRetirement() {
    return (Age >= 32 && PlayedGames() >= 32) || PlayerLevel == PLAYER_LEVEL_ROOKIE;
}

bool FootballPlayer::IsMvp() {
    return std::find(ListTitles.begin(), ListTitles.end(), TITLE_PLAYER_MVP) != ListTitles.end();
}

// Reads SeasonGames, so it must run before UpdatePlayerAfterSeason clears it. One call moves a
// player one step at most: a rookie rated 90 becomes normal now and can turn elite only on a later
// call.
void FootballPlayer::EvolvePlayerIfNeeded() {
    if (SeasonGames < 9) return;
    if (PlayerLevel == PLAYER_LEVEL_NORMAL && GetPlayerRating() >= 86) PlayerLevel = PLAYER_LEVEL_ELITE;
    else if (PlayerLevel == PLAYER_LEVEL_ROOKIE) PlayerLevel = PLAYER_LEVEL_NORMAL;
}

void FootballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int) {
    if (wasPlaying) {
        ++SeasonGames;
        AddOrRemoveMorale(hasTeamWon ? 10 : -7);
        // Playing always takes a day off the injury, whereas a player left out recovers a day only
        // on a roll of 50 or more.
        if (InjuryDays > 0) --InjuryDays;
        return;
    }
    // The roll is made only for an injured player, so a healthy one does not use up a random
    // number.
    if (InjuryDays > 0 && RandomExtension::RollD100() >= 50) --InjuryDays;
}

void FootballPlayer::UpdatePlayerAfterSeason(bool isPreseason) {
    // Runs before SeasonGames is cleared, so the base step still sees the season's games.
    SportsPlayer::UpdatePlayerAfterSeason(isPreseason);
    // Any score not yet folded in by ResetLastGamescore is dropped here along with the season's
    // total.
    lastGameScore = 0;
    SeasonGamescore = 0;
    SeasonGames = 0;
    // The season's counts join the career as its games join InitialGames: the game reads counts per
    // played game, so a season dropped here would thin every rate season after season.
    const std::pair<int32_t*, int32_t*> seasonIntoCareer[] = {
        {&seasonPassingAttempts, &careerPassingAttempts},
        {&seasonPassingMade, &careerPassingMade},
        {&seasonPassingTotalYards, &careerPassingTotalYards},
        {&seasonPassingTouchdown, &careerPassingTouchdown},
        {&seasonReceivedTouchdown, &careerReceivedTouchdown},
        {&seasonRushedTouchdown, &careerRushedTouchdown},
        {&seasonPassingSacks, &careerPassingSacks},
        {&seasonReceivingTargets, &careerReceivingTargets},
        {&seasonReceivingReceptions, &careerReceivingReceptions},
        {&seasonReceivingYards, &careerReceivingYards},
        {&seasonDefenseSacks, &careerDefenseSacks},
        {&seasonDefenseTkl, &careerDefenseTkl},
        {&seasonRushingAttempts, &careerRushingAttempts},
        {&seasonRushingYards, &careerRushingYards},
        {&seasonFgAttempts, &careerFgAttempts},
        {&seasonFgMade, &careerFgMade},
        {&seasonFgYards, &careerFgYards},
        {&seasonPuntsMade, &careerPuntsMade},
        {&seasonPuntsYards, &careerPuntsYards},
    };
    const auto join = [](int32_t& career, int32_t& season) {
        // Added in 64 bits and held at the int32 limits, so a huge career stops growing instead of
        // turning negative. The season count is cleared with it, so joining twice adds nothing the
        // second time.
        career = Platform::SaturateToInt32(int64_t{career} + season);
        season = 0;
    };
    // An interception moves both season counters, the thrower's and the catcher's alike; the
    // career keeps the side the player is on, since the game reads a thrower's passing count and a
    // defender's own (his passing count is 0 until then).
    const bool throws = careerPassingAttempts > 0 || seasonPassingAttempts > 0;
    join(throws ? careerPassingInterceptions : careerDefenseInterceptions, seasonPassingInterceptions);
    // Cleared without being added: onPassInterception raised both counters for the same event, so
    // joining this one too would count it twice. A defender with 3 interceptions holds 3 in each
    // and gains 3 in his career.
    seasonDefenseInterceptions = 0;
    for (const auto& [season, career] : seasonIntoCareer) join(*career, *season);
    if (!isPreseason) {
        // Growth turns one point of potential into one of bonus, so 3 and 0 become 2 and 1. With
        // no potential left, a player of 30 or younger stays as he is, and decline starts above
        // 30. A preseason update skips all of this.
        if (Potential > 0) {
            --Potential;
            ++PotentialBonus;
        } else if (Age > 30) {
            Potential = 0;
            --PotentialBonus;
            // Above 33 the line ratings fall for everyone. From 31 to 33 legends are spared
            // without a roll and others lose 5 on a roll below 50.
            if (Age > 33 || (!IsLegendary() && RandomExtension::RollD100() < 50)) {
                for (int32_t* rating : {&offensiveLinePassingRating, &offensiveLineRunningRating,
                                        &defensiveLinePassingRating, &defensiveLineRunningRating})
                    *rating = std::max(0, *rating - 5);
            }
            // Comes on top of the point taken above, so a player over 34 with no potential left
            // loses 3 a season.
            if (Age > 34) PotentialBonus -= 2;
        }
    }
    // Outside the preseason test, so an all-star title raises the level at either kind of update.
    if (std::find(ListTitles.begin(), ListTitles.end(), TITLE_PLAYER_ALL_STAR) != ListTitles.end() &&
        PlayerLevel != PLAYER_LEVEL_ALL_STAR)
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
}

void FootballPlayer::AddTitle(int title) {
    SportsPlayer::AddTitle(title);
    // Being a candidate counts like winning: both raise the level and add popularity, each time
    // such a title is added.
    if (title == TITLE_PLAYER_MVP_CANDIDATE || title == TITLE_PLAYER_MVP) {
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
        AddPopularity(2);
    }
}

void FootballPlayer::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    // AddTitle leaves the level alone for this title; UpdatePlayerAfterSeason raises it once the
    // title is in ListTitles.
    AddTitle(TITLE_PLAYER_ALL_STAR);
}

void FootballPlayer::UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) {
    SportsPlayer::UpdateFromFranchisePlayer(stat1, stat2, stat3, stat4, stat5);
    // Maps 1 to 100 in a straight line onto lo to hi: for passing yards, 1 gives 10 a completion
    // and 100 gives 16.
    const auto remap = [](int x, double lo, double hi) { return lo + (x - 1) * (hi - lo) / 99.0; };
    careerPassingMade = Whole(remap(stat1, 0.58, 0.68) * careerPassingAttempts);
    // Uses the completions just set above, so the order matters. At stat2 = 100, 300 completions
    // give 4800 yards. Attempts are left as they were, and a player without any ends up with 0
    // here.
    careerPassingTotalYards = Whole(remap(stat2, 10, 16) * careerPassingMade);
    careerRushingYards = Whole(remap(stat3, 1, 8) * careerRushingAttempts);
}

bool FootballPlayer::CanBeTrained() const { return !IsLegendary() && TrainingBonus < 5; }

int FootballPlayer::getNextTrainingLevelPrice() const {
    // Widened before the absolute value, since the lowest int32 has no positive counterpart in 32
    // bits.
    const int64_t tb = std::llabs(int64_t{TrainingBonus});
    int64_t price = (int64_t{PlayerLevel} + tb + 1) * (PlayerLevel == PLAYER_LEVEL_ROOKIE ? 55 : 85);
    // All-stars pay extra for each point already trained: at a bonus of 2 this adds 101.
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += tb * 50 + 1;
    return Platform::SaturateToInt32(price);
}

// ---- Game events ----

void FootballPlayer::onPassSuccessful(int yards) {
    // Counts the completion only; the attempt is not added here. A 14-yard pass scores 4, as the
    // division drops the remainder.
    ++seasonPassingMade;
    seasonPassingTotalYards += yards;
    lastGameScore += yards / 3;
}

void FootballPlayer::onPassForTouchdown() {
    ++seasonPassingTouchdown;
    lastGameScore += 25;
}

void FootballPlayer::onPassReceivedForTouchdown() {
    ++seasonReceivedTouchdown;
    lastGameScore += 25;
}

// Serves both sides of the play, with the position choosing a penalty or a reward. Both counters
// rise for either player, and UpdatePlayerAfterSeason relies on that when it picks one of them.
void FootballPlayer::onPassInterception() {
    ++seasonDefenseInterceptions;
    ++seasonPassingInterceptions;
    lastGameScore += playerPosition == POSITION_QUATERBACK ? -50 : 20;
}

void FootballPlayer::onSack() {
    ++seasonPassingSacks;
    lastGameScore += playerPosition == POSITION_QUATERBACK ? -25 : 10;
}

void FootballPlayer::onReception(bool success, int yards) {
    ++seasonReceivingTargets;
    if (success) {
        ++seasonReceivingReceptions;
        seasonReceivingYards += yards;
        lastGameScore += yards / 2;
    } else {
        // A miss costs what the catch would have earned: 15 yards score 7 either way, but only a
        // catch adds the yards.
        lastGameScore -= yards / 2;
    }
}

void FootballPlayer::onRushTouchdown() {
    ++seasonRushedTouchdown;
    lastGameScore += 25;
}

// Call it before the season update, which clears both scores. A second call in a row adds 0.
void FootballPlayer::ResetLastGamescore() {
    SeasonGamescore += lastGameScore;
    lastGameScore = 0;
}

// ---- Statistics ----

double FootballPlayer::GetSeasonPassingPercentage() const { return Ratio(seasonPassingMade, seasonPassingAttempts); }

// A fraction, not a percentage, with no upper limit: 300 of 500 with potential bonus 10 and
// training 3 gives 0.6 + 0.04 + 0.03 = 0.67. Without a completed pass the bonuses do not count
// either.
double FootballPlayer::GetPassingPercentage() const {
    if (careerPassingMade <= 0) return 0;
    return Ratio(careerPassingMade, careerPassingAttempts) + PotentialBonus / 250.0 + TrainingBonus / 100.0;
}

int FootballPlayer::getPassingInterceptions() const {
    // A player whose passing count is 0 shows the interceptions he made on defence instead.
    return careerPassingInterceptions != 0 ? careerPassingInterceptions : careerDefenseInterceptions;
}

double FootballPlayer::getPassingYardsAverage() const {
    // Returns 1 rather than 0 for a player without completions, unlike the other averages.
    if (careerPassingMade == 0) return 1;
    return Ratio(careerPassingTotalYards, careerPassingMade);
}

double FootballPlayer::getSeasonPassingYardsAverage() const { return Ratio(seasonPassingTotalYards, seasonPassingMade); }

double FootballPlayer::getReceivingPercentage() const {
    if (careerReceivingTargets <= 0) return 0;
    return Ratio(careerReceivingReceptions, careerReceivingTargets) + PotentialBonus / 200.0 + TrainingBonus / 100.0;
}

double FootballPlayer::getReceivingAverageYards() const { return Ratio(careerReceivingYards, careerReceivingReceptions); }

double FootballPlayer::getSeasonReceivingPercentage() const {
    return Ratio(seasonReceivingReceptions, seasonReceivingTargets);
}

double FootballPlayer::getSeasonReceivingYardsAverage() const {
    return Ratio(seasonReceivingYards, seasonReceivingReceptions);
}

double FootballPlayer::getRushingYardsAverage() const { return Ratio(careerRushingYards, careerRushingAttempts); }

double FootballPlayer::getSeasonRushingAverageYards() const { return Ratio(seasonRushingYards, seasonRushingAttempts); }

double FootballPlayer::getFieldGoalSuccessPercentage() const {
    // Has no early exit, so a player who never kicked still gets his bonuses: 20 and 3 give 0.13.
    return Ratio(careerFgMade, careerFgAttempts) + PotentialBonus / 200.0 + TrainingBonus / 100.0;
}

double FootballPlayer::getSeasonFieldGoalSuccessPercentage() const { return Ratio(seasonFgMade, seasonFgAttempts); }

double FootballPlayer::getSeasonFieldGoalYardsAverage() const { return Ratio(seasonFgYards, seasonFgMade); }

double FootballPlayer::getFieldGoalYardsAverage() const { return Ratio(careerFgYards, careerFgMade); }

int FootballPlayer::GetDefenseSacks() const {
    return Platform::SaturateToInt32(int64_t{careerDefenseSacks} + seasonDefenseSacks);
}

double FootballPlayer::getPuntYardsAverage() const {
    if (careerPuntsYards == 0) return 0;
    // Here potential is worth half a yard a point: an average of 40 with bonus 6 and training 2
    // gives 40 + 3 + 0.02 = 43.02.
    return Ratio(careerPuntsYards, careerPuntsMade) + PotentialBonus * 0.5 + TrainingBonus / 100.0;
}

double FootballPlayer::GetSeasonPuntYardsAverage() const { return Ratio(seasonPuntsYards, seasonPuntsMade); }

// ---- Generation ----

int FootballPlayer::GetLineRating() { return RandomExtension::RollGaussianD100(); }

int FootballPlayer::GenerateCarac(const FootballPlayer& player, double baseValue, double coeff, bool forEachGame) {
    // Per-game counts need InitialGames set beforehand. With coefficient and amplitude at 1, a
    // base of 0.5 over 40 games gives 20; without the games it would truncate to 0.
    const double games = forEachGame ? player.InitialGames : 1.0;
    return Whole(games * baseValue * coeff * Amplitude());
}

std::shared_ptr<FootballPlayer> FootballPlayer::generatePlayer(const std::string& name, int position, int level,
                                                               double initialCoeff) {
    auto p = std::make_shared<FootballPlayer>();
    p->Name = name;
    p->PlayerLevel = level;
    p->playerPosition = position;
    // A coefficient below 0.1 means none was chosen, and the level's own is used. PlayerLevel must
    // be set by then, since GetCoeffByLevel gets nothing but the player.
    const double coeff = initialCoeff < 0.1 ? p->GetCoeffByLevel() : initialCoeff;
    // Set before the position's counts because the defence draws multiply by it. Level 1 with
    // coefficient and amplitude at 1 gives 24 games.
    p->InitialGames = static_cast<double>(Whole((level + 1) * 12 * coeff * Amplitude()));

    switch (position) {
    case POSITION_QUATERBACK:
        GeneratePassing(*p, coeff);
        GenerateRushing(*p, coeff);
        break;
    case POSITION_HALFBACK:
    case POSITION_FULLBACK:
    case POSITION_WIDE_RECEIVER:
    case POSITION_TIGHT_END:
        GenerateReceiving(*p, coeff);
        GenerateRushing(*p, coeff);
        break;
    case POSITION_CENTER:
    case POSITION_GUARD:
    case POSITION_TACKLE:
    case 8:
    case 9: GenerateRushing(*p, coeff); break;
    case POSITION_KICKER: GenerateKicking(*p, coeff); break;
    case POSITION_KICKOFF_RETURNER: GenerateReturns(*p, coeff); break;
    default:
        // Relies on the codes from defensive end to safety being consecutive; a code outside every
        // group gets no career counts.
        if (position >= POSITION_DEFENSIVE_END && position <= POSITION_SAFETY) GenerateDefense(*p, coeff);
        break;
    }
    // Depends on the code's value, not on the groups above, so any position numbered up to 9 gets
    // these two ratings, linemen or not.
    if (position <= 9) GenerateOffensiveLineRating(*p);
    // A potential already set is kept; only a rookie still at 0 draws one.
    if (level == PLAYER_LEVEL_ROOKIE && p->Potential == 0) p->GeneratePotential();
    return p;
}

void FootballPlayer::GeneratePassing(FootballPlayer& p, double coeff) {
    p.careerPassingAttempts = GenerateCarac(p, C::AVERAGE_PASSING_ATTEMPTS, coeff, false);
    // Derived from the attempts just drawn, so the completion rate stays within a tenth of the
    // average one. The conversion to double keeps the ratio from being cut to a whole number.
    // Yards and touchdowns are drawn on their own.
    p.careerPassingMade = Whole(p.careerPassingAttempts * (double{C::AVERAGE_PASSING_MADE} / C::AVERAGE_PASSING_ATTEMPTS) *
                                RandomExtension::NextDouble(0.9, 1.1));
    p.careerPassingInterceptions = GenerateCarac(p, C::AVERAGE_PASSING_INT, coeff, false);
    p.careerPassingTotalYards = GenerateCarac(p, C::AVERAGE_PASSING_YARDS, coeff, false);
    p.careerPassingSacks = GenerateCarac(p, C::AVERAGE_PASSING_SACKS, coeff, false);
    p.careerPassingTouchdown = GenerateCarac(p, C::AVERAGE_PASSING_TD, coeff, false);
}

void FootballPlayer::GenerateRushing(FootballPlayer& p, double coeff) {
    p.careerRushingAttempts = GenerateCarac(p, C::AVERAGE_RUSHING_MADE, coeff, false);
    p.careerRushingYards = GenerateCarac(p, C::AVERAGE_RUSHING_YARDS, coeff, false);
}

void FootballPlayer::GenerateReceiving(FootballPlayer& p, double coeff) {
    p.careerReceivingTargets = GenerateCarac(p, C::AVERAGE_RECEIVING_TARGETS, coeff, false);
    // Follows the targets drawn above and must come after them: with 0 targets there are no
    // receptions.
    p.careerReceivingReceptions =
        Whole(Amplitude() * (double{C::AVERAGE_RECEIVING_RECEPTIONS} / C::AVERAGE_RECEIVING_TARGETS) *
              p.careerReceivingTargets);
    p.careerReceivingYards = GenerateCarac(p, C::AVERAGE_RECEIVING_YARDS, coeff, false);
}

void FootballPlayer::GenerateDefense(FootballPlayer& p, double coeff) {
    // Interceptions, fumbles and sacks are averages per game and scale with InitialGames; the
    // yards and tackles are drawn as whole career figures.
    p.careerDefenseInterceptions = GenerateCarac(p, C::AVERAGE_DEFENSE_INTERCEPTIONS, coeff, true);
    p.careerDefenseInterceptionsYards = GenerateCarac(p, C::AVERAGE_DEFENSE_YARDS, coeff, false);
    p.careerDefenseFumbles = GenerateCarac(p, C::AVERAGE_DEFENSE_FUMBLES, coeff, true);
    p.careerDefenseSacks = GenerateCarac(p, C::AVERAGE_DEFENSE_SACKS, coeff, true);
    p.careerDefenseTkl = GenerateCarac(p, C::AVERAGE_DEFENSE_TKL, coeff, false);
    p.careerDefenseTklAst = GenerateCarac(p, C::AVERAGE_DEFENSE_TKL_AST, coeff, false);
    p.defensiveLinePassingRating = LineRatingWithBonus();
    p.defensiveLineRunningRating = LineRatingWithBonus();
}

void FootballPlayer::GenerateKicking(FootballPlayer& p, double coeff) {
    p.careerFgAttempts = GenerateCarac(p, C::AVERAGE_FG_ATTEMPTS, coeff, false);
    // Scales the attempts drawn just before, so the two counts stay related, while the yards are
    // drawn apart from both.
    p.careerFgMade =
        Whole(Amplitude() * (double{C::AVERAGE_FG_MADE} / C::AVERAGE_FG_ATTEMPTS) * p.careerFgAttempts);
    p.careerFgYards = GenerateCarac(p, C::AVERAGE_FG_YARDS, coeff, false);
}

void FootballPlayer::GenerateReturns(FootballPlayer& p, double coeff) {
    p.careerPuntsMade = GenerateCarac(p, C::AVERAGE_PUNTS_MADE, coeff, false);
    p.careerPuntsYards = GenerateCarac(p, C::AVERAGE_PUNTS_YARDS, coeff, false);
}

void FootballPlayer::GenerateOffensiveLineRating(FootballPlayer& p) {
    // Passing is drawn before running, each with its own gaussian and die, so the two ratings are
    // independent.
    p.offensiveLinePassingRating = LineRatingWithBonus();
    p.offensiveLineRunningRating = LineRatingWithBonus();
}

} // namespace VexoEngine20
