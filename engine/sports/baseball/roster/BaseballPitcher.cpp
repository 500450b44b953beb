/*
 * Turns a pitcher's counters into rates, value, rating, price and level, and also invents pitchers
 * with a past career. Counters come in pairs: Initial holds the seasons already closed, Season the
 * running one, and a career figure is their sum. Game events raise the season side, and
 * UpdatePlayerAfterSeason records the season's bests, folds the season into the initial side and
 * zeroes it. Career ERA drives the rating and the price floors, while season ERA drives promotion
 * and the sort orders.
 */
#include "engine/sports/baseball/roster/BaseballPitcher.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// These are single-precision values widened to double. Written as plain double literals they would
// differ in the last digits, and so would the CareerVorp figures built on them.
constexpr double STARTER_REPLACEMENT_ERA = static_cast<double>(5.231f);
constexpr double RELIEVER_REPLACEMENT_ERA = static_cast<double>(5.04f);
constexpr double FIP_CONSTANT = 3.214;

bool Contains(const std::vector<int32_t>& titles, int32_t title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// Each call draws a new factor, so the figures of a generated pitcher vary separately from one
// another.
double Amplitude() {
    return RandomExtension::NextDouble(BaseballPlayer::GENERATE_MIN_AMPLITUDE, BaseballPlayer::GENERATE_MAX_AMPLITUDE);
}

int Trunc(double value) { return Platform::TruncateToInt(value); }

double Fip(int64_t walks, int64_t homeruns, int64_t strikeouts, double innings) {
    // No innings gives 0, not the bare constant.
    if (innings == 0) return 0;
    // With 20 walks, 5 home runs and 60 strikeouts in 60 innings the sum is 60 + 65 - 120 = 5, and
    // 5 / 60 + 3.214 is about 3.30. The sum is made in 64-bit integers before the division.
    return static_cast<double>(3 * walks + 13 * homeruns - 2 * strikeouts) / innings + FIP_CONSTANT;
}

// The season ERA the pitcher comparators sort by.
double SortEra(const BaseballPitcher& p) { return p.SeasonEra(); }

} // namespace

BaseballPitcher::BaseballPitcher() : BaseballPlayer() {}

void BaseballPitcher::Visit(Platform::Archive& a) {
    // The shared player fields are visited before the pitcher's own. A new field that should pass
    // through the archive needs its own entry here.
    BaseballPlayer::Visit(a);
    a.Field("InitialInningsPlayed", InitialInningsPlayed);
    a.Field("SeasonInningsPlayed", SeasonInningsPlayed);
    a.Field("InitialWins", InitialWins);
    a.Field("SeasonWins", SeasonWins);
    a.Field("InitialLoses", InitialLoses);
    a.Field("SeasonLoses", SeasonLoses);
    a.Field("SeasonSaves", SeasonSaves);
    a.Field("SeasonSavesAttempts", SeasonSavesAttempts);
    a.Field("InitialSaves", InitialSaves);
    a.Field("InitialSavesAttempts", InitialSavesAttempts);
    a.Field("InitialNotEarnedRuns", InitialNotEarnedRuns);
    a.Field("SeasonNotEarnedRuns", SeasonNotEarnedRuns);
    a.Field("IsStarter", IsStarter);
    a.Field("IsSetAsReliever", IsSetAsReliever);
    a.Field("lastGameScore", lastGameScore);
    a.Field("SeasonQualityStartsCount", SeasonQualityStartsCount);
    a.Field("SeasonCompleteGames", SeasonCompleteGames);
    a.Field("SeasonShutouts", SeasonShutouts);
    a.Field("BaseCareerEra", BaseCareerEra);
    a.Field("IsSetAsCloser", IsSetAsCloser);
    a.Field("ListSeasonGameScores", ListSeasonGameScores);
    a.Field("MaxKs", MaxKs);
    a.Field("MaxIps", MaxIps);
    a.Field("MaxWins", MaxWins);
    a.Field("MaxSaves", MaxSaves);
    a.Field("MaxGamescore", MaxGamescore);
}

