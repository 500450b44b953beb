/*
 * Turns a batter's counters into rates, ratings, a price and the inputs of the at-bat model, and
 * creates and ages batters. Counters come in pairs: games raise the season values, and
 * UpdatePlayerAfterSeason moves them into the initial values and clears them. A third set, the
 * Base values, is filled by UpdateFromFranchisePlayer and replaces the real record in the
 * ForRating and ToHit readers. Career wOBA drives the rating, and the rating drives the price.
 */
#include "engine/sports/baseball/roster/BaseballBatter.h"

#include <algorithm>
#include <string>

#include "engine/core/Logger.h"
#include "engine/core/NumberExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballRatingHelper.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

// Ratios of the statistics are 0 where the divisor is 0, so no rating or price sees a division by zero.
using Platform::Ratio;

namespace {

// The steal rate of a short perfect record: at most this many attempts, all successful, read as 0.7.
constexpr double SHORT_STEAL_RECORD_ATTEMPTS = 4;
// The float is widened to double, so the value is about 0.699999988 and differs slightly from the
// double 0.7.
constexpr double SHORT_STEAL_RECORD_RATE = static_cast<double>(0.7f);

// The price curve of the rating, 0.0148 r^2 - 1.6738 r + 46, falls until its lowest point near
// 56.5 and rises again below it; a batter rated under that point is priced at the lowest value,
// so that a weaker batter (or one without a plate appearance, rated 0) never costs more.
constexpr float PRICE_CURVE_A = 0.0148f;
constexpr float PRICE_CURVE_B = 1.6738f;
constexpr float PRICE_CURVE_C = 46.0f;
constexpr float PRICE_CURVE_LOWEST_RATING = PRICE_CURVE_B / (2 * PRICE_CURVE_A);

// A rating of 84 gives 104.43 - 140.60 + 46, about 9.83. Ratings of 56 and below all give the
// curve's minimum, about -1.32, which is why GetPlayerPrice sets a floor afterwards.
float RatingPriceCurve(int rating) {
    const float r = std::max(static_cast<float>(rating), PRICE_CURVE_LOWEST_RATING);
    return PRICE_CURVE_A * r * r - PRICE_CURVE_B * r + PRICE_CURVE_C;
}

// 3 of 3 reads as 0.7, 5 of 5 as 1, and 1 of 3 as a plain third. Without this rule a single
// successful steal would make a perfect base stealer.
double StealRate(double successes, double attempts) {
    if (attempts == 0) return 0;
    if (attempts <= SHORT_STEAL_RECORD_ATTEMPTS && successes == attempts) return SHORT_STEAL_RECORD_RATE;
    return successes / attempts;
}

// Each event has its own weight, and a failed steal costs 0.5. Example: 100 singles, 50 walks, 25
// doubles, 5 triples, 20 home runs and 10 steals in 14 attempts over 600 plate appearances give
// 204.3 / 600 = 0.3405.
double Woba(double singles, double walks, double doubles, double triples, double homeruns, double steals,
            double attempts, double plateAppearances) {
    if (plateAppearances == 0) return 0;
    return (0.9 * singles + 0.72 * walks + 1.24 * doubles + 1.56 * triples + 1.95 * homeruns + 0.25 * steals -
            0.5 * (attempts - steals)) /
           plateAppearances;
}

// Failed steals come off the times on base through steals - attempts. With 245 total bases, 150
// hits, 50 walks, 10 steals in 14 attempts and 600 plate appearances: (258 * 196 + 5.2) / 600,
// about 84.3 runs.
double RunsCreated(double totalBases, double hits, double walks, double steals, double attempts,
                   double plateAppearances) {
    if (plateAppearances == 0) return 0;
    return ((totalBases + 0.26 * walks) * (hits + walks + steals - attempts) + 0.52 * steals) / plateAppearances;
}

bool Contains(const std::vector<int32_t>& titles, int32_t title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

double Amplitude() {
    return RandomExtension::NextDouble(BaseballPlayer::GENERATE_MIN_AMPLITUDE, BaseballPlayer::GENERATE_MAX_AMPLITUDE);
}

int Trunc(double value) { return Platform::TruncateToInt(value); }

} // namespace

BaseballBatter::BaseballBatter() : BaseballPlayer() {}

void BaseballBatter::Visit(Platform::Archive& a) {
    // The base class goes first with its own fields. A counter added to this class needs a line
    // here as well, or the archive is not given it.
    BaseballPlayer::Visit(a);
    a.Field("initialAtBat", initialAtBat);
    a.Field("seasonAtBat", seasonAtBat);
    a.Field("initialDoubleHits", initialDoubleHits);
    a.Field("seasonDoubleHits", seasonDoubleHits);
    a.Field("initialTripleHits", initialTripleHits);
    a.Field("seasonTripleHits", seasonTripleHits);
    a.Field("initialRbi", initialRbi);
    a.Field("seasonRbi", seasonRbi);
    a.Field("initialStealsAttempts", initialStealsAttempts);
    a.Field("seasonStealsAttempts", seasonStealsAttempts);
    a.Field("initialSteals", initialSteals);
    a.Field("seasonSteals", seasonSteals);
    a.Field("SeasonStealsAgainstAttempts", SeasonStealsAgainstAttempts);
    a.Field("SeasonStealsAgainstMade", SeasonStealsAgainstMade);
    a.Field("MaxRbi", MaxRbi);
    a.Field("MaxSteals", MaxSteals);
    a.Field("lastGameScore", lastGameScore);
    a.Field("preferedPosition", preferedPosition);
    a.Field("currentPosition", currentPosition);
    a.Field("IsSwitchHitter", IsSwitchHitter);
    a.Field("FocusStrategy", FocusStrategy);
    a.Field("BaseCareerOps", BaseCareerOps);
    a.Field("BaseBattingAverage", BaseBattingAverage);
    a.Field("BaseHits", BaseHits);
    a.Field("BaseDoubles", BaseDoubles);
    a.Field("BaseTriples", BaseTriples);
    a.Field("BaseHomeruns", BaseHomeruns);
    a.Field("BaseSteals", BaseSteals);
    a.Field("HasChangedPosition", HasChangedPosition);
}

// --- Counters -------------------------------------------------------------------------------

void BaseballBatter::IncreaseHits() {
    BaseballPlayer::IncreaseHits();
    AddOrRemoveMorale(1);
}

void BaseballBatter::IncreaseDoubleHits() {
    // Counts the double alone, not the hit. SeasonSingles subtracts doubles, triples and home runs
    // from seasonHits, so the caller must also report the hit through IncreaseHits; the two calls
    // together ask for 1 + 3 morale.
    ++seasonDoubleHits;
    AddOrRemoveMorale(3);
}

void BaseballBatter::IncreaseTripleHits() {
    ++seasonTripleHits;
    AddOrRemoveMorale(5);
}

void BaseballBatter::IncreaseHomeruns() {
    BaseballPlayer::IncreaseHomeruns();
    AddOrRemoveMorale(10);
}

void BaseballBatter::IncreaseRuns() {
    BaseballPlayer::IncreaseRuns();
    AddOrRemoveMorale(2);
}

void BaseballBatter::IncreaseRbi() {
    ++seasonRbi;
    AddOrRemoveMorale(1);
}

void BaseballBatter::IncreaseStrikeouts() {
    ++seasonStrikeouts;
    AddOrRemoveMorale(-2);
}

void BaseballBatter::IncreaseStealAttempts(bool success) {
    // The attempt is counted whether or not it succeeds, which keeps steals from exceeding
    // attempts when both are raised here.
    ++seasonStealsAttempts;
    if (success) ++seasonSteals;
}

void BaseballBatter::IncreaseStealsAgainst(bool success) {
    ++SeasonStealsAgainstAttempts;
    if (success) ++SeasonStealsAgainstMade;
}

void BaseballBatter::SetLastGameScore(int value) {
    // Keeps the highest score since the last reset: 50 followed by 40 stays 50. Zero is the reset,
    // so it is accepted although it is lower.
    if (value == 0 || value > lastGameScore) lastGameScore = value;
}

// --- Readers --------------------------------------------------------------------------------

double BaseballBatter::Singles() const { return Hits() - DoubleHits() - TripleHits() - Homeruns(); }

double BaseballBatter::SeasonSingles() const {
    return static_cast<double>(seasonHits) - seasonDoubleHits - seasonTripleHits - seasonHomeruns;
}

double BaseballBatter::SeasonAverage() const { return Ratio(seasonHits, seasonAtBat); }

double BaseballBatter::Average() const { return Ratio(Hits(), AtBat()); }

double BaseballBatter::AverageToHit() const {
    if (HasBaseBattingAverage()) {
        // CanLog is asked first so that the text is not built when logging is off.
        if (Logger::CanLog()) Logger::Log("Using BaseBattingAverage of " + Platform::Format("{0}", BaseBattingAverage));
        return BaseBattingAverage;
    }
    return Average();
}

double BaseballBatter::SeasonObp() const {
    // A season with walks but no at-bat reads 0 here, whereas Obp depends on plate appearances
    // alone.
    if (seasonAtBat == 0) return 0;
    return Ratio(static_cast<double>(seasonHits) + seasonWalks, SeasonPlateAppearances());
}

double BaseballBatter::Obp() const { return Ratio(Hits() + Walks(), CareerPlateAppearances()); }

double BaseballBatter::ObpForRating() const {
    // The base average replaces the hits but not the walks: it is turned back into hits over the
    // career at-bats, so that both can share one divisor.
    const double hits = HasBaseBattingAverage() ? BaseBattingAverage * AtBat() : Hits();
    return Ratio(hits + Walks(), CareerPlateAppearances());
}

double BaseballBatter::SeasonSluggingAverage() const {
    // Each hit already counts one base, so only the extra bases are added: 150 hits with 25
    // doubles, 5 triples and 20 home runs make 150 + 25 + 10 + 60 = 245 bases, the same sum that
    // counting by hit type gives.
    const double bases = static_cast<double>(seasonHits) + seasonDoubleHits + 2.0 * seasonTripleHits + 3.0 * seasonHomeruns;
    return Ratio(bases, seasonAtBat);
}

double BaseballBatter::SluggingAverage() const {
    return Ratio(Singles() + 2 * DoubleHits() + 3 * TripleHits() + 4 * Homeruns(), AtBat());
}

double BaseballBatter::SluggingAverageForRating() const {
    // The last line divides directly, without Ratio, so zero at-bats must leave here.
    if (AtBat() == 0) return 0;
    if (!HasBaseBattingAverage()) return SluggingAverage();
    const double singles = BaseHits - BaseDoubles - BaseTriples - BaseHomeruns;
    return (singles + 2 * BaseDoubles + 3 * BaseTriples + 4 * BaseHomeruns) / AtBat();
}

double BaseballBatter::CareerOpsForRating() const {
    return HasBaseBattingAverage() ? ObpForRating() + SluggingAverageForRating() : CareerOps();
}

double BaseballBatter::SeasonRunsCreated() const {
    const double totalBases = SeasonSingles() + 2.0 * seasonDoubleHits + 3.0 * seasonTripleHits + 4.0 * seasonHomeruns;
    return RunsCreated(totalBases, seasonHits, seasonWalks, seasonSteals, seasonStealsAttempts, SeasonPlateAppearances());
}

double BaseballBatter::CareerRunsCreated() const {
    const double totalBases = Singles() + 2 * DoubleHits() + 3 * TripleHits() + 4 * Homeruns();
    return RunsCreated(totalBases, Hits(), Walks(), Steals(), StealAttempts(), CareerPlateAppearances());
}

double BaseballBatter::StealPercentage() const { return StealRate(Steals(), StealAttempts()); }

double BaseballBatter::StealPercentageForRating() const {
    // Base steals are set against the real career attempts, and a base value of zero or less falls
    // back to the real steals.
    return StealRate(BaseSteals > 0 ? BaseSteals : Steals(), StealAttempts());
}

double BaseballBatter::SeasonStealPercentage() const { return Ratio(seasonSteals, seasonStealsAttempts); }

double BaseballBatter::SeasonStealsAgainstPercentage() const {
    return Ratio(SeasonStealsAgainstMade, SeasonStealsAgainstAttempts);
}

double BaseballBatter::SeasonWoba() const {
    return Woba(SeasonSingles(), seasonWalks, seasonDoubleHits, seasonTripleHits, seasonHomeruns, seasonSteals,
                seasonStealsAttempts, SeasonPlateAppearances());
}

double BaseballBatter::CareerWoba() const {
    return Woba(Singles(), Walks(), DoubleHits(), TripleHits(), Homeruns(), Steals(), StealAttempts(),
                CareerPlateAppearances());
}

int BaseballBatter::LineupValue() const {
    // The sum runs in 64 bits and is limited at the end. Morale 60, level 2, energy 80 and a
    // potential bonus of 1 give 60 + 70 + 80 + 7 = 217, so one level weighs as much as 35 points
    // of morale or energy.
    return Platform::SaturateToInt32(int64_t{Morale} + 35 * int64_t{PlayerLevel} + Energy + 7 * int64_t{PotentialBonus});
}

// --- Value ----------------------------------------------------------------------------------

double BaseballBatter::GetSeasonWobaPlus(double leagueAverageWoba) const {
    // 100 means equal to the league: 0.3405 against a league 0.320 is about 106. A league average
    // of 0 gives 0.
    return Ratio(100 * SeasonWoba(), leagueAverageWoba);
}

double BaseballBatter::GetSeasonVorp(double leagueAverageRunsPerOut) const {
    if (seasonAtBat == 0) return 0;
    // Outs are at-bats minus hits, and 80 percent of the league's rate is charged for each. With
    // 84.3 runs created, 400 outs and 0.18 runs per out: 84.3 - 57.6 = 26.7.
    return SeasonRunsCreated() - 0.8 * leagueAverageRunsPerOut * (static_cast<double>(seasonAtBat) - seasonHits);
}

double BaseballBatter::GetSeasonWar(double leagueAverageRa9) const { return GetSeasonVorp(leagueAverageRa9) / 10; }

// 0.278 is the zero point: a wOBA below it makes the value negative. At 0.3405 over 600 plate
// appearances the result is 0.0625 * 0.08 * 600 = 3.
double BaseballBatter::GetSeasonQuickWar() const { return (SeasonWoba() - 0.278) * 0.08 * SeasonPlateAppearances(); }

double BaseballBatter::GetCareerQuickWar() const {
    // The career total is spread over the games played and scaled to 82 of them, so 3 earned in
    // 164 games reads 1.5. Without games it is 0.
    return Ratio((CareerWoba() - 0.278) * 0.08 * CareerPlateAppearances(), PlayedGames()) * 82;
}

double BaseballBatter::GetCareerVorp() const { return CareerRunsCreated() - 0.8 * 0.1788888888888889 * (AtBat() - Hits()); }

double BaseballBatter::GetCareerVorpOnSeasonBase() const { return Ratio(GetCareerVorp(), PlayedGames() / 82) * 2; }

int BaseballBatter::GetSeasonPowerSpeed() const {
    // The result is the harmonic mean, cut to a whole number: 30 home runs and 20 steals give 1200
    // / 50 = 24, while 30 and 0 give 0. The early return avoids dividing by zero when both are 0,
    // and 64 bits keep the product from overflowing.
    const int64_t sum = int64_t{seasonHomeruns} + seasonSteals;
    if (sum == 0) return 0;
    return Platform::SaturateToInt32(2 * int64_t{seasonHomeruns} * seasonSteals / sum);
}

double BaseballBatter::GetSeasonHrRatio() const { return Ratio(seasonHomeruns, SeasonPlateAppearances()); }
double BaseballBatter::GetSeasonWalksRatio() const { return Ratio(seasonWalks, SeasonPlateAppearances()); }
double BaseballBatter::GetSeasonKRatio() const { return Ratio(seasonStrikeouts, SeasonPlateAppearances()); }

double BaseballBatter::GetBestBatterWorldScore() const {
    const size_t n = ListSeasonWars.size();
    // Two entries in ListSeasonWars are required, because the last two are read below. The weights
    // add up to 1: a current 4 with earlier values 3 and 2 gives 1.8 + 1.05 + 0.4 = 3.25.
    if (n < 2) return 0;
    return 0.45 * GetSeasonQuickWar() + 0.35 * ListSeasonWars[n - 1] + 0.2 * ListSeasonWars[n - 2];
}

// --- At-bat model inputs --------------------------------------------------------------------

double BaseballBatter::GetDoublesFactorToHit() const { return BaseDoubles > 0 ? BaseDoubles : DoubleHits(); }

double BaseballBatter::GetTriplesFactorToHit() const { return BaseTriples > 0 ? BaseTriples : TripleHits(); }

namespace {
// Blends the batter's own count with a league-average sample of prior hits. A batter with no hits
// and no such extra-base hits gets exactly the league share, and the more hits he has, the more
// his own record weighs. The limit at 0 keeps a negative hit total from shrinking the divisor.
double ShareOfHits(double count, double hits, double leagueShare) {
    constexpr double prior = BaseballBatter::EXTRA_BASE_PRIOR_HITS;
    return (count + prior * leagueShare) / (std::max(0.0, hits) + prior);
}
} // namespace

// A base value was set with the base hits of the same update, so it is read against those.
double BaseballBatter::GetDoublesShareOfHits() const {
    const double hits = BaseDoubles > 0 && BaseHits > 0 ? BaseHits : Hits();
    return ShareOfHits(GetDoublesFactorToHit(), hits, BaseballGameConsts::LEAGUE_DOUBLE);
}

double BaseballBatter::GetTriplesShareOfHits() const {
    const double hits = BaseTriples > 0 && BaseHits > 0 ? BaseHits : Hits();
    return ShareOfHits(GetTriplesFactorToHit(), hits, BaseballGameConsts::LEAGUE_TRIPLE);
}

double BaseballBatter::GetHomerunFactorToHit() const {
    return (BaseHomeruns > 0 ? BaseHomeruns : Homeruns()) + TrainingPowerLevel / 2;
}

double BaseballBatter::GetTrueStealPercentage() const {
    double rate;
    if (BaseSteals > 0) {
        Logger::Log("Using true base percentage");
        // The base steals are measured against the attempts before this season; without any,
        // they are read against the whole career instead of dividing by zero.
        rate = initialStealsAttempts != 0 ? BaseSteals / initialStealsAttempts : StealPercentageForRating();
    } else {
        rate = StealPercentage();
    }
    // Training and strategy are added to the rate: a rate of 0.6 with training level 5 and a focus
    // on stealing becomes 0.6 + 0.05 + 0.01 = 0.66.
    const double focus = Strategy == IndividualStategy::FocusOnStealing ? 0.01 : 0.0;
    return focus + TrainingSpeedOrCommandLevel / 100.0 + rate;
}

// --- Positions ------------------------------------------------------------------------------

bool BaseballBatter::IsPlayingAtPreferredPosition() const {
    return currentPosition == preferedPosition && IsPlayingAtPosition(currentPosition);
}

bool BaseballBatter::IsPlayingAtUtilitySpot(const std::string& position) const {
    // Matches the position asked about with the preferred group, outfield or infield, and does not
    // look at currentPosition. Any other preference has no utility spots, and a UT player is not
    // covered at catcher.
    if (preferedPosition == OF_POSITION) return position == "RF" || position == "CF" || position == "LF";
    if (preferedPosition == UT_POSITION) return position == "1B" || position == "2B" || position == "3B" || position == "SS";
    return false;
}

void BaseballBatter::ChangePosition(const std::string& position, bool isFromCreation) {
    // A batter gets one change after creation. A change during creation neither costs defense nor
    // uses that one up. Otherwise 85 falls to 75, and 15 stops at the floor of 10.
    if (HasChangedPosition) return;
    preferedPosition = position;
    if (isFromCreation) return;
    HasChangedPosition = true;
    DefenseRating = std::max(10, DefenseRating - 10);
}

int BaseballBatter::GetRealDefenseRating() const {
    // The order matters: a non-catcher behind the plate must get 0 before the general penalty
    // would give him 70 percent. Elsewhere out of position, 75 becomes 52, the fraction being
    // dropped. The cap of 5 for a designated hitter applies when he is listed at his own spot.
    if (preferedPosition != "C" && currentPosition == "C") return 0;
    if (currentPosition != preferedPosition) return Trunc(DefenseRating * 0.7);
    if (preferedPosition == DH_POSITION) return std::min(5, DefenseRating);
    return DefenseRating;
}

// --- Titles ---------------------------------------------------------------------------------

void BaseballBatter::AddTitle(int title) {
    SportsPlayer::AddTitle(title);
    // These two titles raise the level at once. The all-star title does not do so here;
    // UpdatePlayerAfterSeason acts on it when it finds it in ListTitles.
    if (title == BATTER_TITLE_MVP || title == BATTER_TITLE_MVP_CANDIDATE) {
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
        AddPopularity(2);
    }
}

void BaseballBatter::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    AddTitle(BATTER_TITLE_ALL_STAR);
}

