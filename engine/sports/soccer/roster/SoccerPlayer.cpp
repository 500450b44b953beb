/*
 * Draws a player's raw skills, turns them into ratings, prices and wins above replacement, and
 * carries his counters through matches and seasons. Raw skills are the stored state; the rating
 * getters add training on top, and price, transfer value and retirement checks are built on the
 * resulting overall rating. FinishGame feeds the season counters, the score and war methods read
 * them, and UpdatePlayerAfterSeason folds them into the career totals and zeroes them. Whatever
 * judges a finished season, such as EvolvePlayerIfNeeded and SaveSeasonWar, therefore has to run
 * before that reset. Hidden potential is taken off the raw skills once and given back point by
 * point.
 */
#include "engine/sports/soccer/roster/SoccerPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/sports/soccer/roster/SoccerBadges.h"
#include "engine/sports/soccer/game/SoccerGameStats.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

// The base class's fields go first, then every data member this class declares, each under its own
// name. A member added to the header has to be added here too, or the archive never sees it.
void SoccerPlayer::Visit(Platform::Archive& a) {
    SportsPlayer::Visit(a);
    a.Field("LegendaryTiers", LegendaryTiers);
    a.Field("Position", Position);
    a.Field("PreferredWing", PreferredWing);
    a.Field("CurrentLineupPosition", CurrentLineupPosition);
    a.Field("CurrentLineupWing", CurrentLineupWing);
    a.Field("ShootingRating", ShootingRating);
    a.Field("PassingRating", PassingRating);
    a.Field("TechnicityRating", TechnicityRating);
    a.Field("DefenseRating", DefenseRating);
    a.Field("GoalkeeperRating", GoalkeeperRating);
    a.Field("SeasonGoals", SeasonGoals);
    a.Field("SeasonShots", SeasonShots);
    a.Field("SeasonShotsOnTarget", SeasonShotsOnTarget);
    a.Field("SeasonAssists", SeasonAssists);
    a.Field("SeasonPassesAttempts", SeasonPassesAttempts);
    a.Field("SeasonPassesMade", SeasonPassesMade);
    a.Field("SeasonPenaltyKicksMade", SeasonPenaltyKicksMade);
    a.Field("SeasonPenaltyKicksAttempts", SeasonPenaltyKicksAttempts);
    a.Field("SeasonFouls", SeasonFouls);
    a.Field("SeasonYellowCards", SeasonYellowCards);
    a.Field("SeasonRedCards", SeasonRedCards);
    a.Field("SeasonStops", SeasonStops);
    a.Field("SeasonXg", SeasonXg);
    a.Field("SeasonInterceptions", SeasonInterceptions);
    a.Field("GoalieSeasonWins", GoalieSeasonWins);
    a.Field("GoalieSeasonDraws", GoalieSeasonDraws);
    a.Field("GoalieSeasonLoses", GoalieSeasonLoses);
    a.Field("GoalieSeasonCleanSheets", GoalieSeasonCleanSheets);
    a.Field("CareerStartedGames", CareerStartedGames);
    a.Field("CareerGoals", CareerGoals);
    a.Field("CareerShots", CareerShots);
    a.Field("CareerShotsOnTarget", CareerShotsOnTarget);
    a.Field("CareerAssists", CareerAssists);
    a.Field("CareerPassesAttempts", CareerPassesAttempts);
    a.Field("CareerPassesMade", CareerPassesMade);
    a.Field("CareerPenaltyKicksMade", CareerPenaltyKicksMade);
    a.Field("CareerPenaltyKicksAttempts", CareerPenaltyKicksAttempts);
    a.Field("CareerFouls", CareerFouls);
    a.Field("CareerYellowCards", CareerYellowCards);
    a.Field("CareerRedCards", CareerRedCards);
    a.Field("CareerStops", CareerStops);
    a.Field("CareerXg", CareerXg);
    a.Field("GoalieCareerWins", GoalieCareerWins);
    a.Field("GoalieCareerDraws", GoalieCareerDraws);
    a.Field("GoalieCareerLoses", GoalieCareerLoses);
    a.Field("GoalieCareerCleanSheets", GoalieCareerCleanSheets);
    a.Field("PotentialShooting", PotentialShooting);
    a.Field("PotentialPassing", PotentialPassing);
    a.Field("PotentialTechnicity", PotentialTechnicity);
    a.Field("PotentialDefense", PotentialDefense);
    a.Field("PotentialGoalkeeping", PotentialGoalkeeping);
    a.Field("PotentialSpeed", PotentialSpeed);
    a.Field("TrainingTechnicityLevel", TrainingTechnicityLevel);
    a.Field("TrainingAssistsLevel", TrainingAssistsLevel);
    a.Field("TrainingDefenseLevel", TrainingDefenseLevel);
    a.Field("PotentialBonus", PotentialBonus);
    a.Field("BestRecentGameScore", BestRecentGameScore);
    a.Field("LastGameScore", LastGameScore);
    a.Field("ListBadges", ListBadges);
    a.Field("TotalSeasonRating", TotalSeasonRating);
    a.Field("ListSeasonWars", ListSeasonWars);
    a.Field("Strategy", Strategy);
}

