/*
 * Keeps a hockey player's season and career counters and turns them into ratings, prices, win
 * shares and a yearly history. GeneratePlayer invents a career, CalculateBaseStats freezes
 * averages from it, and most ratings read those frozen values. FinishGame adds a game to the
 * season counters, and UpdatePlayerAfterSeason moves them into the career ones and clears them.
 * Code that reads season figures, such as SaveSeasonWar, EvolvePlayerIfNeeded or the
 * HockeyPlayerHistory constructor, therefore has to run before that move.
 */
#include "engine/sports/hockey/roster/HockeyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/RandomExtension.h"
#include "engine/sports/hockey/game/HockeyGameConsts.h"
#include "engine/sports/hockey/game/HockeyGameStats.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

using C = HockeyGameConsts;
using Platform::Ratio;

int32_t Whole(double value) { return Platform::TruncateToInt(value); }
int Gauss() { return RandomExtension::RollGaussianD100(); }

} // namespace

HockeyPlayer::HockeyPlayer()
    : HockeyPlayer(Draws{RandomExtension::NextInt(20, 99), RandomExtension::RollGaussianD100()}) {}

// The two draws come first, in the braced list's order; the base's draws follow.
HockeyPlayer::HockeyPlayer(Draws draws) : SportsPlayer() {
    DefenseRating = draws.defenseRating;
    goalieDurability = draws.goalieDurability;
}

// Season and career counters are stored separately, so a season saved half way can still be
// finished and rolled over later.
void HockeyPlayer::Visit(Platform::Archive& a) {
    SportsPlayer::Visit(a);
    a.Field("SeasonGoals", SeasonGoals);
    a.Field("SeasonAssists", SeasonAssists);
    a.Field("SeasonPenaltiesTime", SeasonPenaltiesTime);
    a.Field("SeasonEvenStrengthGoals", SeasonEvenStrengthGoals);
    a.Field("SeasonPowerPlayGoals", SeasonPowerPlayGoals);
    a.Field("SeasonShortHandedGoals", SeasonShortHandedGoals);
    a.Field("SeasonGameWinningGoals", SeasonGameWinningGoals);
    a.Field("SeasonEvenStrengthAssists", SeasonEvenStrengthAssists);
    a.Field("SeasonPowerPlayAssists", SeasonPowerPlayAssists);
    a.Field("SeasonShortHandedAssists", SeasonShortHandedAssists);
    a.Field("SeasonShotsOnGoal", SeasonShotsOnGoal);
    a.Field("SeasonBlocks", SeasonBlocks);
    a.Field("SeasonHits", SeasonHits);
    a.Field("SeasonFaceoffWins", SeasonFaceoffWins);
    a.Field("SeasonFaceoffLosses", SeasonFaceoffLosses);
    a.Field("SeasonHatTricks", SeasonHatTricks);
    a.Field("SeasonGoalsMadeOnIce", SeasonGoalsMadeOnIce);
    a.Field("SeasonGoalsAgainstOnIce", SeasonGoalsAgainstOnIce);
    a.Field("HasTrainedDefense", HasTrainedDefense);
    a.Field("PotentialBonus", PotentialBonus);
    a.Field("DefenseRating", DefenseRating);
    a.Field("ListSeasonWars", ListSeasonWars);
    a.Field("careerGoals", careerGoals);
    a.Field("careerAssists", careerAssists);
    a.Field("careerPoints", careerPoints);
    a.Field("careerPenaltiesTime", careerPenaltiesTime);
    a.Field("careerEvenStrengthGoals", careerEvenStrengthGoals);
    a.Field("careerPowerPlayGoals", careerPowerPlayGoals);
    a.Field("careerShortHandedGoals", careerShortHandedGoals);
    a.Field("careerGameWinningGoals", careerGameWinningGoals);
    a.Field("careerEvenStrengthAssists", careerEvenStrengthAssists);
    a.Field("careerPowerPlayAssists", careerPowerPlayAssists);
    a.Field("careerShortHandedAssists", careerShortHandedAssists);
    a.Field("careerShotsOnGoal", careerShotsOnGoal);
    a.Field("careerBlocks", careerBlocks);
    a.Field("careerHits", careerHits);
    a.Field("careerFaceoffWins", careerFaceoffWins);
    a.Field("careerFaceoffLosses", careerFaceoffLosses);
    a.Field("careerHatTricks", careerHatTricks);
    a.Field("careerGoalsMadeOnIce", careerGoalsMadeOnIce);
    a.Field("careerGoalsAgainstOnIce", careerGoalsAgainstOnIce);
    a.Field("SeasonGoalsAgainst", SeasonGoalsAgainst);
    a.Field("SeasonShotsAgainst", SeasonShotsAgainst);
    a.Field("SeasonSavesAgainst", SeasonSavesAgainst);
    a.Field("SeasonWins", SeasonWins);
    a.Field("SeasonLoses", SeasonLoses);
    a.Field("SeasonShutouts", SeasonShutouts);
    a.Field("SeasonQualityStarts", SeasonQualityStarts);
    a.Field("SeasonReallyBadStarts", SeasonReallyBadStarts);
    a.Field("careerGoalsAgainst", careerGoalsAgainst);
    a.Field("careerShotsAgainst", careerShotsAgainst);
    a.Field("careerSavesAgainst", careerSavesAgainst);
    a.Field("careerWins", careerWins);
    a.Field("careerLoses", careerLoses);
    a.Field("careerShutouts", careerShutouts);
    a.Field("careerQualityStarts", careerQualityStarts);
    a.Field("careerReallyBadStarts", careerReallyBadStarts);
    a.Field("goalieDurability", goalieDurability);
    a.Field("BaseFieldGoalPercentage", BaseFieldGoalPercentage);
    a.Field("BaseAssistsPerGame", BaseAssistsPerGame);
    a.Field("BaseHitsPerGame", BaseHitsPerGame);
    a.Field("BaseBlocksPerGame", BaseBlocksPerGame);
    a.Field("BaseGoalieSavesPercentage", BaseGoalieSavesPercentage);
    a.Field("MaxGoals", MaxGoals);
    a.Field("MaxAssists", MaxAssists);
    a.Field("MaxBlocks", MaxBlocks);
    a.Field("MaxSaves", MaxSaves);
    a.Field("LastGameScore", LastGameScore);
    a.Field("Order", Order);
    a.Field("PreferedPosition", PreferedPosition);
}