bool BaseballBatter::IsMvp() { return Contains(ListTitles, BATTER_TITLE_MVP); }

// --- Rating, price, level -------------------------------------------------------------------

int BaseballBatter::GetPlayerRating() const {
    if (CareerPlateAppearances() == 0) return 0;
    // A wOBA of 0.3405 gives 84.125, so 84; the cap of 99 is reached at 0.400.
    // GetPlayerRatingForTrade uses the same formula with a cap of 120, reached at 0.484, so that
    // top batters still differ in a trade.
    return Trunc(std::min(99.0, 250 * CareerWoba() - 1));
}

int BaseballBatter::GetPlayerRatingForTrade() const {
    if (CareerPlateAppearances() == 0) return 0;
    return Trunc(std::min(120.0, 250 * CareerWoba() - 1));
}

int BaseballBatter::GetPlayerPrice() {
    if (CurrentContract && CurrentContract->isInternational) return GetInternationalPrice();
    // The steps depend on their order: the floor of 1 comes before the bonuses, the hot-streak
    // factor multiplies them too, and the cap of 20 comes last so that nothing lifts a
    // minor-league contract or a rookie above it before rounding. With a base price of 0, rating
    // 84 and the MVP title, a hot regular costs (9.83 + 5) * 1.05, about 15.57.
    float price = GetBasePrice() + RatingPriceCurve(GetPlayerRating());
    if (PlayerLevel >= PLAYER_LEVEL_NORMAL) price = std::max(price, 1.0f);
    // One title bonus applies, the highest: an MVP who also holds the batting title gets 5, not 7.
    if (Contains(ListTitles, BATTER_TITLE_MVP))
        price += 5;
    else if (Contains(ListTitles, BATTER_TITLE_MVP_CANDIDATE) || Contains(ListTitles, BATTER_TITLE_ALL_STAR) ||
             Contains(ListTitles, BATTER_TITLE_ROOKIE_YEAR))
        price += 3;
    else if (Contains(ListTitles, BATTER_TITLE_HR_TITLE) || Contains(ListTitles, BATTER_TITLE_RBI_TITLE) ||
             Contains(ListTitles, BATTER_TITLE_BATTING_TITLE))
        price += 2;
    if (IsLegendary()) price += 2;
    if (IsHot()) price *= 1.05f;
    if ((CurrentContract && CurrentContract->isMinorTeam) || PlayerLevel == PLAYER_LEVEL_ROOKIE)
        price = std::min(price, 20.0f);
    return RoundPrice(price);
}