// The steps build on each other: level before coefficient, raw draws before the line's scaling,
// scaling before the caps, and finished skills before the badge test, which reads the overall
// rating.
std::shared_ptr<SoccerPlayer> SoccerPlayer::GeneratePlayer(const std::string& name, PositionType position, int level,
                                                           double coeff, const SoccerBadges* badges) {
    auto p = std::make_shared<SoccerPlayer>();
    p->Name = name;
    p->PlayerLevel = level;
    p->Position = position;
    p->CurrentLineupPosition = position;
    if (level == PLAYER_LEVEL_ROOKIE) p->Age = RandomExtension::NextInt(16, 21);
    // Needs PlayerLevel to be set already, since the replacement coefficient comes from the level.
    if (coeff < 0.1) coeff = p->GetCoeffByLevel();
    p->ShootingRating = GenerateRatingFromCoeff(coeff);
    p->PassingRating = GenerateRatingFromCoeff(coeff);
    p->TechnicityRating = GenerateRatingFromCoeff(coeff);
    p->DefenseRating = GenerateRatingFromCoeff(coeff);
    p->PreferredWing = static_cast<PreferredWingType>(RandomExtension::NextInt(0, 2));
    // Scaling truncates towards zero: a Middle's shooting of 55 becomes 46 (46.75). A factor of
    // 1.2 can pass the limit, 80 giving 96, which is why the cap to 90 comes after the switch.
    auto scale = [](int32_t& skill, double by) { skill = static_cast<int32_t>(skill * by); };
    switch (position) {
    case PositionType::Goalkeeper:
        for (int32_t* skill : {&p->ShootingRating, &p->PassingRating, &p->TechnicityRating, &p->DefenseRating}) scale(*skill, 0.4);
        // A separate draw of 0 to 90 plus 30, so up to 120 before the clamp below brings it into
        // 50..90.
        p->GoalkeeperRating = GenerateRatingFromCoeff(coeff) + 30;
        break;
    case PositionType::Defense: scale(p->ShootingRating, 0.7); scale(p->DefenseRating, 1.2); break;
    case PositionType::Middle:
        scale(p->DefenseRating, 0.85);
        scale(p->ShootingRating, 0.85);
        scale(p->PassingRating, 1.2);
        break;
    case PositionType::Attack: scale(p->DefenseRating, 0.7); scale(p->ShootingRating, 1.2); break;
    default: break;
    }
    for (int32_t* skill : {&p->ShootingRating, &p->PassingRating, &p->TechnicityRating, &p->DefenseRating})
        *skill = std::min(*skill, 90);
    // This runs for every line. An outfield player still holds the field's default of 10 here and
    // leaves with 50.
    p->GoalkeeperRating = std::min(90, std::max(50, p->GoalkeeperRating));
    // Without the scouting world loaded there is no continent to come from: no origin is drawn.
    const auto& world = ScoutingEngine::GetInstance().ScoutingMetadata;
    if (world && !world->ListContinents.empty()) {
        const auto& continent = ListExtensions::Sample(world->ListContinents);
        // A continent entry may be null; the player then keeps his given name and gets no origin.
        if (continent) {
            p->ContinentId = continent->Id;
            if (!continent->ListCities.empty()) p->OriginCity = ListExtensions::Sample(continent->ListCities);
            // The name passed in is not guaranteed to survive: a roll of 49 or less replaces it
            // with one from the continent's list, so callers should read Name from the result.
            if (RandomExtension::RollD100() <= 49 && !continent->ListNames.empty())
                p->Name = ListExtensions::Sample(continent->ListNames);
        }
    }
    // The rating must be strictly above the catalogue's minimum. The roll comes second, so it is
    // spent only on players who qualify.
    if (badges && p->GetPlayerRating() > badges->MinRatingToGetBadge &&
        RandomExtension::RollD100() < badges->ProbabilityToGetBadge) {
        const auto available = badges->GetAvailableBadgesByPosition(position);
        if (!available.empty()) p->ListBadges.push_back(ListExtensions::Sample(available)->BadgeType);
    }
    return p;
}

// Scales a gaussian roll and thins out the top, with a result of 0..90. With a coefficient of 1.2,
// a roll of 50 gives 60 and stays. A roll of 80 gives 96: most of the time it drops to 80,
// otherwise it is usually redrawn between 80 and 89, and only if both rolls spare it does it end
// at the cap of 90.
int SoccerPlayer::GenerateRatingFromCoeff(double coeff) {
    int v = std::clamp(static_cast<int>(RandomExtension::RollGaussianD100() * coeff), 0, 99);
    if (v >= 81) {
        if (RandomExtension::RollD100() <= 92) v = std::min(80, v);
        // Tests the value again after the first cut, so a rating already lowered to 80 is not
        // redrawn.
        if (v >= 90 && RandomExtension::RollD100() <= 89) v = RandomExtension::NextInt(80, 89);
    }
    return std::min(90, v);
}

