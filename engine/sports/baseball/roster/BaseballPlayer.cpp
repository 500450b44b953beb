/*
 * Carries a baseball player through games, seasons and training, and derives prices and
 * projections from the state this builds up. During a season the counters grow; at its end
 * SaveSeasonWar appends that year's WAR, then UpdatePlayerAfterSeason folds the counters into the
 * career totals and moves potential and defense. The training methods raise the levels that the
 * price and sixth star methods read. The projection methods work from the recorded WARs, and fall
 * back on the subclass's career figure while fewer than three exist.
 */
#include "engine/sports/baseball/roster/BaseballPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/RandomExtension.h"
#include "engine/features/prodigy/ProdigyCharacter.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

// Defense is a yes/no track, so once trained it counts as this many levels and weighs the same as
// a full track in the sums.
constexpr int32_t TRAINING_TRACK_MAX = 5;
constexpr int32_t SIXTH_STAR_LEVEL = 6;
constexpr int32_t DEFENSE_TRAINING_BONUS = 10;
constexpr double HITS_BONUS_LIMIT = 5.0;

int32_t ClampToInt32(int64_t value) { return Platform::SaturateToInt32(value); }

// The weighted projection of three consecutive season WARs, oldest first.
double WeightedWar(double w1, double w2, double w3, int64_t age) {
    // For WARs 2, 3, 4 at age 25 this gives 0.5 + (0.2 + 0.9 + 2.4) * 0.8 = 3.3; at age 35 the age
    // term is -0.5 and the result 2.3.
    return static_cast<double>(30 - age) * 0.1 + (0.1 * w1 + 0.3 * w2 + 0.6 * w3) * 0.8;
}

} // namespace

BaseballPlayer::BaseballPlayer() : BaseballPlayer(RandomExtension::NextInt(20, 99)) {}

// The roll is taken by the delegating constructor, before the league player's own draws.
BaseballPlayer::BaseballPlayer(int defenseRoll) : SportsPlayer() { DefenseRating = defenseRoll; }

void BaseballPlayer::Visit(Platform::Archive& a) {
    SportsPlayer::Visit(a);
    a.Field("hand", hand);
    a.Field("initialRuns", initialRuns);
    a.Field("seasonRuns", seasonRuns);
    a.Field("initialHits", initialHits);
    a.Field("seasonHits", seasonHits);
    a.Field("initialHomeruns", initialHomeruns);
    a.Field("seasonHomeruns", seasonHomeruns);
    a.Field("initialBaseOnBall", initialBaseOnBall);
    a.Field("seasonWalks", seasonWalks);
    a.Field("initialStrikeouts", initialStrikeouts);
    a.Field("seasonStrikeouts", seasonStrikeouts);
    a.Field("SeasonErrors", SeasonErrors);
    a.Field("BonusHits", BonusHits);
    a.Field("DefenseRating", DefenseRating);
    a.Field("HasTrainedDefense", HasTrainedDefense);
    a.Field("PotentialBonus", PotentialBonus);
    a.Field("ListSeasonWars", ListSeasonWars);
    a.Field("IsProdigy", IsProdigy);
    a.Field("TrainingPowerLevel", TrainingPowerLevel);
    a.Field("TrainingSpeedOrCommandLevel", TrainingSpeedOrCommandLevel);
    a.Field("MaxHits", MaxHits);
    a.Field("MaxRuns", MaxRuns);
    a.Field("MaxHomeruns", MaxHomeruns);
    a.Field("Strategy", Strategy);
}

void BaseballPlayer::IncreaseHits() { ++seasonHits; }
void BaseballPlayer::IncreaseHomeruns() { ++seasonHomeruns; }
void BaseballPlayer::IncreaseRuns() { ++seasonRuns; }

bool BaseballPlayer::IsPlayingAtPosition(const std::string& position) const { return GetPositionLetter() == position; }

// A player who sat out gains energy but no game, morale change or title check. The score argument
// is not used here.
void BaseballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int) {
    if (wasPlaying) {
        ++SeasonGames;
        AddOrRemoveMorale(hasTeamWon ? 10 : -7);
        CheckForTitles();
        RestForInjury(true);
    } else {
        addOrRemoveEnergy(20);
        RestForInjury(false);
    }
}