double HockeyPlayer::GetAmplitude() { return RandomExtension::NextDouble(GENERATE_MIN_AMPLITUDE, GENERATE_MAX_AMPLITUDE); }

// Writes only career counts, as if the player had already played for years. The Base values stay
// untouched until CalculateBaseStats runs.
std::shared_ptr<HockeyPlayer> HockeyPlayer::GeneratePlayer(const std::string& name, int position, int level,
                                                           double coefficient) {
    auto p = std::make_shared<HockeyPlayer>();
    p->Name = name;
    p->PlayerLevel = level;
    p->PreferedPosition = position;
    // A coefficient of -1 is a marker, not a factor: it asks for the coefficient that belongs to
    // the player's level.
    const double coef = coefficient == -1 ? p->GetCoeffByLevel() : coefficient;
    // With a coefficient and an amplitude of 1, level 0 gives 120 past games and level 2 gives
    // 360. The counts below scale with this number.
    const int games = Whole((level + 1) * 120 * coef * GetAmplitude());
    p->InitialGames = games;
    // coefficient x (g / 100 x average x 2) / 82 x games x amp, g drawn before amp.
    auto withGauss = [&](double average) {
        // The draws are separate statements because the operands of a single expression may be
        // evaluated in any order. A g of 50 yields exactly the average, since 50 / 100 * 2 is 1.
        const int g = Gauss();
        const double amp = GetAmplitude();
        return Whole(coef * (g / 100.0 * average * 2) / C::SEASON_GAMES * games * amp);
    };
    // The same scaling without the Gaussian factor, so only the amplitude makes these counts vary
    // between players of equal games.
    auto plain = [&](double average) { return Whole(coef * average / C::SEASON_GAMES * games * GetAmplitude()); };
    if (position < POSITION_DEFENSE) {
        p->careerGoals = withGauss(C::OFFENSE_AVERAGE_GOALS);
        p->careerAssists = withGauss(C::OFFENSE_AVERAGE_ASSISTS);
        p->careerShotsOnGoal = withGauss(C::OFFENSE_AVERAGE_SHOTS);
        p->careerBlocks = withGauss(C::OFFENSE_AVERAGE_BLOCKS);
        p->careerHits = plain(C::OFFENSE_AVERAGE_HITS);
        const double faceoffs = coef * C::OFFENSE_FACEOFF_NUMBER / C::SEASON_GAMES * games;
        // The coefficient enters twice, and wingers take the centre's share too.
        p->careerFaceoffWins = Whole(coef * faceoffs * C::OFFENSE_FACEOFF_CENTER_PERCENTAGE);
        // Losses are the remainder of the truncated total, so wins and losses add up to it.
        p->careerFaceoffLosses = Whole(faceoffs) - p->careerFaceoffWins;
    } else if (position == POSITION_GOALIE) {
        p->careerShotsAgainst = Whole(games * 4.5060975609756095 * GetAmplitude());
        // Saves are 87 to 94 percent of the shots and goals against are the rest, so the three
        // counts agree: 1000 shots at 0.9 give 900 saves and 100 goals.
        p->careerSavesAgainst = Whole(RandomExtension::NextDouble(0.87, 0.94) * p->careerShotsAgainst);
        p->careerGoalsAgainst = p->careerShotsAgainst - p->careerSavesAgainst;
        p->careerWins = Whole(coef * C::GOALIE_AVERAGE_WINS_PERCENTAGE * games);
        // Each past game of a goalie counts as either a win or a loss.
        p->careerLoses = Whole(p->InitialGames) - p->careerWins;
    } else {
        p->careerGoals = plain(C::DEFENSE_AVERAGE_GOALS);
        p->careerAssists = withGauss(C::DEFENSE_AVERAGE_ASSISTS);
        p->careerShotsOnGoal = plain(C::DEFENSE_AVERAGE_SHOTS);
        p->careerBlocks = withGauss(C::DEFENSE_AVERAGE_BLOCKS);
        p->careerHits = plain(C::DEFENSE_AVERAGE_HITS);
    }
    // Minutes in proportion to the games, like every other career count: a flat draw would give a
    // rookie of few games several times a veteran's foul chance, and the league's rate would climb
    // as rookies fill the rosters season after season.
    p->careerPenaltiesTime = Whole(Gauss() / 100.0 * C::AVERAGE_PENALTY_MINUTES * 2 / C::SEASON_GAMES * games);
    return p;
}