namespace {
// A raw 60 with 5 training levels and a malus of 10 gives 55. The lower bound of 1 keeps a heavy
// injury from producing zero or a negative skill.
int Effective(int raw, int track, int malus) { return std::clamp(raw + track - malus, 1, 99); }
// Takes doubles so that integer counters are not divided as integers, and answers 0 for an empty
// denominator, such as a player without a shot.
double Ratio(double n, double d) { return d == 0 ? 0.0 : n / d; }
} // namespace

// Two points per remaining day with a floor of 10: 3 days cost 10, 8 days cost 16, and no injury
// costs nothing.
int SoccerPlayer::GetInjuryMalus() const { return InjuryDays <= 0 ? 0 : std::max(10, 2 * InjuryDays); }
// Shooting and goalkeeping both read TrainingBonus, so one training step on that track raises the
// two together.
int SoccerPlayer::GetShootingRating(bool w) const { return Effective(ShootingRating, TrainingBonus, w ? GetInjuryMalus() : 0); }
int SoccerPlayer::GetPassingRating(bool w) const { return Effective(PassingRating, TrainingAssistsLevel, w ? GetInjuryMalus() : 0); }
int SoccerPlayer::GetTechnicityRating(bool w) const { return Effective(TechnicityRating, TrainingTechnicityLevel, w ? GetInjuryMalus() : 0); }
int SoccerPlayer::GetDefenseRating(bool w) const { return Effective(DefenseRating, TrainingDefenseLevel, w ? GetInjuryMalus() : 0); }
int SoccerPlayer::GetGoalKeepingRating(bool w) const { return Effective(GoalkeeperRating, TrainingBonus, w ? GetInjuryMalus() : 0); }

bool SoccerPlayer::HasBadge(BadgeType badge) const {
    return std::find(ListBadges.begin(), ListBadges.end(), badge) != ListBadges.end();
}

// The center cells overlap the sides: CenterLeft counts as both Left and Center, CenterRight as
// both Center and Right. A player whose cell is None matches no wing.
bool SoccerPlayer::PlaysOnWing(PreferredWingType wing) const {
    switch (wing) {
    case PreferredWingType::Left: return CurrentLineupWing == WingPosition::Left || CurrentLineupWing == WingPosition::CenterLeft;
    case PreferredWingType::Right: return CurrentLineupWing == WingPosition::CenterRight || CurrentLineupWing == WingPosition::Right;
    case PreferredWingType::Center:
        return CurrentLineupWing == WingPosition::CenterLeft || CurrentLineupWing == WingPosition::PureCenter ||
               CurrentLineupWing == WingPosition::CenterRight;
    }
    return false;
}

// Chosen by the player's own Position, not by where the lineup currently puts him. NONE is first
// in every list and is the only choice for a goalkeeper.
std::vector<SoccerPlayer::IndividualStrategy> SoccerPlayer::GetApplicableStrategies() const {
    std::vector<IndividualStrategy> list{IndividualStrategy::NONE};
    switch (Position) {
    case PositionType::Attack: list.insert(list.end(), {IndividualStrategy::OFFENSE_PASS, IndividualStrategy::OFFENSE_SHOT}); break;
    case PositionType::Middle: list.insert(list.end(), {IndividualStrategy::MIDDLE_MOVE_OFFENSE, IndividualStrategy::MIDDLE_DEFENSE}); break;
    case PositionType::Defense: list.insert(list.end(), {IndividualStrategy::DEFENSE_PLAY_SAFE, IndividualStrategy::DEFENSE_PLAY_AGGRESSIVE}); break;
    default: break;
    }
    return list;
}

// IsPlayingAtPosition compares against these exact strings, so changing one changes what it
// matches. A value outside the enum gives an empty string.
std::string SoccerPlayer::PositionName(PositionType p) {
    switch (p) {
    case PositionType::Goalkeeper: return "Goalkeeper";
    case PositionType::Defense: return "Defense";
    case PositionType::Middle: return "Middle";
    case PositionType::Attack: return "Attack";
    case PositionType::ReadyToShoot: return "ReadyToShoot";
    }
    return "";
}

// The five skills are printed raw while the closing rating includes training, so the two need not
// agree.
std::string SoccerPlayer::ToString() const {
    return "SportsPlayer{id='" + Id + "', name='" + Name + "', Position='" + PositionName(Position) + "', Shooting='" +
           std::to_string(ShootingRating) + "', Passing='" + std::to_string(PassingRating) + "', Technicity='" +
           std::to_string(TechnicityRating) + "', Defense='" + std::to_string(DefenseRating) + "', GoalkeeperRating='" +
           std::to_string(GoalkeeperRating) + "', rating='" + std::to_string(GetPlayerRating()) + "'}";
}