int BaseballPitcher::CareerCount(int32_t initial, int32_t season) {
    // Widening before the addition keeps two large counters from overflowing a 32-bit sum.
    return Platform::SaturateToInt32(int64_t{initial} + season);
}

// --- Counters -------------------------------------------------------------------------------

void BaseballPitcher::IncreaseInningsPlayed() {
    SeasonInningsPlayed += 0.3;
    const double whole = std::floor(SeasonInningsPlayed);
    // Three outs add up to 0.9, not 1, so a fraction of 0.7 or more is rounded up to the next
    // whole inning: 5.6 becomes 5.9 and then 6. The 0.7 limit leaves x.6 alone and tolerates
    // floating-point error.
    if (SeasonInningsPlayed - whole >= 0.7) SeasonInningsPlayed = whole + 1;
}

void BaseballPitcher::IncreasePitchesInGame(int pitches) {
    addOrRemoveEnergy(-pitches);
    // A pitcher who is not a starter by trade tires twice as fast: 15 pitches cost him 30 energy.
    // The test is on IsStarter, so a starter set as a reliever still pays the single rate.
    if (!IsStarter) addOrRemoveEnergy(-pitches);
}

void BaseballPitcher::IncreaseStrikeouts() {
    ++seasonStrikeouts;
    AddOrRemoveMorale(2);
}

void BaseballPitcher::IncreaseHomeruns() {
    AddOrRemoveMorale(-4);
    BaseballPlayer::IncreaseHomeruns();
}

void BaseballPitcher::IncreaseRuns() {
    AddOrRemoveMorale(-2);
    BaseballPlayer::IncreaseRuns();
}

void BaseballPitcher::IncreaseNotEarnedRuns() {
    ++SeasonNotEarnedRuns;
    AddOrRemoveMorale(-1);
}

void BaseballPitcher::MakeReallyBad() {
    // Only the past runs grow, so the career ERA rises while hits, walks and innings stay. With 41
    // runs the result is 61, the fraction being dropped. BaseCareerEra is not recomputed here.
    initialRuns = Platform::TruncateToInt(static_cast<float>(initialRuns) * 1.5f);
}

void BaseballPitcher::SetLastGameScore(int value) {
    // A 0 resets the kept score, which lets a lower score be stored afterwards.
    if (value == 0 || value > lastGameScore) lastGameScore = value;
    // The count goes by the value passed in, not by the one kept: a 65 after a 70 leaves 70 stored
    // and still adds a quality start.
    if (value >= QUALITY_START_TRESHOLD) ++SeasonQualityStartsCount;
}

void BaseballPitcher::AddGameScore(int gamescore) {
    SetLastGameScore(gamescore);
    ListSeasonGameScores.push_back(gamescore);
}

// --- Readers --------------------------------------------------------------------------------

double BaseballPitcher::PerNine(double count) const { return Ratio(9 * count, inningsPlayed()); }
double BaseballPitcher::SeasonPerNine(double count) const { return Ratio(9 * count, SeasonInningsPlayed); }

double BaseballPitcher::Era() const { return PerNine(Runs()); }
double BaseballPitcher::SeasonEra() const { return SeasonPerNine(seasonRuns); }
double BaseballPitcher::SeasonWhip() const {
    return Ratio(static_cast<double>(seasonWalks) + seasonHits, SeasonInningsPlayed);
}
double BaseballPitcher::Whip() const { return Ratio(Walks() + Hits(), inningsPlayed()); }
double BaseballPitcher::SeasonK9() const { return SeasonPerNine(seasonStrikeouts); }
double BaseballPitcher::SeasonBb9() const { return SeasonPerNine(seasonWalks); }
double BaseballPitcher::SeasonHr9() const { return SeasonPerNine(seasonHomeruns); }
double BaseballPitcher::CareerK9() const { return PerNine(Strikeouts()); }
double BaseballPitcher::CareerBb9() const { return PerNine(Walks()); }
double BaseballPitcher::StrikeoutsPerNine() const { return PerNine(Strikeouts()); }
double BaseballPitcher::WalksPerNine() const { return PerNine(Walks()); }