void BaseballBatter::EvolvePlayerIfNeeded() {
    // Reads season figures, so it has to run before UpdatePlayerAfterSeason clears them. The
    // branches below are exclusive, so a rookie rises one level per call however good his season
    // was.
    if (!(seasonAtBat > BaseballGameConsts::MIN_AT_BAT_FOR_EVOLUTION)) return;
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) {
        PlayerLevel = PLAYER_LEVEL_NORMAL;
        if (Name == "Tuln") DefenseRating = std::max(DefenseRating, 100);
    } else if (PlayerLevel == PLAYER_LEVEL_NORMAL && SeasonOps() > BaseballGameConsts::LEVEL_BATTER_REGULAR_OPS) {
        PlayerLevel = PLAYER_LEVEL_ELITE;
    }
}

void BaseballBatter::UpdatePlayerAfterSeason(bool fromPreSeason) {
    BaseballPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    // The records must be compared before the counters are cleared below. A pre-season still flows
    // into the career totals but sets no records.
    if (!fromPreSeason) {
        MaxRbi = std::max(MaxRbi, seasonRbi);
        MaxSteals = std::max(MaxSteals, seasonSteals);
    }
    // Each counter is added to its career part and then cleared; leaving out either half would
    // lose the season or count it again next time. The steals against the batter have no career
    // part and are simply dropped.
    initialAtBat += seasonAtBat;
    seasonAtBat = 0;
    initialDoubleHits += seasonDoubleHits;
    seasonDoubleHits = 0;
    initialTripleHits += seasonTripleHits;
    seasonTripleHits = 0;
    initialRbi += seasonRbi;
    seasonRbi = 0;
    initialStealsAttempts += seasonStealsAttempts;
    seasonStealsAttempts = 0;
    initialSteals += seasonSteals;
    seasonSteals = 0;
    SeasonStealsAgainstAttempts = 0;
    SeasonStealsAgainstMade = 0;
    lastGameScore = 0;
    if (Contains(ListTitles, BATTER_TITLE_ALL_STAR)) PlayerLevel = PLAYER_LEVEL_ALL_STAR;
}