// Weighted mean of the effective skills, truncated, with injuries left out so that price and
// retirement do not move with a knock. Each line's weights add up to its divisor: 10, 10, 5, and 8
// for the default case, written as a factor of 0.125.
int SoccerPlayer::GetPlayerRating() const {
    const float s = static_cast<float>(GetShootingRating(false)), p = static_cast<float>(GetPassingRating(false)),
                t = static_cast<float>(GetTechnicityRating(false)), d = static_cast<float>(GetDefenseRating(false)),
                g = static_cast<float>(GetGoalKeepingRating(false));
    float rating;
    // Holds the line's key raw skill, without training. It stays at -1 for a goalkeeper, who thus
    // never gets the floor of 85 below.
    int key = -1;
    switch (Position) {
    case PositionType::Goalkeeper: rating = (9 * g + p) / 10; break;
    case PositionType::Attack: rating = (4 * s + 3 * t + 2 * p + d) / 10; key = ShootingRating; break;
    case PositionType::Middle: rating = (s + t + 2 * p + d) / 5; key = PassingRating; break;
    default: rating = (s + t + 2 * p + 4 * d) * 0.125f; key = DefenseRating; break;
    }
    int result = static_cast<int>(rating);
    // An attacker with raw shooting 82, technicity 60, passing 50, defense 40 and no training
    // averages 64.8, truncated to 64, and is lifted to 85 because his key skill reaches 81.
    if (key >= 81) result = std::max(result, 85);
    return result;
}

int SoccerPlayer::GetPlayerRatingWithPotential() const {
    // Potential points are added whole, not through the line's weights: a rating of 60 with four
    // potentials of 5 gives 80.
    return GetPlayerRating() + PotentialShooting + PotentialPassing + PotentialTechnicity + PotentialDefense;
}

bool SoccerPlayer::IsMvp() { return std::find(ListTitles.begin(), ListTitles.end(), TITLE_MVP) != ListTitles.end(); }

// A quartic curve over the rating plus bonuses. A rating of 80 gives about 10.75, so 11 without
// titles, UniqueId or badges.
int SoccerPlayer::GetPlayerPrice() {
    const double r = GetPlayerRating();
    float p = static_cast<float>(7.3628e-6 * std::pow(r, 4) - 0.001636 * std::pow(r, 3) + 0.1321 * r * r - 4.371 * r + 50.046) + 1;
    if (PlayerLevel >= 1) p = std::max(p, 0.5f);
    auto has = [this](int t) { return std::find(ListTitles.begin(), ListTitles.end(), t) != ListTitles.end(); };
    // The two title bonuses do not stack: an MVP who is also an all-star gets 2, not 3.
    if (has(TITLE_MVP)) p += 2;
    else if (has(TITLE_ALL_STAR)) p += 1;
    if (!UniqueId.empty()) p += 2;
    // The ceiling of 20 is applied before the badges are added, so a rookie or minor-team player
    // with badges can still cost more than 20.
    if ((CurrentContract && CurrentContract->isMinorTeam) || PlayerLevel == PLAYER_LEVEL_ROOKIE) p = std::min(p, 20.0f);
    p += static_cast<float>(ListBadges.size());
    p = std::max(p, 1.0f);
    // Under the default rounding mode nearbyint sends halves to the even neighbour: 10.5 becomes
    // 10 and 11.5 becomes 12.
    return static_cast<int>(std::nearbyint(p));
}

// Another curve than GetPlayerPrice, rounded to halves. A rating of 60 gives about 6.2, so 6.0;
// two badges make it 16.0.
double SoccerPlayer::GetTransferPrice() const {
    const double r = GetPlayerRating();
    double v = 4.99 * r + (6.687e-6 * std::pow(r, 4) + 6.0812e-5 * std::pow(r, 3) - 0.0885 * r * r) - 74.4;
    // At a rating of 50 the curve gives about 3.2, which is raised to 5. The order of these two
    // tests matters: a rating of 30 or less passes both and has to end at 1, so that test comes
    // last.
    if (r <= 50) v = std::max(v, 5.0);
    if (r <= 30) v = 1;
    v += 5.0 * static_cast<double>(ListBadges.size());
    return std::max(std::round(2 * v) / 2, 0.5);
}