// Batters faced are estimated as three outs per inning plus hits and walks. With 60 innings, 55
// hits and 20 walks that is 55 / 255, about 0.216.
double BaseballPitcher::OppAverage() const { return Ratio(Hits(), 3 * inningsPlayed() + Hits() + Walks()); }

double BaseballPitcher::SeasonFip() const {
    return Fip(seasonWalks, seasonHomeruns, seasonStrikeouts, SeasonInningsPlayed);
}

double BaseballPitcher::CareerFip() const {
    return Fip(int64_t{initialBaseOnBall} + seasonWalks, int64_t{initialHomeruns} + seasonHomeruns,
               int64_t{initialStrikeouts} + seasonStrikeouts, inningsPlayed());
}

double BaseballPitcher::CareerVorp() const {
    const double replacement = IsStarter ? STARTER_REPLACEMENT_ERA : RELIEVER_REPLACEMENT_ERA;
    // Runs saved against a replacement pitcher over the same innings: a starter with an ERA of
    // 3.231 in 90 innings gets 90 * 2 / 9 = 20. Without innings the product is 0.
    return inningsPlayed() * (replacement - Era()) / 9;
}

double BaseballPitcher::WinningPercentage() const {
    return Ratio(CareerWins(), static_cast<double>(CareerWins()) + CareerLoses());
}

bool BaseballPitcher::IsCloser() const {
    if (IsStarter) return false;
    if (IsSetAsCloser) return true;
    // With more than five attempts this season the season rate decides alone, and below that the
    // career rate does. The limit is strict: 5 of 6 passes, 8 of 10 does not.
    if (SeasonSavesAttempts > 5) return static_cast<double>(SeasonSaves) / SeasonSavesAttempts > 0.8;
    return Ratio(CareerSaves(), CareerSaveAttempts()) > 0.8;
}

// --- Value ----------------------------------------------------------------------------------

double BaseballPitcher::GetSeasonVorp(double leagueAverageRa9) const {
    if (leagueAverageRa9 == 0 || SeasonInningsPlayed == 0) return 0;
    // The replacement level follows the league average. At 4.5 it is 5.505 for a starter and 5.38
    // for a reliever, so a starter with an ERA of 3.505 in 90 innings is worth 20 here and 2 in
    // GetSeasonWar.
    const double replacement = IsStarter ? 1.37 * leagueAverageRa9 - 0.66 : 1.7 * leagueAverageRa9 - 2.27;
    return SeasonInningsPlayed * (replacement - SeasonEra()) / 9;
}

double BaseballPitcher::GetSeasonWar(double leagueAverageRa9) const { return GetSeasonVorp(leagueAverageRa9) / 10; }

double BaseballPitcher::GetSeasonQuickWar() const { return 0.058 * SeasonInningsPlayed - seasonRuns / 10; }

double BaseballPitcher::GetCareerQuickWar() const {
    const double weight = IsStarter ? 80 : 30;
    // The career value is scaled to 80 innings for a starter and 30 for a reliever. A starter with
    // 400 innings and 160 runs gets 80 * (23.2 - 16) / 400 = 1.44.
    return Ratio(weight * (0.058 * inningsPlayed() - Runs() / 10), inningsPlayed());
}

double BaseballPitcher::GetCareerVorpOnSeasonBase() const { return Ratio(CareerVorp(), PlayedGames() / 82) * 0.5; }

double BaseballPitcher::GetBestPitcherWorldScore() const {
    const size_t n = ListSeasonWars.size();
    // Two stored seasons are needed, which also keeps n - 2 from wrapping below zero. A current
    // value of 4 with stored values of 3 and then 2 at the end scores 1.8 + 0.7 + 0.6 = 3.1.
    if (n < 2) return 0;
    return 0.45 * GetSeasonQuickWar() + 0.35 * ListSeasonWars[n - 1] + 0.2 * ListSeasonWars[n - 2];
}