// Running this again later overwrites the declines that UpdatePlayerAfterSeason has taken from the
// Base values with fresh averages.
void HockeyPlayer::CalculateBaseStats() {
    // A goalie has neither goals nor shots: 0, not a number that would reach the saved record.
    BaseFieldGoalPercentage = Ratio(Goals(), Shots());
    BaseAssistsPerGame = GetAssistsPerGame();
    BaseHitsPerGame = GetHitsPerGame();
    BaseBlocksPerGame = GetBlocksPerGame();
    // A goalie without shots against gets 1 here, whereas GetSavingPercentageForGoalie returns 0
    // for him.
    if (IsGoalie()) BaseGoalieSavesPercentage = 1 - Ratio(GoalieGoalsAgainst(), GoalieShotsAgainst());
    if (IsLegendary()) DefenseRating = RandomExtension::NextInt(80, 99);
}

// There are three ways through. Without a line the player gets the team's morale change and rests;
// with a line but not playing his counts are added and he rests; otherwise he also counts a game,
// spends energy and may set new personal bests.
void HockeyPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, const HockeyGameStats* stats) {
    AddOrRemoveMorale(hasTeamWon ? 10 : -10);
    if (stats && wasPlaying) {
        ++SeasonGames;
        // The game's own score comes on top of the team result: a win with a GameSuccess of 12
        // asks for 10 and then 12 more morale.
        AddOrRemoveMorale(stats->GameSuccess);
    }
    if (IsGoalie()) InitGoalieEnergy();
    auto rest = [this] {
        RestForInjury(true);
        addOrRemoveEnergy(15);
    };
    if (!stats) {
        rest();
        return;
    }
    // Holds the highest game score since UpdatePlayerAfterSeason last reset it to 0, so a weaker
    // game leaves it unchanged.
    LastGameScore = std::max(LastGameScore, stats->GetGameScore());
    SeasonGoals += stats->Goals;
    SeasonAssists += stats->Assists;
    // The game counts penalty seconds, the player minutes: without them the foul chance (penalty
    // minutes per game) would thin out season after season as the games played grow.
    SeasonPenaltiesTime += stats->Penalties / 60;
    SeasonShotsOnGoal += stats->ShotsMade;
    SeasonHits += stats->Hits;
    SeasonBlocks += stats->Blocks;
    SeasonGoalsMadeOnIce += stats->GoalsOnIce;
    SeasonGoalsAgainstOnIce += stats->GoalsAgainstOnIce;
    if (stats->Goals >= 3) ++SeasonHatTricks;
    // Faceoffs are kept for offensive players and the goalkeeping counts for goalies; for a
    // defender neither group is added.
    if (IsOffensivePlayer()) {
        SeasonFaceoffWins += stats->FaceoffWins;
        SeasonFaceoffLosses += stats->FaceoffLosses;
    } else if (IsGoalie()) {
        SeasonSavesAgainst += stats->Saves;
        SeasonShotsAgainst += stats->ShotsAgainst;
        SeasonGoalsAgainst += stats->GoalsAgainst;
        if (hasTeamWon) ++SeasonWins;
        else ++SeasonLoses;
        if (stats->GoalsAgainst == 0) ++SeasonShutouts;
        const int sa = stats->ShotsAgainst;
        const int ga = stats->GoalsAgainst;
        // The case of no goals is taken out first, which also avoids 0 / 0. A goal against also
        // counts as a shot against in HockeyGameStats, so sa is above 0 in the division.
        const double sv = ga == 0 ? 1.0 : 1 - static_cast<double>(ga) / sa;
        // The season counters already include this game, so the game is compared with an average
        // it has itself moved.
        const double seasonSv = SeasonShotsAgainst == 0 ? 0.0 : 1 - static_cast<double>(SeasonGoalsAgainst) / SeasonShotsAgainst;
        // With 18 shots and 2 goals the percentage is about 0.889, above 0.885, so the start is a
        // quality one. From 20 shots on it must beat the season's: against a season of 0.9, 30
        // shots with 4 goals (0.867) count as neither, and 5 goals (0.833) as really bad.
        if (sa < 20 && (sa == 0 || ga == 0 || sv > 0.885)) ++SeasonQualityStarts;
        else if (sv > seasonSv) ++SeasonQualityStarts;
        else if (sv < 0.85) ++SeasonReallyBadStarts;
        MaxSaves = std::max(MaxSaves, stats->Saves);
    }
    if (!wasPlaying) {
        rest();
        return;
    }
    RestForInjury(false);
    // A goalie's cost depends on durability: 70 gives 7 - 10 = -3 and 100 gives 0. Other players
    // lose 1.
    addOrRemoveEnergy(IsGoalie() ? goalieDurability / 10 - 10 : -1);
    MaxGoals = std::max(MaxGoals, stats->Goals);
    MaxAssists = std::max(MaxAssists, stats->Assists);
    MaxBlocks = std::max(MaxBlocks, stats->Blocks);
}