void SoccerPlayer::FinishGame(bool hasTeamWon, bool isTie, bool isCleanSheet, const SoccerGameStats& s) {
    const bool played = s.HasPlayed();
    const int score = s.GetGameScore();
    // Points at the counter for the result, but is used only if a goalkeeper played. The win test
    // comes before the tie test, so hasTeamWon prevails if both are set.
    int32_t* record;
    // The swing of 10 for a win or a loss reaches the whole roster, including those who stayed
    // out; the score-based change further down is only for those who played.
    if (hasTeamWon) { AddOrRemoveMorale(10); record = &GoalieSeasonWins; }
    else if (isTie) record = &GoalieSeasonDraws;
    else { AddOrRemoveMorale(-10); record = &GoalieSeasonLoses; }
    if (played && IsGoalie()) {
        ++*record;
        if (isCleanSheet) ++GoalieSeasonCleanSheets;
    }
    // SeasonGames and TotalSeasonRating grow together here, which keeps GetAverageGameRating a
    // true mean over the matches played.
    if (played) {
        ++SeasonGames;
        AddOrRemoveMorale(score);
        BestRecentGameScore = std::max(BestRecentGameScore, score);
        LastGameScore = score;
        RestForInjury(true);
        TotalSeasonRating += s.GetGameScoreAsSoccerRating();
    } else {
        RestForInjury(false);
    }
    // The counters are added whether or not HasPlayed answered true, so the result rests on the
    // stats object alone.
    SeasonGoals += s.Goals;
    SeasonShots += s.Shots;
    SeasonShotsOnTarget += s.ShotsOnTarget;
    SeasonXg += s.XG;
    SeasonAssists += s.Assists;
    SeasonPassesAttempts += s.PassesAttempted;
    SeasonPassesMade += s.PassesCompleted;
    SeasonFouls += s.Fouls;
    SeasonYellowCards += s.YellowCards;
    SeasonRedCards += s.RedCards;
    SeasonStops += s.Stops;
    SeasonInterceptions += s.Interceptions;
}

// The formula is picked by the stops counter, not by Position: one stop is enough for the
// goalkeeper's version.
int SoccerPlayer::GetSeasonGameScore() const {
    // SeasonGoals are goals conceded here: 100 stops and 10 conceded give 10 * (10 - 7) = 30. The
    // result never falls below -100.
    if (SeasonStops >= 1) return static_cast<int>(std::max(-100.0, 10 * (0.1 * SeasonStops - 0.7 * SeasonGoals)));
    // Ten goals, five assists and 40 shots give 10 * (6 + 1.75 - 3) = 47.5, truncated to 47. A
    // completed pass that is also counted as an attempt nets 0.02, a missed one costs 0.01.
    return static_cast<int>(10 * (0.6 * SeasonGoals + 0.35 * SeasonAssists - 0.075 * SeasonShots + 0.05 * SeasonInterceptions +
                                  0.03 * SeasonPassesMade - 0.01 * SeasonPassesAttempts - 0.1 * SeasonFouls -
                                  0.2 * SeasonYellowCards - 0.9 * SeasonRedCards));
}

// Reads the season counters, so it has to run before UpdatePlayerAfterSeason clears them. Ten
// games or fewer change nothing.
void SoccerPlayer::EvolvePlayerIfNeeded() {
    if (SeasonGames <= 10) return;
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) PlayerLevel = PLAYER_LEVEL_NORMAL;
    // Sees the level just set above, so a rookie with more than 20 games and a score above 200
    // passes through normal to elite in one call.
    if (SeasonGames > 20 && GetSeasonGameScore() > 200 && PlayerLevel == PLAYER_LEVEL_NORMAL) PlayerLevel = PLAYER_LEVEL_ELITE;
}

void SoccerPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);
    // Adding and zeroing in one step keeps season plus career constant, so totals such as Goals()
    // do not jump at the season's end.
    auto move = [](int32_t& career, int32_t& season) { career += season; season = 0; };
    move(CareerGoals, SeasonGoals);
    move(CareerShots, SeasonShots);
    move(CareerShotsOnTarget, SeasonShotsOnTarget);
    move(CareerAssists, SeasonAssists);
    move(CareerPassesAttempts, SeasonPassesAttempts);
    move(CareerPassesMade, SeasonPassesMade);
    move(CareerPenaltyKicksMade, SeasonPenaltyKicksMade);
    move(CareerPenaltyKicksAttempts, SeasonPenaltyKicksAttempts);
    move(CareerFouls, SeasonFouls);
    move(CareerYellowCards, SeasonYellowCards);
    move(CareerRedCards, SeasonRedCards);
    move(CareerStops, SeasonStops);
    move(GoalieCareerWins, GoalieSeasonWins);
    move(GoalieCareerDraws, GoalieSeasonDraws);
    move(GoalieCareerLoses, GoalieSeasonLoses);
    move(GoalieCareerCleanSheets, GoalieSeasonCleanSheets);
    // Done by hand because the expected goals are doubles and the helper takes int32_t references.
    CareerXg += SeasonXg;
    SeasonXg = 0;
    // There is no career counter for interceptions: the season's number is dropped here.
    SeasonInterceptions = 0;
    LastGameScore = 0;
    TotalSeasonRating = 0;
    // Ageing and the release of potential are skipped when called from the pre-season; the counter
    // reset above and the all-star check below happen either way.
    if (!fromPreSeason) {
        // While Potential is left, the decline branch cannot be reached, whatever the age. From 21
        // on, each season turns one point of it into PotentialBonus.
        if (Potential >= 1) {
            if (Age >= 21) {
                --Potential;
                ++PotentialBonus;
            }
        } else if (Age >= 31) {
            Potential = 0;
            PotentialBonus -= 2;
            // From 33 the decline is certain, even for legendary players. At 31 and 32 legendary
            // players are spared and the others lose skill on about half of the rolls.
            if (Age >= 33 || (!IsLegendary() && RandomExtension::RollD100() <= 49)) {
                for (int32_t* skill : {&ShootingRating, &PassingRating, &TechnicityRating, &GoalkeeperRating})
                    *skill = std::clamp(*skill - RandomExtension::NextInt(3, 5), 1, 99);
                // Goalkeeping has a higher floor than the other skills: 41 minus 5 would be 36 and
                // becomes 40.
                GoalkeeperRating = std::clamp(GoalkeeperRating, 40, 99);
                DefenseRating = std::max(DefenseRating, 10);
            }
            // Comes on top of the 2 taken above, so a season at 35 or older costs 5 points of
            // PotentialBonus.
            if (Age >= 35) PotentialBonus -= 3;
        }
        // Up to three points per skill come back each season, as long as that skill has potential
        // left.
        for (int i = 0; i < 3; ++i) ApplyPotentialTraining();
    }
    if (std::find(ListTitles.begin(), ListTitles.end(), TITLE_ALL_STAR) != ListTitles.end()) PlayerLevel = PLAYER_LEVEL_ALL_STAR;
}

// Must follow the drawing of the ratings, since it takes a share of them. It should run once per
// player: a second call would overwrite potential not yet released and cut the skills again.
void SoccerPlayer::GeneratePotential() {
    SportsPlayer::GeneratePotential();
    // One share serves all five skills. A draw of 3 means 0.3: raw shooting 55 yields a potential
    // of 16 (16.5 truncated) and leaves 39.
    const double share = 10.0 * RandomExtension::NextInt(2, 5) / 100.0;
    PotentialShooting = static_cast<int32_t>(ShootingRating * share);
    PotentialPassing = static_cast<int32_t>(PassingRating * share);
    PotentialTechnicity = static_cast<int32_t>(TechnicityRating * share);
    PotentialDefense = static_cast<int32_t>(DefenseRating * share);
    PotentialGoalkeeping = static_cast<int32_t>(GoalkeeperRating * share);
    // The cast relies on PotentialLearningSpeed being numbered from 0 to 2 without gaps.
    PotentialSpeed = static_cast<PotentialLearningSpeed>(RandomExtension::NextInt(0, 2));
    ShootingRating -= std::min(ShootingRating, PotentialShooting);
    PassingRating -= std::min(PassingRating, PotentialPassing);
    TechnicityRating -= std::min(TechnicityRating, PotentialTechnicity);
    DefenseRating -= std::min(DefenseRating, PotentialDefense);
    GoalkeeperRating -= std::min(GoalkeeperRating, PotentialGoalkeeping);
}

void SoccerPlayer::ApplyPotentialTraining() {
    const std::pair<int32_t*, int32_t*> tracks[] = {{&PotentialShooting, &ShootingRating}, {&PotentialPassing, &PassingRating},
                                                    {&PotentialTechnicity, &TechnicityRating}, {&PotentialDefense, &DefenseRating},
                                                    {&PotentialGoalkeeping, &GoalkeeperRating}};
    // The binding copies the pointers, not the skills, so the changes reach the player's own
    // fields. Raw plus potential stays the same for each pair.
    for (auto [potential, skill] : tracks)
        if (*potential > 0) {
            --*potential;
            ++*skill;
        }
}

// True exactly as long as ApplyPotentialTraining would still change something.
bool SoccerPlayer::HasPotentialToTrain() const {
    return PotentialShooting > 0 || PotentialPassing > 0 || PotentialTechnicity > 0 || PotentialDefense > 0 ||
           PotentialGoalkeeping > 0;
}

void SoccerPlayer::BecomesAllStar() {
    SportsPlayer::BecomesAllStar();
    // The title is what lasts: UpdatePlayerAfterSeason looks for it to set the all-star level, and
    // GetPlayerPrice to add its bonus.
    AddTitle(TITLE_ALL_STAR);
}

int SoccerPlayer::GetYearsWantedForContract() const { return std::min(SportsPlayer::GetYearsWantedForContract(), 3); }