void BaseballPitcher::FinishGame(bool hasTeamWon, bool inLineup, bool isStarter, bool isCloser,
                                 bool shouldTakeWinOrLoss) {
    BaseballPlayer::FinishGame(hasTeamWon, inLineup, 0);
    // The role comes from the arguments, not from IsStarter or IsSetAsCloser. A pitcher who was
    // neither starter nor closer in the game gets no win, loss or save, and shouldTakeWinOrLoss
    // matters only for the starter.
    if (isStarter) {
        if (!shouldTakeWinOrLoss) return;
        if (hasTeamWon)
            ++SeasonWins;
        else
            ++SeasonLoses;
    } else if (isCloser) {
        ++SeasonSavesAttempts;
        if (hasTeamWon) ++SeasonSaves;
    }
}

// --- Rating, price, level -------------------------------------------------------------------

int BaseballPitcher::GetPlayerRating() const {
    if (!HasInnings()) return 0;
    // An ERA of 4 gives 70.2, cut to 70. An ERA of 1 gives about 117, which is capped at 99 here
    // but stays 117 in GetPlayerRatingForTrade, where the cap is 120.
    return std::min(Trunc(25.177 * std::exp(0.1708 * (10 - Era()))), 99);
}

int BaseballPitcher::GetPlayerRatingForTrade() const {
    if (!HasInnings()) return 0;
    return std::min(Trunc(25.177 * std::exp(0.1708 * (10 - Era()))), 120);
}

int BaseballPitcher::GetPlayerPrice() {
    if (CurrentContract && CurrentContract->isInternational) return GetInternationalPrice();
    // A career VORP of 100 over 5 seasons adds 100 * 0.0625 / 5 * 0.5 * 4.2, about 2.63. The floor
    // of 1 on the season count avoids a division by zero.
    const double perSeason = CareerVorp() * 0.0625 / std::max(1, SeasonsCount) * 0.5 * static_cast<double>(4.2f);
    float price = GetBasePrice() + static_cast<float>(perSeason);
    if (PlayerLevel >= PLAYER_LEVEL_NORMAL) {
        price = std::max(price, 1.0f);
        if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += 1;
    }
    // Only the highest matching group pays, so a pitcher with both an MVP and a strikeout title
    // gets 5, not 7.
    if (Contains(ListTitles, PITCHER_TITLE_MVP) || Contains(ListTitles, PITCHER_TITLE_CLOSER_YEAR) ||
        Contains(ListTitles, PITCHER_TITLE_PERFECT_GAME))
        price += 5;
    else if (Contains(ListTitles, PITCHER_TITLE_MVP_CANDIDATE) || Contains(ListTitles, PITCHER_TITLE_ALL_STAR) ||
             Contains(ListTitles, PITCHER_TITLE_NO_HITTER) || Contains(ListTitles, PITCHER_TITLE_ROOKIE_YEAR))
        price += 3;
    else if (Contains(ListTitles, PITCHER_TITLE_ERA_TITLE) || Contains(ListTitles, PITCHER_TITLE_K_TITLE) ||
             Contains(ListTitles, PITCHER_TITLE_WINS_TITLE))
        price += 2;
    // The order of these steps matters: the reliever's cut also shrinks the title bonus, but the
    // legend bonus comes after it and stays whole.
    if (!IsStarter) price *= 0.75f;
    if (IsLegendary()) price += 2;
    if ((CurrentContract && CurrentContract->isMinorTeam) || PlayerLevel == PLAYER_LEVEL_ROOKIE)
        price = std::min(price, 20.0f);
    // Floors by career ERA; a pitcher without innings has no ERA to earn one.
    if (HasInnings()) {
        // The limits are strict, so a starter at exactly 3.5 gets the floor of 7. The highest
        // floor equals the cap of 20 above, so a floor cannot lift a capped price beyond it. Where
        // no limit is met, the floor of 0 still stops a negative price.
        const double era = Era();
        float floor = 0;
        if (IsStarter) {
            if (era < 2) floor = 20;
            else if (era < 3) floor = 14;
            else if (era < 3.5) floor = 10;
            else if (era < 4) floor = 7;
        } else {
            if (era < 2) floor = 7;
            else if (era < 3) floor = 4;
            else if (era < 3.5) floor = 2;
        }
        price = std::max(price, floor);
    }
    return RoundPrice(price);
}