// A percentage of 0.09 is the middle, rated 50. At 0.121 the excess of 0.031 gives 15.5, cut to
// 15, so the rating is 65. The value is not clamped.
int HockeyPlayer::GetShootingRating() const { return Whole((BaseFieldGoalPercentage - 0.09) * 500) + 50; }
int HockeyPlayer::GetBlocksRating() const { return Whole(BaseBlocksPerGame * 80); }
// Half an assist a game gives 80, as does one block a game in the rating above.
int HockeyPlayer::GetAssistsRating() const { return Whole(BaseAssistsPerGame * 160); }

int HockeyPlayer::GetDefenseRating() const {
    // Averages are stretched to 82 games. One block and two hits a game give v = 65.6 + 32.8 =
    // 98.4 and a rating of 70. The curve peaks near 94 at a v of about 198 and falls beyond it.
    const double v = BaseBlocksPerGame * 82 * 0.8 + std::max(BaseBlocksPerGame, BaseHitsPerGame) * 82 * 0.2;
    const int rating = Whole(0.9488 * v - 0.0024 * v * v + 0.7901);
    return IsLegendary() ? std::max(rating, 92) : rating;
}

int HockeyPlayer::GetDefenseDraftRating() const { return Whole(GetDefenseRating() * 0.8); }

int HockeyPlayer::GetGoalieSavesRating() const {
    const double x = BaseGoalieSavesPercentage * 100;
    // A save percentage of 0.91 means x = 91: the curve gives about 86.4, and 80 percent of that
    // is cut to 69.
    return Whole((0.1781 * x * x - 28.374 * x + 1189.6 + 4) * 0.8);
}

int HockeyPlayer::GetGoalieDurabilityRating() const { return Whole(goalieDurability * 0.8); }

int HockeyPlayer::GetPlayerRating() const {
    double rating;
    if (IsDefensivePlayer()) {
        rating = GetDefenseRating() * 0.15 + GetBlocksRating() * 0.75 + GetShootingRating() * 0.1;
    } else if (IsGoalie()) {
        // Both goalie ratings carry a factor of 0.8, which 1.25 cancels. A saves rating of 69 and
        // a durability rating of 56 give 67.7 * 1.25, cut to 84.
        rating = (GetGoalieSavesRating() * 0.9 + GetGoalieDurabilityRating() * 0.1) * 1.25;
    } else {
        // Forwards are rated by points per 82 games: 82 points in 82 games give 5.4 + 23.3 + 61,
        // cut to 89.
        const double a = Ratio(Goals() + Assists(), PlayedGames()) * 82;
        rating = 0.0008 * a * a + 0.2845 * a + 61;
    }
    if (IsLegendary()) rating = std::max(rating, 92.0);
    // The result lies between 60 and 99, so even the weakest player rates 60. GetPlayerPrice
    // depends on this range.
    return Whole(std::clamp(rating, 60.0, 99.0));
}

int HockeyPlayer::GetPlayerPrice() {
    const double r = GetPlayerRating();
    // The curve has its lowest point near a rating of 56.5, below the minimum of 60, so a better
    // rating means a higher price. A rating of 80 adds about 6.8 and one of 90 about 15.2.
    double p = GetBasePrice() + 0.0148 * r * r - 1.6738 * r + 46;
    // The minimum of 1 comes before the bonuses and spares rookies, who can fall to the final
    // limit of 0.
    if (PlayerLevel != PLAYER_LEVEL_ROOKIE) p = std::max(p, 1.0);
    auto has = [this](int title) { return std::find(ListTitles.begin(), ListTitles.end(), title) != ListTitles.end(); };
    // Only the best title group counts: an MVP who is also an all-star gets 5, not 8.
    if (has(TITLE_MVP)) p += 5;
    else if (has(TITLE_MVP_CANDIDATE) || has(TITLE_ALL_STAR) || has(TITLE_ROOKIE_YEAR)) p += 3;
    else if (has(TITLE_POSITION_YEAR)) p += 2;
    if (IsLegendary()) p += 2;
    // These reductions come last and so cover the title and legend bonuses too. A defender at 30
    // drops to 24; at 24 or below he keeps his price.
    if (IsGoalie()) p /= 2;
    else if (IsDefensivePlayer() && p > 24) p *= 0.8;
    // Halves go to the even neighbour: 6.5 becomes 6 and 7.5 becomes 8.
    return Platform::RoundHalfToEvenToInt(std::max(p, 0.0));
}