// With fromPreSeason the counters are still folded, but neither the season records nor potential,
// decline and defense change in this method.
void BaseballPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    if (!fromPreSeason) {
        // The records compare single seasons, so they must be taken before the counters are zeroed
        // below.
        MaxHits = std::max(MaxHits, seasonHits);
        MaxHomeruns = std::max(MaxHomeruns, seasonHomeruns);
        MaxRuns = std::max(MaxRuns, seasonRuns);
    }
    // Ages the player and lets him evolve while the season counters are still unfolded.
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);

    // Each pair is added and then zeroed, which leaves the career value unchanged: 900 initial and
    // 170 season hits give 1070 both before and after.
    initialRuns += seasonRuns;
    seasonRuns = 0;
    initialHits += seasonHits;
    seasonHits = 0;
    initialBaseOnBall += seasonWalks;
    seasonWalks = 0;
    initialHomeruns += seasonHomeruns;
    seasonHomeruns = 0;
    initialStrikeouts += seasonStrikeouts;
    seasonStrikeouts = 0;
    // Errors have no career counterpart, so the count is simply dropped.
    SeasonErrors = 0;
    if (fromPreSeason) return;

    // One point of potential turns into bonus per season, and the return keeps a player who still
    // has potential from declining that year, even past 30.
    if (Potential > 0) {
        --Potential;
        ++PotentialBonus;
        return;
    }
    if (Age <= 30) return;
    Potential = 0;
    --PotentialBonus;
    // From 31 to 33 a player who is not legendary loses defense on a roll below 50, and a
    // legendary one keeps it. Past 33 the loss is certain. The roll is drawn only when it decides
    // the outcome, so reordering the conditions changes the random sequence.
    if (Age > 33 || (!IsLegendary() && RandomExtension::RollD100() < 50)) DefenseRating -= 5;
    // The floor applies even when nothing was lost, so a rating already under 10 is lifted to 10.
    DefenseRating = std::max(DefenseRating, 10);
    // Together with the decrement above, the bonus falls by 3 a season from age 35.
    if (Age > 34) PotentialBonus -= 2;
}

// GetWarForAge finds a season by its distance from the end of the list, so a skipped or repeated
// call shifts the earlier ages.
void BaseballPlayer::SaveSeasonWar(double averageRunsPerOut) { ListSeasonWars.push_back(GetSeasonWar(averageRunsPerOut)); }

bool BaseballPlayer::ShouldRetireBecauseOfPerformance() { return GetPlayerPrice() < 2; }

bool BaseballPlayer::CanTrain(TrainingType type) const {
    switch (type) {
    case TrainingType::Power: return TrainingPowerLevel < TRAINING_TRACK_MAX;
    case TrainingType::SpeedOrCommand: return TrainingSpeedOrCommandLevel < TRAINING_TRACK_MAX;
    case TrainingType::Defense: return !HasTrainedDefense;
    default: return CanBeTrained();
    }
}

int BaseballPlayer::GetTrainingLevel(TrainingType type) const {
    switch (type) {
    case TrainingType::Power: return TrainingPowerLevel;
    case TrainingType::SpeedOrCommand: return TrainingSpeedOrCommandLevel;
    case TrainingType::Defense: return HasTrainedDefense ? TRAINING_TRACK_MAX : 0;
    default: return TrainingBonus;
    }
}

// Integer division rounds down: levels 5, 4 and 3 with trained defense sum to 17 and give 4.
int BaseballPlayer::GetGeneralTrainingLevel() const {
    const int64_t sum = int64_t{TrainingBonus} + TrainingPowerLevel + TrainingSpeedOrCommandLevel +
                        (HasTrainedDefense ? TRAINING_TRACK_MAX : 0);
    return ClampToInt32(sum / 4);
}

void BaseballPlayer::TrainPlayer() {
    SportsPlayer::TrainPlayer();
    AddOrRemoveHitsBonus(MainTrainingHitsBonus());
}