// Zero days asks for a random length, with a second draw added for players over 32. Any other
// value is passed on unchanged.
void SoccerPlayer::GetAnInjury(int days) {
    if (days == 0) {
        days = RandomExtension::NextInt(1, 20);
        if (Age > 32) days += RandomExtension::NextInt(1, 10);
    }
    SportsPlayer::GetAnInjury(days);
}

// The four field skills are overwritten raw and without clamping. The fifth value goes to the base
// class only, and GoalkeeperRating is not touched here.
void SoccerPlayer::UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5) {
    SportsPlayer::UpdateFromFranchisePlayer(stat1, stat2, stat3, stat4, stat5);
    ShootingRating = stat1;
    PassingRating = stat2;
    TechnicityRating = stat3;
    DefenseRating = stat4;
}

int SoccerPlayer::GetTrainingLevel(TrainingType type) const {
    switch (type) {
    case TrainingType::Passing: return TrainingAssistsLevel;
    case TrainingType::Technicity: return TrainingTechnicityLevel;
    case TrainingType::Defense: return TrainingDefenseLevel;
    default: return TrainingBonus;
    }
}

// The limit is on the sum of the tracks, not on each one: 10 + 5 + 5 + 0 = 20 already answers
// false.
bool SoccerPlayer::CanBeTrainedInGeneral() const {
    return TrainingBonus + TrainingAssistsLevel + TrainingTechnicityLevel + TrainingDefenseLevel < 20;
}

int SoccerPlayer::GetGeneralTrainingLevel() const {
    // Integer division rounds down: levels 10, 5, 3 and 0 sum to 18 and give 4.
    return (TrainingBonus + TrainingAssistsLevel + TrainingTechnicityLevel + TrainingDefenseLevel) / 4;
}

// At its cap a track stays where it is, so an extra call is harmless but also goes unreported.
// Checking beforehand is up to the caller.
void SoccerPlayer::TrainPlayer(TrainingType type) {
    switch (type) {
    case TrainingType::Passing: TrainingAssistsLevel = std::min(TrainingAssistsLevel + 1, 5); break;
    case TrainingType::Technicity: TrainingTechnicityLevel = std::min(TrainingTechnicityLevel + 1, 5); break;
    case TrainingType::Defense: TrainingDefenseLevel = std::min(TrainingDefenseLevel + 1, 5); break;
    default: TrainingBonus = std::min(TrainingBonus + 1, 10); break;
    }
}

int SoccerPlayer::GetNextTrainingLevelPrice(int currentLevel) const {
    // At age 25 and level 2 this part is 85 * 3 = 255 before the 85 per player level. Each level
    // and each year of age makes the next step dearer.
    int price = (Age + 60) * (std::abs(currentLevel) + 1) + 85 * PlayerLevel;
    // The all-star surcharge follows TrainingBonus whichever track is being priced.
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price += 32 * std::abs(TrainingBonus) + 1;
    if (!UniqueId.empty()) price += 75 * currentLevel;
    return price;
}

// These ratios are fractions, not percentages: 45 passes made of 60 give 0.75.
double SoccerPlayer::GetSeasonPassingCompletion() const { return Ratio(SeasonPassesMade, SeasonPassesAttempts); }
double SoccerPlayer::GetCareerPassingCompletion() const {
    // The running season is added because its counters reach the career totals only at the
    // season's end.
    return Ratio(SeasonPassesMade + CareerPassesMade, SeasonPassesAttempts + CareerPassesAttempts);
}
double SoccerPlayer::GetSeasonShootingPercentage() const { return Ratio(SeasonGoals, SeasonShots); }
double SoccerPlayer::GetCareerShootingPercentage() const { return Ratio(Goals(), Shots()); }
double SoccerPlayer::GetSeasonInterceptionsPerGame() const { return Ratio(SeasonInterceptions, SeasonGames); }
double SoccerPlayer::GetAverageGameRating() const { return Ratio(TotalSeasonRating, SeasonGames); }
double SoccerPlayer::GetSeasonSavePercentage() const {
    // Held as a double so that the division below is not an integer one. 40 stops and 10 goals
    // conceded give 1 - 10 / 50 = 0.8.
    const double faced = SeasonStops + SeasonGoals;
    return faced == 0 ? 0.0 : 1 - SeasonGoals / faced;
}
double SoccerPlayer::GetSavePercentage() const {
    const double faced = Stops() + Goals();
    return faced == 0 ? 0.0 : 1 - Goals() / faced;
}
double SoccerPlayer::GetSeasonCleanSheetPercentage() const { return Ratio(GoalieSeasonCleanSheets, SeasonGames); }
double SoccerPlayer::GetCleanSheetPercentage() const { return Ratio(GoalieCleanSheets(), PlayedGames()); }