int HockeyPlayer::GetPlayerArchetype() const {
    const int shooting = GetShootingRating();
    const int assists = GetAssistsRating();
    const int defense = GetDefenseDraftRating();
    const int blocks = GetBlocksRating();
    // The first match wins, so the order of the tests is part of the result. A forward with 80 for
    // shooting and 60 for assists is a sharp shooter, although he would pass the next test as
    // well.
    if (Age <= 21 && GetPlayerRating() > 80) return PLAYER_TYPE_YOUNG_TALENT;
    if (IsOffensivePlayer()) {
        if (shooting > 75) return PLAYER_TYPE_SHARP_SHOOTER;
        if (shooting > 55 && assists > 55) return PLAYER_TYPE_ELITE_SHOOTER;
        if (assists > 65) return PLAYER_TYPE_SHOT_CREATOR;
        if (defense > 60) return PLAYER_TYPE_DEFENDING_FORWARD;
    }
    // This test is open to every position, and forwards who matched nothing above arrive here too.
    // Anyone but a defender who fails it gets -1, meaning no archetype.
    if (blocks > 60) return PLAYER_TYPE_DEFENDING_FORWARD;
    if (!IsDefensivePlayer()) return -1;
    if (defense > 60) return PLAYER_TYPE_ELITE_DEFENDER;
    if (shooting > 60) return PLAYER_TYPE_WILDCARD_DEFENDER;
    return -1;
}

// The price is a whole number, so this means a price of 0 or 1.
bool HockeyPlayer::ShouldRetireBecauseOfPerformance() { return GetPlayerPrice() < 2; }

bool HockeyPlayer::IsMvp() { return std::find(ListTitles.begin(), ListTitles.end(), TITLE_MVP) != ListTitles.end(); }

bool HockeyPlayer::IsPlayingAtPosition(const std::string& position) const {
    // The range test guards the array access below, so an unknown position simply matches nothing.
    if (PreferedPosition < 0 || PreferedPosition >= static_cast<int>(POSITIONS.size())) return false;
    return POSITIONS[static_cast<size_t>(PreferedPosition)] == position;
}

void HockeyPlayer::EvolvePlayerIfNeeded() {
    if (SeasonGames < 26) return;
    // A rookie moves up one step per call: even after 40 strong games he becomes normal first,
    // because the elite test sits in the else branch.
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) PlayerLevel = PLAYER_LEVEL_NORMAL;
    else if (SeasonGames > 32 && GetSeasonPs() > 5) PlayerLevel = PLAYER_LEVEL_ELITE;
}

void HockeyPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    // The sum is made in 64 bits and then limited to the 32-bit range, so a huge career total
    // stops at the limit instead of overflowing. Clearing the season value keeps a second call
    // from counting it twice.
    auto roll = [](int32_t& season, int32_t& career) {
        career = Platform::SaturateToInt32(int64_t{career} + season);
        season = 0;
    };
    roll(SeasonGoals, careerGoals);
    roll(SeasonAssists, careerAssists);
    roll(SeasonPenaltiesTime, careerPenaltiesTime);
    roll(SeasonEvenStrengthGoals, careerEvenStrengthGoals);
    roll(SeasonPowerPlayGoals, careerPowerPlayGoals);
    roll(SeasonShortHandedGoals, careerShortHandedGoals);
    roll(SeasonGameWinningGoals, careerGameWinningGoals);
    roll(SeasonEvenStrengthAssists, careerEvenStrengthAssists);
    roll(SeasonPowerPlayAssists, careerPowerPlayAssists);
    roll(SeasonShortHandedAssists, careerShortHandedAssists);
    roll(SeasonShotsOnGoal, careerShotsOnGoal);
    roll(SeasonBlocks, careerBlocks);
    roll(SeasonHits, careerHits);
    roll(SeasonFaceoffWins, careerFaceoffWins);
    roll(SeasonFaceoffLosses, careerFaceoffLosses);
    roll(SeasonHatTricks, careerHatTricks);
    roll(SeasonGoalsMadeOnIce, careerGoalsMadeOnIce);
    roll(SeasonGoalsAgainstOnIce, careerGoalsAgainstOnIce);
    roll(SeasonGoalsAgainst, careerGoalsAgainst);
    roll(SeasonShotsAgainst, careerShotsAgainst);
    roll(SeasonSavesAgainst, careerSavesAgainst);
    roll(SeasonWins, careerWins);
    roll(SeasonLoses, careerLoses);
    roll(SeasonShutouts, careerShutouts);
    roll(SeasonQualityStarts, careerQualityStarts);
    roll(SeasonReallyBadStarts, careerReallyBadStarts);
    LastGameScore = 0;
    if (!fromPreSeason) {
        // Remaining potential is used up first and holds off ageing: a player of 32 with Potential
        // 1 gains a PotentialBonus this time and loses nothing. Without potential, players under
        // 31 stay as they are.
        if (Potential >= 1) {
            --Potential;
            ++PotentialBonus;
        } else if (Age >= 31) {
            Potential = 0;
            PotentialBonus -= 1;
            BaseFieldGoalPercentage -= 0.01;
            BaseBlocksPerGame -= 0.2;
            BaseGoalieSavesPercentage -= 0.01;
            // Past 33 the loss is certain, for legends too. From 31 to 33 it depends on a roll,
            // and legends are spared.
            if (Age > 33) DefenseRating -= 5;
            else if (!IsLegendary() && RandomExtension::RollD100() < 50) DefenseRating -= 5;
            DefenseRating = std::max(DefenseRating, 10);
            // This adds to the losses above: at 36 the total is 3 off PotentialBonus, 0.02 off the
            // shooting base and 0.3 off blocks per game.
            if (Age >= 35) {
                PotentialBonus -= 2;
                BaseFieldGoalPercentage -= 0.01;
                BaseBlocksPerGame -= 0.1;
                BaseGoalieSavesPercentage -= 0.01;
            }
        }
    }
    if (std::find(ListTitles.begin(), ListTitles.end(), TITLE_ALL_STAR) != ListTitles.end() &&
        PlayerLevel != PLAYER_LEVEL_ALL_STAR)
        PlayerLevel = PLAYER_LEVEL_ALL_STAR;
}