void BaseballBatter::FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) {
    BaseballPlayer::FinishGame(hasTeamWon, wasPlaying, gameScore);
    // A game on the bench restores 20 energy but costs a point of morale, so resting a batter has
    // its price.
    if (wasPlaying) {
        addOrRemoveEnergy(BaseballGameConsts::BATTER_GAME_ENERGY_MALUS);
    } else {
        addOrRemoveEnergy(20);
        AddOrRemoveMorale(-1);
    }
}

bool BaseballBatter::IsReadyForRetirement() { return AtBat() > 1600 && Age > 32; }

// Needs at least 51 at-bats, so a few good games do not count as a streak. With a career OPS of
// 0.800, a batter is hot above 0.880 and cold below 0.720.
bool BaseballBatter::IsHot() const { return seasonAtBat > 50 && SeasonOps() > 1.1 * CareerOps(); }

bool BaseballBatter::IsCold() const { return seasonAtBat > 50 && SeasonOps() < 0.9 * CareerOps(); }

BaseballPlayer::PlayerArchetype BaseballBatter::GetPlayerArchetype() const {
    constexpr int HIGH = 50;
    const bool power = BaseballRatingHelper::GetPowerRating(*this) >= HIGH;
    const bool speed = BaseballRatingHelper::GetSpeedRating(*this) >= HIGH;
    const bool hitting = BaseballRatingHelper::GetHittingRating(*this) >= HIGH;
    const bool defense = BaseballRatingHelper::GetDefenseRating(*this) >= HIGH;
    // Power is decided first, so a power hitter lacking any one of the other three is a
    // PowerPlayer, whatever else he does well. Speed alone leads to no type: without power or
    // hitting, defense decides between Defender and None.
    if (power) return speed && hitting && defense ? PlayerArchetype::FiveTools : PlayerArchetype::PowerPlayer;
    if (hitting) return speed ? PlayerArchetype::Leadoff : PlayerArchetype::ContactHitter;
    return defense ? PlayerArchetype::Defender : PlayerArchetype::None;
}