// The three side tracks do nothing once full. The main training goes to the virtual overload, and
// no limit is checked here for it.
void BaseballPlayer::TrainPlayer(TrainingType type) {
    switch (type) {
    case TrainingType::Power:
        if (TrainingPowerLevel < TRAINING_TRACK_MAX) ++TrainingPowerLevel;
        break;
    case TrainingType::SpeedOrCommand:
        if (TrainingSpeedOrCommandLevel < TRAINING_TRACK_MAX) ++TrainingSpeedOrCommandLevel;
        break;
    case TrainingType::Defense:
        if (!HasTrainedDefense) {
            HasTrainedDefense = true;
            DefenseRating += DEFENSE_TRAINING_BONUS;
        }
        break;
    default: TrainPlayer(); break;
    }
}

// A forced training adds the bonus each time and leaves the flag alone, so it neither needs nor
// uses up the regular one.
void BaseballPlayer::TrainDefense(bool forceTraining) {
    if (HasTrainedDefense && !forceTraining) return;
    DefenseRating += DEFENSE_TRAINING_BONUS;
    if (!forceTraining) HasTrainedDefense = true;
}

// With player level 3 and training bonus 2 the base price is (3 + 2) * 80 + 80 = 480. Being
// legendary adds 2 * 75 + 1 = 151.
int BaseballPlayer::GetNextTrainingLevelPrice() const {
    const int64_t bonus = std::llabs(int64_t{TrainingBonus});
    int64_t price = (int64_t{PlayerLevel} + bonus) * 80 + 80;
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += bonus * 50 + 1;
    if (Name == "Gravu" || Name == "Varnok") price -= 50;
    if (IsLegendary()) price += bonus * 75 + 1;
    return ClampToInt32(price);
}

int BaseballPlayer::GetNextTrainingLevelPrice(int currentLevel) const {
    return ClampToInt32(int64_t{PlayerLevel} * 75 + std::llabs(int64_t{currentLevel}) * 50 + 50);
}

// The main training is priced by the level formula here, not by the overload without arguments:
// level 3 with bonus 2 costs 225 + 100 + 50 = 375.
int BaseballPlayer::GetNextTrainingLevelPrice(TrainingType type) const {
    switch (type) {
    case TrainingType::Power: return GetNextTrainingLevelPrice(TrainingPowerLevel);
    case TrainingType::SpeedOrCommand: return GetNextTrainingLevelPrice(TrainingSpeedOrCommandLevel);
    case TrainingType::Defense: return GetDefenseTrainingPrice();
    default: return GetNextTrainingLevelPrice(TrainingBonus);
    }
}

// The price moves in steps of ten rating points: 75 gives a = 7 and 2187 + 1400 = 3587. Ratings
// below 20 cost the minimum of 300, and from 80 on the maximum of 8000 applies.
int BaseballPlayer::GetDefenseTrainingPrice() const {
    const int a = std::clamp(DefenseRating / 10, 0, 10);
    const int price = Platform::TruncateToInt(std::pow(3.0, a) + 200.0 * a);
    return std::clamp(price, 300, 8000);
}

int BaseballPlayer::GetChangePositionPrice() const { return std::max(1024, GetDefenseTrainingPrice()); }

bool BaseballPlayer::CanReceiveSixthStarTraining() const {
    const int64_t sum = int64_t{TrainingBonus} + TrainingPowerLevel + TrainingSpeedOrCommandLevel +
                        (HasTrainedDefense ? TRAINING_TRACK_MAX : 0);
    // Four full tracks sum to 20. After the upgrade they sum to 5 + 6 + 6 + 5 = 22, still in
    // range, so the power level check is what prevents a second one.
    return sum >= 20 && sum <= 23 && PlayerLevel == PLAYER_LEVEL_ALL_STAR && TrainingPowerLevel < SIXTH_STAR_LEVEL;
}

void BaseballPlayer::UpgradeSixthStarTraining() {
    TrainingPowerLevel = SIXTH_STAR_LEVEL;
    TrainingSpeedOrCommandLevel = SIXTH_STAR_LEVEL;
}