void HockeyPlayer::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    AddTitle(TITLE_ALL_STAR);
}

int HockeyPlayer::GetNextTrainingLevelPrice() const {
    // The absolute value makes a bonus of -2 cost as much as one of 2. Level 1 with either costs
    // (1 + 2) * 100 + 100 = 400 before the surcharges, which add up if both apply.
    const int bonus = std::abs(TrainingBonus);
    int price = (PlayerLevel + bonus) * 100 + 100;
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += bonus * 60 + 1;
    if (IsLegendary()) price += bonus * 75 + 1;
    return price;
}

void HockeyPlayer::TrainDefense(bool force) {
    // A forced training ignores the flag and also leaves it unset, so it does not use up the
    // player's ordinary one.
    if (HasTrainedDefense && !force) return;
    DefenseRating += 10;
    if (!force) HasTrainedDefense = true;
}

int HockeyPlayer::GetDefenseTrainingPrice() const {
    // The price triples with every ten points: 55 gives 243 + 100 = 343 and 80 gives 6661. Below
    // 50 the lower limit of 300 applies, and from 90 on the upper one of 7000.
    const int exponent = std::clamp(DefenseRating / 10, 0, 10);
    return std::clamp(Whole(std::pow(3.0, exponent) + 100), 300, 7000);
}

double HockeyPlayer::GetShootingPercentage() const { return Ratio(Goals(), Shots()); }
double HockeyPlayer::GetSeasonShootingPercentage() const { return Ratio(SeasonGoals, SeasonShotsOnGoal); }
double HockeyPlayer::GetSavingPercentageForGoalie() const {
    return GoalieShotsAgainst() == 0 ? 0.0 : 1 - static_cast<double>(GoalieGoalsAgainst()) / GoalieShotsAgainst();
}
double HockeyPlayer::GetSeasonSavingPercentage() const {
    return SeasonShotsAgainst == 0 ? 0.0 : 1 - static_cast<double>(SeasonGoalsAgainst) / SeasonShotsAgainst;
}
double HockeyPlayer::GetAssistsPerGame() const { return Ratio(Assists(), PlayedGames()); }
double HockeyPlayer::GetHitsPerGame() const { return Ratio(Hits(), PlayedGames()); }
double HockeyPlayer::GetBlocksPerGame() const { return Ratio(Blocks(), PlayedGames()); }
double HockeyPlayer::GoalsAgainstAverage() const { return Ratio(GoalieGoalsAgainst(), PlayedGames()); }
double HockeyPlayer::SeasonGoalsAgainstAverage() const { return Ratio(SeasonGoalsAgainst, SeasonGames); }
double HockeyPlayer::GetFoulsPerGame() const { return Ratio(PenaltiesTime(), PlayedGames()) / 3; }
double HockeyPlayer::GetFaceoffWinPercentage() const {
    // One operand is widened to double before the addition, so two large counts cannot overflow an
    // int.
    return Ratio(FaceoffWins(), static_cast<double>(FaceoffWins()) + FaceoffLosses());
}
double HockeyPlayer::GetSeasonFaceoffWinPercentage() const {
    return Ratio(SeasonFaceoffWins, static_cast<double>(SeasonFaceoffWins) + SeasonFaceoffLosses);
}