std::string BaseballBatter::GetNotableFactsAboutPlayer() const {
    std::string facts = NumberExtensions::ToPercentageString(SeasonAverage()) + " AVG ";
    // Home runs are mentioned above one per six games: in 60 games, 11 appear and 10 do not. Runs
    // are shown above one per three games, otherwise hits take their place.
    if (seasonHomeruns > SeasonGames / 6) facts += std::to_string(seasonHomeruns) + "HR ";
    if (seasonRuns > SeasonGames / 3)
        facts += std::to_string(seasonRuns) + "R ";
    else
        facts += std::to_string(seasonHits) + "H ";
    if (SeasonOps() > 0.9) facts += NumberExtensions::ToPercentageString(SeasonOps()) + " OPS";
    if (Contains(ListTitles, BATTER_TITLE_MVP)) facts += " - MVP";
    return facts;
}

// --- Generation and other modes -------------------------------------------------------------

std::shared_ptr<BaseballBatter> BaseballBatter::GenerateBatter(const std::string& name, const std::string& position,
                                                               int level, double initialCoeff) {
    auto b = std::make_shared<BaseballBatter>();
    b->Name = name;
    b->PlayerLevel = level;
    b->preferedPosition = position;

    double c = initialCoeff;
    // A coefficient of zero or less asks for the one of the level. The 5 percent cut for rookies
    // belongs to this case; a coefficient given by the caller is used as it is.
    if (c <= 0) {
        c = b->GetCoeffByLevel();
        if (level == PLAYER_LEVEL_ROOKIE) c *= 0.95;
    }
    // The order below follows the dependencies: games and hits come from the at-bats, extra-base
    // hits from the hits, walks and steal attempts from the games. Each Amplitude call is a new
    // draw, so the figures vary independently. The coefficient enters both the at-bats and the hit
    // rate, so it acts twice on the number of hits.
    b->initialAtBat = Trunc(c * BaseballGameConsts::AVG_AT_BAT * Amplitude());
    b->InitialGames = b->initialAtBat / RandomExtension::NextInt(2, 4);
    b->initialHits = Trunc(c * BaseballGameConsts::AVG_AVG * Amplitude() * b->initialAtBat);
    b->initialRuns = Trunc(Amplitude() * b->initialHits / 2.5);
    b->initialDoubleHits = Trunc(b->initialHits * BaseballGameConsts::LEAGUE_DOUBLE);
    b->initialTripleHits = Trunc(b->initialHits * BaseballGameConsts::LEAGUE_TRIPLE);
    b->initialHomeruns = Trunc(b->initialHits * BaseballGameConsts::LEAGUE_HR * Amplitude());
    b->initialRbi = Trunc(Amplitude() * (b->initialHits / 2));
    b->initialBaseOnBall = Trunc(b->InitialGames * BaseballGameConsts::AVERAGE_BB_PER_GAME * Amplitude());
    b->initialStealsAttempts =
        Trunc(c * b->InitialGames * static_cast<double>(BaseballGameConsts::LEAGUE_STEALS_ATTEMPTS) * Amplitude());
    const float expectedSteals = static_cast<float>(b->initialStealsAttempts) * BaseballGameConsts::LEAGUE_STEALS_SUCCESS;
    b->initialSteals = Trunc(c * Amplitude() * static_cast<double>(expectedSteals));
    // Trims a nearly perfect record: 20 of 20 becomes 18. A perfect record of up to 4 attempts
    // reads as 0.7 and is left alone.
    if (b->StealPercentage() > 0.95) b->initialSteals = Trunc(b->initialSteals * 0.9);
    const double outsInPlay = static_cast<double>(b->initialAtBat) - b->initialHits - b->initialDoubleHits -
                              b->initialTripleHits - b->initialHomeruns;
    // The factor 2 - c turns the coefficient around, so better batters strike out less: 1.2 gives
    // 0.8 of the usual number, 0.8 gives 1.2 of it.
    b->initialStrikeouts = Trunc((2 - c) * outsInPlay * 0.2 * Amplitude());
    if (RandomExtension::NextInt(0, 10) <= 3) b->hand = HAND_LEFT;
    if (level == PLAYER_LEVEL_ROOKIE) {
        b->GeneratePotential();
        if (c == 1)
            b->Potential = std::min(b->Potential + 1, 4);
        else if (c > 1)
            b->Potential = std::min(b->Potential + 2, 5);
    }
    // A small share of the batters become designated hitters, whatever position the caller asked
    // for.
    if (RandomExtension::NextInt(0, 100) <= 6) b->preferedPosition = DH_POSITION;
    // Must come after all the statistics, because it derives BaseCareerOps from them.
    b->OnPlayerGenerated(false);
    return b;
}