void BaseballPitcher::EvolvePlayerIfNeeded() {
    // One call moves a pitcher up by at most one level, since a rookie promoted here does not
    // reach the second branch.
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) {
        if (SeasonInningsPlayed >= 32 || (!IsStarter && SeasonInningsPlayed > 16)) PlayerLevel = PLAYER_LEVEL_NORMAL;
    } else if (PlayerLevel == PLAYER_LEVEL_NORMAL) {
        const bool workload =
            SeasonInningsPlayed > 80 || SeasonWins > 7 || (!IsStarter && SeasonInningsPlayed > 24);
        // The workload test is needed because a season without innings reads as an ERA of 0, which
        // would look like an excellent one.
        if (SeasonEra() < BaseballGameConsts::LEVEL_PITCHER_REGULAR && workload) PlayerLevel = PLAYER_LEVEL_ELITE;
    }
}

void BaseballPitcher::UpdatePlayerAfterSeason(bool fromPreSeason) {
    // Season bests must be taken before the counters below are zeroed, and seasonStrikeouts before
    // the base update, which handles the shared counters. A preseason call skips the bests but
    // still does the rollover.
    if (!fromPreSeason) {
        MaxIps = std::max(MaxIps, Trunc(SeasonInningsPlayed));
        MaxKs = std::max(MaxKs, seasonStrikeouts);
        MaxWins = std::max(MaxWins, SeasonWins);
        MaxSaves = std::max(MaxSaves, SeasonSaves);
        const auto& scores = ListSeasonGameScores;
        if (!scores.empty()) MaxGamescore = std::max(MaxGamescore, *std::max_element(scores.begin(), scores.end()));
    }
    BaseballPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    // Adding and then zeroing leaves career totals unchanged: 400 past and 180 season innings read
    // as 580 before and after. Without the reset the season would count twice.
    InitialInningsPlayed += SeasonInningsPlayed;
    SeasonInningsPlayed = 0;
    InitialWins += SeasonWins;
    SeasonWins = 0;
    InitialLoses += SeasonLoses;
    SeasonLoses = 0;
    InitialSaves += SeasonSaves;
    SeasonSaves = 0;
    InitialSavesAttempts += SeasonSavesAttempts;
    SeasonSavesAttempts = 0;
    InitialNotEarnedRuns += SeasonNotEarnedRuns;
    SeasonNotEarnedRuns = 0;
    lastGameScore = 0;
    SeasonQualityStartsCount = 0;
    SeasonCompleteGames = 0;
    SeasonShutouts = 0;
    ListSeasonGameScores.clear();
    // AddTitle does not raise the level for an All-Star title, so the step up is made here.
    if (Contains(ListTitles, PITCHER_TITLE_ALL_STAR)) PlayerLevel = PLAYER_LEVEL_ALL_STAR;
}

bool BaseballPitcher::IsReadyForRetirement() {
    return Age > 32 && (inningsPlayed() > 600 || (!IsStarter && inningsPlayed() > 160));
}

// A pitcher without innings has an ERA of 0 and is therefore not retired by this test.
bool BaseballPitcher::ShouldRetireBecauseOfPerformance() { return Era() > 5.5; }

std::string BaseballPitcher::GetPositionLetter() const {
    return IsStarter ? STARTER_POSITION_LETTERS : RELIEVER_POSITION_LETTERS;
}

BaseballPlayer::PlayerArchetype BaseballPitcher::GetPlayerArchetype() const {
    constexpr int HIGH = 50;
    const bool era = BaseballRatingHelper::GetEraRating(*this) >= HIGH;
    const bool strikeouts = BaseballRatingHelper::GetStrikeoutsRating(*this) >= HIGH;
    const bool command = BaseballRatingHelper::GetCommandRating(*this) >= HIGH;
    // The scaled rating is cut to a whole number, so a DefenseRating of 63 gives 50 and passes,
    // while 62 gives 49 and fails.
    const bool defense = Trunc(0.8 * DefenseRating) >= HIGH;
    if (!era && !strikeouts && !command) return defense ? PlayerArchetype::Defender : PlayerArchetype::None;
    if (!strikeouts && !era) return PlayerArchetype::ControlPitcher;
    // Past the test above, a low ERA rating means the strikeouts are high, so command no longer
    // matters. With a high ERA rating, all four marks make FiveTools and any gap gives
    // ContactHitter.
    if (!era) return PlayerArchetype::PowerPlayer;
    if (strikeouts && command && defense) return PlayerArchetype::FiveTools;
    return PlayerArchetype::ContactHitter;
}