// Compares the whole season's score with what a replacement would reach in the given games. For a
// Middle over 40 games that is 31.0 * 0.8 = 24.8, cut to 24, so a score of 64 gives 40 * 0.05 =
// 2.0.
double SoccerPlayer::GetSeasonWar(int games) const {
    if (games == 0 || SeasonGames == 0) return 0;
    double base = 33.7;
    if (Position == PositionType::Defense) base = 28.4;
    else if (Position == PositionType::Middle) base = 31.0;
    const int replacement = Platform::TruncateToInt(base / 40 * games * 0.8);
    return (GetSeasonGameScore() - replacement) * 0.05;
}

// Call once per season, before the counters are cleared. A season without games still stores a 0,
// which keeps the list in step with the ages GetWarForAge derives from it.
void SoccerPlayer::SaveSeasonWar() { ListSeasonWars.push_back(GetSeasonWar(40)); }

// Reads the first three values, oldest first, with the latest weighing most. Values 1, 2, 3 at age
// 25 give 0.5 + (0.1 + 0.6 + 1.8) * 0.8 = 2.5. The age term helps players under 30 and turns
// negative above it.
double SoccerPlayer::GetWeightedWarFromWars(const std::vector<double>& wars, int age) {
    if (wars.size() < 3) return 0;
    return (30 - age) * 0.1 + (wars[0] * 0.1 + wars[1] * 0.3 + wars[2] * 0.6) * 0.8;
}

double SoccerPlayer::GetProjectedWar() const {
    const size_t n = ListSeasonWars.size();
    if (n < 3) return 0;
    return GetWeightedWarFromWars({ListSeasonWars[n - 3], ListSeasonWars[n - 2], ListSeasonWars[n - 1]}, Age);
}

double SoccerPlayer::GetWarForAge(int age) const {
    const double projected = GetProjectedWar();
    // Zero stands for fewer than three saved seasons; a projection that happens to be exactly zero
    // is treated the same way.
    if (projected == 0) return 0;
    // A saved season for a past age; nothing outside the history.
    auto known = [&](int a) {
        if (a == Age) return projected;
        // The last entry belongs to Age - 1. With four seasons saved at age 24, age 23 maps to
        // index 3, age 20 to index 0, and age 19 to -1, which yields 0.
        const int64_t index = static_cast<int64_t>(ListSeasonWars.size()) - (int64_t{Age} - a);
        return index >= 0 && index < static_cast<int64_t>(ListSeasonWars.size()) ? ListSeasonWars[static_cast<size_t>(index)] : 0.0;
    };
    if (age <= Age) return known(age);
    // Each later age weighs the three before it; walked upwards once instead of recursing three ways.
    // A 64-bit counter: an int would wrap past the largest age and never end.
    double w3 = known(Age - 2), w2 = known(Age - 1), w1 = projected;
    for (int64_t a = int64_t{Age} + 1; a <= age; ++a) {
        // Each projected value becomes an input for the following age, so the window slides from
        // saved seasons to projections alone.
        const double next = GetWeightedWarFromWars({w3, w2, w1}, static_cast<int>(a));
        w3 = w2;
        w2 = w1;
        w1 = next;
    }
    return w1;
}

// Blends the running season with the last two saved ones, with weights adding up to 1. Between
// SaveSeasonWar and the counter reset the same season would count twice, as current and as latest.
double SoccerPlayer::GetBestPlayerWorldScore() const {
    const size_t n = ListSeasonWars.size();
    if (n < 2) return 0;
    return 0.45 * GetSeasonWar(SeasonGames) + 0.35 * ListSeasonWars[n - 1] + 0.2 * ListSeasonWars[n - 2];
}

// Only levels 2 and 3 have an effect. Raised skills stop at 99, so a defense of 95 gains 4 at
// level 2, not 10.
void SoccerPlayer::LevelUpFavoritePlayer(int level) {
    auto raise = [](int32_t& skill, int by) { skill = std::min(99, skill + by); };
    if (level == 3) {
        raise(ShootingRating, 1);
        raise(PassingRating, 1);
        raise(TechnicityRating, 1);
        raise(DefenseRating, 1);
    } else if (level == 2) {
        raise(DefenseRating, 10);
    }
}

// Lowers only what is above 30 and leaves weaker skills alone. With every key skill at 30 or less,
// the floor of 85 in GetPlayerRating cannot apply either.
void SoccerPlayer::ForcePlayerToBeBad() {
    for (int32_t* skill : {&ShootingRating, &PassingRating, &TechnicityRating, &DefenseRating}) *skill = std::min(*skill, 30);
    if (IsGoalie()) GoalkeeperRating = std::min(GoalkeeperRating, 30);
    PlayerLevel = PLAYER_LEVEL_NORMAL;
}

void SoccerPlayer::OnPlayerGenerated() {
    // Zero is taken as missing. A technicity that was truly drawn as 0 is therefore drawn again as
    // well.
    if (TechnicityRating == 0) TechnicityRating = GenerateRatingFromCoeff(1.0);
}

} // namespace VexoEngine20