void BaseballBatter::OnPlayerGenerated(bool isRealPlayer) {
    if (!isRealPlayer) IsSwitchHitter = RandomExtension::RollD100() < 2;
    BaseCareerOps = Obp() + SluggingAverage();
}

void BaseballBatter::SetStatsFromProdigy(int skill1, int skill2, int skill3, int skill4) {
    BaseballPlayer::SetStatsFromProdigy(skill1, skill2, skill3, skill4);
    // Hits come first, since the extra-base hits below are shares of them. With 505 at-bats,
    // skill1 80 means an average of 0.300 and 151 hits; skill2 50 then gives 34 doubles, 10
    // triples and 27 home runs, fractions dropped.
    initialHits = Trunc((skill1 / 1000.0 + 0.22) * initialAtBat);
    const double s = skill2 / 1000.0;
    initialDoubleHits = Trunc((s + 0.18) * initialHits);
    initialTripleHits = Trunc((s + 0.018) * initialHits);
    initialHomeruns = Trunc((s + 0.13) * initialHits);
    // Dividing by 101 keeps a skill of 100 just short of perfect: 30 attempts give 29 steals.
    initialSteals = Trunc(skill3 / 101.0 * initialStealsAttempts);
}

void BaseballBatter::UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) {
    BaseballPlayer::UpdateFromFranchisePlayer(stat1, stat2, stat3, stat4, stat5);
    // Fills the Base values and leaves this class's real counters alone, so the true career record
    // remains beside them. stat1 80 means an average of 0.300. The shares are 0.04 lower than in
    // SetStatsFromProdigy: stat2 50 with 205 hits gives 38 doubles, 5 triples and 28 home runs.
    BaseBattingAverage = stat1 / 1000.0 + 0.22;
    BaseHits = Trunc(BaseBattingAverage * AtBat());
    const double s = stat2 / 1000.0 - 0.04;
    const double hits = Hits();
    BaseDoubles = Trunc((s + 0.18) * hits);
    BaseTriples = Trunc((s + 0.018) * hits);
    BaseHomeruns = Trunc((s + 0.13) * hits);
    BaseSteals = Trunc(stat3 / 101.0 * StealAttempts());
    // Comes last because CareerOpsForRating reads the base values set above.
    BaseCareerOps = CareerOpsForRating();
}

void BaseballBatter::ResetAllCareerStatsForMyPlayer() {
    BaseballPlayer::ResetAllCareerStatsForMyPlayer();
    initialSteals = 0;
}

bool BaseballBatter::LINEUP_WOBA_COMPARATOR(const std::shared_ptr<BaseballBatter>& a,
                                            const std::shared_ptr<BaseballBatter>& b) {
    // Under 25 at-bats the season says little, so the career value is compared instead. The strict
    // comparison sorts the best first and gives false for equal batters, as std::sort requires.
    // Both pointers must be set, since they are dereferenced unchecked.
    auto key = [](const BaseballBatter& p) { return p.seasonAtBat < 25 ? p.CareerWoba() : p.SeasonWoba(); };
    return key(*a) > key(*b);
}

} // namespace VexoEngine20