std::string BaseballPitcher::GetNotableFactsAboutPlayer() const {
    std::string facts;
    if (IsStarter)
        facts = std::to_string(SeasonWins) + "-" + std::to_string(SeasonLoses) + " ";
    else
        facts = std::to_string(SeasonSaves) + "/" + std::to_string(SeasonSavesAttempts) + " SV ";
    facts += std::to_string(seasonStrikeouts) + "K ";
    facts += NumberExtensions::ToPercentageString(SeasonEra()) + "ERA";
    if (Contains(ListTitles, PITCHER_TITLE_MVP)) facts += " - MVP";
    return facts;
}

bool BaseballPitcher::IsMvp() { return Contains(ListTitles, PITCHER_TITLE_MVP); }

void BaseballPitcher::AddTitle(int title) {
    if (title <= 0) return;
    SportsPlayer::AddTitle(title);
    if (title == PITCHER_TITLE_MVP || title == PITCHER_TITLE_MVP_CANDIDATE) {
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
        AddPopularity(2);
    }
}

void BaseballPitcher::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    AddTitle(PITCHER_TITLE_ALL_STAR);
}

std::string BaseballPitcher::ToString() const {
    return Name + Platform::Format(" {0} wins ", CareerWins()) + Platform::Format("{0}", SeasonInningsPlayed) + "IP " +
           std::to_string(seasonHits) + "H " + std::to_string(seasonRuns) + "R";
}

// --- Generation and other modes -------------------------------------------------------------

std::shared_ptr<BaseballPitcher> BaseballPitcher::GeneratePitcher(const std::string& name, int level, bool isStarter,
                                                                  double coeffArg) {
    auto p = std::make_shared<BaseballPitcher>();
    p->Name = name;
    p->PlayerLevel = level;

    // PlayerLevel is set before this call because the coefficient is taken from the level when the
    // argument is 0 or less.
    const double c = coeffArg > 0 ? coeffArg : p->GetCoeffByLevel();
    double baseInnings = 220;
    if (level == PLAYER_LEVEL_ROOKIE) baseInnings = 110;
    else if (level == PLAYER_LEVEL_ELITE) baseInnings = 660;
    else if (level == PLAYER_LEVEL_ALL_STAR) baseInnings = 770;
    const double innings = Amplitude() * baseInnings;
    p->InitialInningsPlayed = innings;

    // The hits coefficient; the fill-in coefficient (0.85, as the roster code passes it) makes
    // a pitcher weaker still.
    double h = 1.9 - c;
    // The test looks at coeffArg, not c, so a coefficient taken from the level does not bring the
    // extra 0.25. An argument of 0.85 gives h = 1.05 + 0.25 = 1.30.
    if (static_cast<float>(coeffArg) == SportsPlayer::ROOKIE_LEVEL_COEFF) h += 0.25;

    if (isStarter) {
        p->IsStarter = true;
        p->InitialGames = innings / 7 * Amplitude();
        p->InitialWins = Trunc(Amplitude() * h * 0.5 * p->InitialGames);
        // Losses are the games left after the wins. With every random factor at 1, h at 1 and 220
        // innings there are about 31 games, 15 wins and 16 losses.
        p->InitialLoses = Trunc(p->InitialGames - p->InitialWins);
    } else {
        p->IsStarter = false;
        // The stored innings replace the starter-sized figure, and everything below must use them
        // rather than the local value. With 220 drawn and factors of 1, a reliever gets 121
        // innings and 30 save attempts.
        p->InitialInningsPlayed = 0.55 * innings;
        p->InitialGames = 0.5 * p->InitialInningsPlayed;
        p->InitialSavesAttempts = Trunc(0.5 * p->InitialGames * Amplitude());
        p->InitialSaves = Trunc(Amplitude() * h * (p->InitialSavesAttempts / 2));
    }
    p->initialHits = Trunc(h * p->InitialInningsPlayed * Amplitude());
    p->initialBaseOnBall =
        Trunc(Amplitude() * 3 * p->InitialInningsPlayed * static_cast<double>(BaseballGameConsts::LEAGUE_BB));
    // Runs and home runs are shares of the hits: 220 hits with factors of 1 give 90 runs and 19
    // home runs. The All-Star additions come later, so the ten extra hits do not feed these
    // shares.
    p->initialRuns = Trunc(Amplitude() * p->initialHits * 0.41);
    p->initialHomeruns = Trunc(Amplitude() * p->initialHits * 0.09);
    if (level == PLAYER_LEVEL_ALL_STAR) {
        p->initialHomeruns += 15;
        p->initialHits += 10;
        p->initialRuns += 10;
    }
    p->initialStrikeouts = Trunc(c * p->InitialInningsPlayed * Amplitude());
    if (level == PLAYER_LEVEL_ROOKIE) {
        p->GeneratePotential();
        if (h == 1)
            p->Potential = std::min(p->Potential + 1, 4);
        else if (h > 1)
            p->Potential = std::min(p->Potential + 2, 5);
    }
    if (RandomExtension::NextInt(0, 10) <= 3) p->hand = HAND_LEFT;
    // This comes after all counters are filled, because OnPlayerGenerated stores the career ERA
    // they yield as BaseCareerEra.
    p->OnPlayerGenerated(false);
    return p;
}