void BaseballPlayer::AddOrRemoveHitsBonus(int bonus) {
    // A stored value that is not a number starts again from 0 rather than staying unbounded.
    const double current = std::isnan(BonusHits) ? 0.0 : BonusHits;
    BonusHits = std::clamp(current + bonus, -HITS_BONUS_LIMIT, HITS_BONUS_LIMIT);
}

// With three or more seasons only the latest three count. A result of 0 also serves GetWarForAge
// as the sign that there is no projection.
double BaseballPlayer::GetProjectedWar() const {
    const size_t n = ListSeasonWars.size();
    if (n > 2) return WeightedWar(ListSeasonWars[n - 3], ListSeasonWars[n - 2], ListSeasonWars[n - 1], Age);
    return PlayerLevel >= PLAYER_LEVEL_NORMAL ? GetCareerQuickWar() : 0.0;
}

// Reads the first three entries, unlike GetProjectedWar, which reads the last three; the caller
// passes them oldest first.
double BaseballPlayer::GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age) {
    if (listYearlyWars.size() < 3) return 0;
    return WeightedWar(listYearlyWars[0], listYearlyWars[1], listYearlyWars[2], age);
}

double BaseballPlayer::GetWarForAge(int age) const {
    const double projected = GetProjectedWar();
    if (projected == 0) return 0;
    const int64_t count = static_cast<int64_t>(ListSeasonWars.size());
    // The current age has the projection, earlier ages their recorded season (the last entry is
    // the season at the current age minus 1), 0 before the first recorded season.
    auto known = [&](int64_t a) -> double {
        if (a == Age) return projected;
        // At age 27 with four recorded seasons, age 26 maps to index 3, age 23 to index 0, and age
        // 22 to -1, which yields 0.
        const int64_t index = a + count - Age;
        return index >= 0 && index < count ? ListSeasonWars[static_cast<size_t>(index)] : 0.0;
    };
    if (age <= Age) return known(age);
    // A later age is projected from the three ages before it; walking up once keeps this linear
    // instead of asking for every earlier age three times over.
    double w1 = known(int64_t{Age} - 2);
    double w2 = known(int64_t{Age} - 1);
    double w3 = projected;
    // From 2, 3 and a projection of 4 at age 27, age 28 gets 0.2 + 2.8 = 3.0; the window then
    // becomes 3, 4, 3.0 and age 29 gets 2.74. The 64-bit counter lets the loop end even for the
    // largest int age.
    for (int64_t a = int64_t{Age} + 1; a <= age; ++a) {
        const double next = WeightedWar(w1, w2, w3, a);
        w1 = w2;
        w2 = w3;
        w3 = next;
    }
    return w3;
}

// Below 90 the price drops by 1 for every three full points missing: 84 gives 6, and 72 or less
// gives the minimum of 2.
int BaseballPlayer::GetInternationalPrice() const {
    const int64_t rating = GetPlayerRating();
    if (rating >= 90) return 8;
    return ClampToInt32(std::max<int64_t>(2, 8 - (90 - rating) / 3));
}

void BaseballPlayer::OnPlayerGenerated(bool) {}

void BaseballPlayer::SetStatsFromProdigy(const ProdigyCharacter& character) {
    // Goes through the virtual overload, so a subclass that overrides it receives all four skills.
    SetStatsFromProdigy(character.Skill1, character.Skill2, character.Skill3, character.Skill4);
}

void BaseballPlayer::SetStatsFromProdigy(int, int, int, int skill4) {
    IsProdigy = true;
    DefenseRating = skill4;
}

void BaseballPlayer::ResetAllCareerStatsForMyPlayer() { initialStrikeouts = 0; }

void BaseballPlayer::UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) {
    SportsPlayer::UpdateFromFranchisePlayer(stat1, stat2, stat3, stat4, stat5);
    // Set after the base call, so the fourth stat is the defense rating that remains.
    DefenseRating = stat4;
}

int BaseballPlayer::RoundPrice(float price) {
    if (!(price > 0)) return 0; // also a price that is not a number
    const float whole = std::floor(price);
    const float fraction = price - whole;
    float rounded = whole;
    // Exact halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(whole, 2.0f) != 0)) rounded = whole + 1;
    return Platform::TruncateToInt(rounded);
}

} // namespace VexoEngine20