double HockeyPlayer::GetGoalsCreated() const {
    const double games = PlayedGames();
    // An assist is worth half a goal, and both are scaled to 82 games. With 20 goals and 20
    // assists in 41 games this is (40 + 20) * 0.533, about 32.
    return (Ratio(Goals() * 82.0, games) + Ratio(Assists() * 82.0, games) * 0.5) * 0.5329341317365269;
}

// Works on the raw season counts without scaling to 82 games, so it grows as the season goes on.
double HockeyPlayer::GetSeasonGoalsCreated() const { return (SeasonAssists * 0.5 + SeasonGoals) * 0.5329341317365269; }

// Turns games and the on-ice goal difference into defensive shares. Over 82 games with a
// difference of 0 a forward gets about 0.64 and a defender about 7.65; a difference of 20 lifts
// the forward to about 2.21. Negative results become 0, and no games returns early because the
// formula divides by n.
double HockeyPlayer::DefensiveShares(double n, int onIceDifference) const {
    if (n == 0) return 0;
    const bool forward = IsOffensivePlayer();
    const double share = forward ? 0.7142857142857143 : 1.4285714285714286;
    const double k = forward ? 1 : 2;
    const double t = n * 194.35 / 82;
    const double first = t * share * (k / 24) * 0.7142857142857143;
    const double second = share * 0.14285714285714285 * (onIceDifference - t / (6 * n) * n);
    return std::max(0.0, (first + second) / 3.89 * 3);
}

double HockeyPlayer::GetSeasonDps() const {
    return DefensiveShares(SeasonGames, SeasonGoalsMadeOnIce - SeasonGoalsAgainstOnIce);
}

double HockeyPlayer::GetDps() const { return DefensiveShares(PlayedGames(), careerGoalsMadeOnIce - careerGoalsAgainstOnIce); }

double HockeyPlayer::GetSeasonPs() const { return IsGoalie() ? GetSeasonGps() : GetSeasonDps() + GetSeasonOps(); }

double HockeyPlayer::GetSeasonGps() const {
    if (SeasonGames == 0) return 0;
    const double m = SeasonGames * 60.0;
    // The minutes cancel out, leaving about 0.148 expected goals per shot. With 1000 shots and 90
    // goals against that is 148.3 - 90 = 58.3, or about 1.67 shares. More goals than expected make
    // the result negative.
    const double expected = m * (SeasonShotsAgainst / m / 0.4494 * 1.5833333333333335) * 0.0421;
    return (expected - SeasonGoalsAgainst) / 3.89 / 9;
}

double HockeyPlayer::GetGps() const {
    const double games = PlayedGames();
    // No games: no shares (the formula would divide 0 by 0).
    if (games == 0) return 0;
    const double m = games * 60;
    const double expected = m * (GoalieShotsAgainst() / m / 0.4494 * 1.5833333333333335) * 0.0421;
    // The games and the 82 cancel out as well, so this equals the season formula times 0.2857.
    return (games * (expected - GoalieGoalsAgainst()) / 82) / (games * 3.89 / 82) * 0.2857142857142857 / 9;
}

// The constant 2.184 is what GetSeasonWar subtracts for 82 games. Values are appended, so the
// newest season is last, and both GetProjectedWar and GetWarForAge count on that order.
void HockeyPlayer::SaveSeasonWar() { ListSeasonWars.push_back((GetSeasonPs() - 2.184) * 0.5); }

double HockeyPlayer::GetSeasonWar(int seasonGames) const {
    return (GetSeasonPs() - seasonGames * 0.03329268292682927 * 0.8) * 0.5;
}

double HockeyPlayer::GetWeightedWarFromWars(const std::vector<double>& wars, int age) {
    if (wars.size() < 3) return 0;
    // The list runs from oldest to newest, and the newest weighs most. Values 1, 2 and 3 at age 27
    // give 0.3 + (0.1 + 0.6 + 1.8) * 0.8 = 2.3. Above 30 the age term turns negative.
    return (30 - age) * 0.1 + (wars[0] * 0.1 + wars[1] * 0.3 + wars[2] * 0.6) * 0.8;
}

double HockeyPlayer::GetProjectedWar() const {
    if (ListSeasonWars.size() < 3) return 0;
    const std::vector<double> last(ListSeasonWars.end() - 3, ListSeasonWars.end());
    return GetWeightedWarFromWars(last, Age);
}

double HockeyPlayer::GetWarForAge(int age) const {
    const double projected = GetProjectedWar();
    // A projection of 0 is taken as too little history, so no other age is answered either.
    if (projected == 0) return 0;
    if (age == Age) return projected;
    if (age < Age) {
        // The last entry belongs to the year before the current age. With 5 entries at age 27, age
        // 26 reads index 4 and age 22 index 0; age 21 falls outside and gives 0.
        const int64_t index = static_cast<int64_t>(ListSeasonWars.size()) - (int64_t{Age} - age);
        if (index < 0 || index >= static_cast<int64_t>(ListSeasonWars.size())) return 0;
        return ListSeasonWars[static_cast<size_t>(index)];
    }
    // Older: each step back is at most as deep as the age gap, so the recursion ends.
    return GetWeightedWarFromWars({GetWarForAge(age - 3), GetWarForAge(age - 2), GetWarForAge(age - 1)}, age);
}