void BaseballPitcher::OnPlayerGenerated(bool) { BaseCareerEra = Era(); }

void BaseballPitcher::SetStatsFromProdigy(int skill1, int skill2, int skill3, int skill4) {
    BaseballPlayer::SetStatsFromProdigy(skill1, skill2, skill3, skill4);
    // Hits are replaced, while walks and strikeouts are adjusted from their current values. The
    // double divisors keep the fraction until the cut: 100 innings and a skill1 of 80 give 119.84,
    // so 119 hits.
    initialHits = Trunc(1.2 * InitialInningsPlayed - skill1 / 500.0);
    initialBaseOnBall = Trunc(initialBaseOnBall - skill2 / 5.0);
    initialStrikeouts += skill3;
}

// --- Comparators ----------------------------------------------------------------------------

bool BaseballPitcher::STARTERS_ERA_COMPARATOR(const std::shared_ptr<BaseballPitcher>& a,
                                              const std::shared_ptr<BaseballPitcher>& b) {
    // Both pointers must be non-null. Within a group, a pitcher without season innings has an ERA
    // of 0 and sorts ahead of those who allowed runs.
    if (a->IsInRotation() != b->IsInRotation()) return a->IsInRotation();
    return SortEra(*a) < SortEra(*b);
}

bool BaseballPitcher::BULLPEN_ERA_COMPARATOR(const std::shared_ptr<BaseballPitcher>& a,
                                             const std::shared_ptr<BaseballPitcher>& b) {
    if (a->IsInRotation() != b->IsInRotation()) return !a->IsInRotation();
    return SortEra(*a) < SortEra(*b);
}

bool BaseballPitcher::BULLPEN_ALL_STAR_COMPARATOR(const std::shared_ptr<BaseballPitcher>& a,
                                                  const std::shared_ptr<BaseballPitcher>& b) {
    if (a->IsInRotation() != b->IsInRotation()) return !a->IsInRotation();
    // Counting short seasons as 10 keeps a few clean innings, or none, from leading the list.
    auto key = [](const BaseballPitcher& p) { return p.SeasonInningsPlayed > 12 ? p.SeasonEra() : 10.0; };
    return key(*a) < key(*b);
}

bool BaseballPitcher::BULLPEN_COMPARATOR(const std::shared_ptr<BaseballPitcher>& a,
                                         const std::shared_ptr<BaseballPitcher>& b) {
    // Two pitchers of the same group compare as equal, so only a stable sort keeps their order.
    return a->IsInRotation() && !b->IsInRotation();
}

} // namespace VexoEngine20