// Copies the season figures at the moment of construction. Built after UpdatePlayerAfterSeason, it
// would find the copied goal and assist counters already cleared.
HockeyPlayerHistory::HockeyPlayerHistory(const HockeyPlayer& p, const std::string& teamId)
    : PlayerId(p.Id), TeamId(teamId), SeasonGames(p.SeasonGames), SeasonPs(p.GetSeasonPs()), SeasonGoals(p.SeasonGoals),
      SeasonAssists(p.SeasonAssists), SeasonPenaltiesTime(p.SeasonPenaltiesTime), SeasonShotsOnGoal(p.SeasonShotsOnGoal),
      SeasonBlocks(p.SeasonBlocks), SeasonHits(p.SeasonHits), SeasonFaceoffWins(p.SeasonFaceoffWins),
      SeasonFaceoffLosses(p.SeasonFaceoffLosses), SeasonHatTricks(p.SeasonHatTricks) {
    // Goalies and skaters fill different groups of fields; the other group keeps its default
    // values.
    if (p.IsGoalie()) {
        SeasonGoalsAgainst = p.SeasonGoalsAgainst;
        SeasonShotsAgainst = p.SeasonShotsAgainst;
        SeasonSavesAgainst = p.SeasonSavesAgainst;
        SeasonWins = p.SeasonWins;
        SeasonLoses = p.SeasonLoses;
        SeasonShutouts = p.SeasonShutouts;
        SeasonQualityStarts = p.SeasonQualityStarts;
        SeasonReallyBadStarts = p.SeasonReallyBadStarts;
        SeasonGoalsAgainstAverage = p.SeasonGoalsAgainstAverage();
        SeasonGps = p.GetSeasonGps();
    } else {
        SeasonOps = p.GetSeasonOps();
        SeasonDps = p.GetSeasonDps();
    }
}

void HockeyPlayerHistory::Visit(Platform::Archive& a) {
    a.Field("PlayerId", PlayerId);
    a.Field("TeamId", TeamId);
    a.Field("SeasonGames", SeasonGames);
    a.Field("SeasonPs", SeasonPs);
    a.Field("SeasonOps", SeasonOps);
    a.Field("SeasonDps", SeasonDps);
    a.Field("SeasonGps", SeasonGps);
    a.Field("SeasonGoals", SeasonGoals);
    a.Field("SeasonAssists", SeasonAssists);
    a.Field("SeasonPenaltiesTime", SeasonPenaltiesTime);
    a.Field("SeasonShotsOnGoal", SeasonShotsOnGoal);
    a.Field("SeasonBlocks", SeasonBlocks);
    a.Field("SeasonHits", SeasonHits);
    a.Field("SeasonFaceoffWins", SeasonFaceoffWins);
    a.Field("SeasonFaceoffLosses", SeasonFaceoffLosses);
    a.Field("SeasonHatTricks", SeasonHatTricks);
    a.Field("SeasonGoalsAgainst", SeasonGoalsAgainst);
    a.Field("SeasonShotsAgainst", SeasonShotsAgainst);
    a.Field("SeasonSavesAgainst", SeasonSavesAgainst);
    a.Field("SeasonWins", SeasonWins);
    a.Field("SeasonLoses", SeasonLoses);
    a.Field("SeasonShutouts", SeasonShutouts);
    a.Field("SeasonQualityStarts", SeasonQualityStarts);
    a.Field("SeasonReallyBadStarts", SeasonReallyBadStarts);
    a.Field("SeasonGoalsAgainstAverage", SeasonGoalsAgainstAverage);
}

double HockeyPlayerHistory::GetSeasonSavingPercentage() const {
    // Percentages are worked out from the stored counts instead of being saved, with the same
    // answer of 0 for no shots as the player's own season method.
    return SeasonShotsAgainst == 0 ? 0.0 : 1 - static_cast<double>(SeasonGoalsAgainst) / SeasonShotsAgainst;
}
double HockeyPlayerHistory::GetSeasonFaceoffWinPercentage() const {
    return Platform::Ratio(SeasonFaceoffWins, static_cast<double>(SeasonFaceoffWins) + SeasonFaceoffLosses);
}
double HockeyPlayerHistory::GetSeasonShootingPercentage() const { return Platform::Ratio(SeasonGoals, SeasonShotsOnGoal); }

std::string HockeyPlayerHistory::ToString() const {
    return "History for " + PlayerId + " playing for " + TeamId + " in " + std::to_string(SeasonGames) + " games";
}

} // namespace VexoEngine20
