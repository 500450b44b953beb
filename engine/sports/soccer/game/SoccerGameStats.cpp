/*
 * Counts one player's match events and turns the counters into scores. The event methods only
 * raise counters, and a score is worked out from them afresh on each request, so no stored result
 * can go stale. The calculator at the end adds the same counters up over one side of a match.
 */
#include "engine/sports/soccer/game/SoccerGameStats.h"

#include <algorithm>

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SoccerGameStats::Visit(Platform::Archive& a) {
    a.Field("PlayerId", PlayerId);
    a.Field("Position", Position);
    a.Field("Shots", Shots);
    a.Field("ShotsOnTarget", ShotsOnTarget);
    a.Field("Goals", Goals);
    a.Field("Assists", Assists);
    a.Field("Interceptions", Interceptions);
    a.Field("XG", XG);
    a.Field("PassesAttempted", PassesAttempted);
    a.Field("PassesCompleted", PassesCompleted);
    a.Field("Fouls", Fouls);
    a.Field("YellowCards", YellowCards);
    a.Field("RedCards", RedCards);
    a.Field("Stops", Stops);
    a.Field("IsReplacingOrIsReplaced", IsReplacingOrIsReplaced);
}

void SoccerGameStats::OnShot(bool isGoal, bool isOnTarget) {
    ++Shots;
    if (isOnTarget) ++ShotsOnTarget;
    if (isGoal) ++Goals;
}

void SoccerGameStats::OnStopOrGoal(bool isGoal, bool) {
    if (isGoal) ++Goals;
    else ++Stops;
}

void SoccerGameStats::OnPass(bool isCompleted) {
    ++PassesAttempted;
    if (isCompleted) ++PassesCompleted;
}

void SoccerGameStats::OnFoul(bool isYellowCard, bool isRedCard) {
    ++Fouls;
    if (isYellowCard) ++YellowCards;
    // The yellow is counted first, so a second booking brings its red on the same foul. One foul
    // adds at most one red.
    if (isRedCard || YellowCards >= 2) ++RedCards;
}

// Cards need no test of their own, because OnFoul counts the foul with them.
bool SoccerGameStats::HasPlayed() const {
    return Shots > 0 || Interceptions > 0 || PassesAttempted > 0 || Fouls > 0 || Stops > 0 || Goals > 0 ||
           IsReplacingOrIsReplaced;
}

double SoccerGameStats::PassingSuccessPercentage() const {
    // A fraction, not a percentage: 20 of 25 passes give 0.8.
    return PassesAttempted == 0 ? 0.0 : static_cast<double>(PassesCompleted) / PassesAttempted;
}

int SoccerGameStats::GetGameScore() const {
    // One stop selects the goalkeeper's formula, where goals count against him: 5 stops and 1 goal
    // give 10 * (0.5 - 0.75) = -2.5, cut toward zero to -2.
    if (Stops >= 1) return static_cast<int>(10 * (0.1 * Stops - 0.75 * Goals));
    // A completed pass nets 0.005 and a failed one costs 0.01. One goal, 2 shots and 20 of 25
    // passes give 10 * 0.95 = 9.5, cut to 9.
    return static_cast<int>(10 * (0.75 * Goals + 0.55 * Assists + 0.075 * Shots + 0.05 * Interceptions +
                                  0.015 * PassesCompleted - 0.01 * PassesAttempted - 0.1 * Fouls -
                                  0.25 * YellowCards - 0.9 * RedCards));
}

double SoccerGameStats::GetGameScoreAsSoccerRating() const {
    // A score of 0 rates 6.0; the clamp takes hold below -60 and above 40.
    return std::clamp((GetGameScore() + 60) / 10.0, 0.0, 10.0);
}

int SoccerGameStats::GetOffenseGameScore() const {
    // The 1 is added after the cut toward zero: a goal from one shot gives 8.25, then 8, then 9.
    return static_cast<int>(10 * (0.75 * Goals + 0.55 * Assists + 0.075 * Shots - 0.25 * YellowCards - 0.9 * RedCards)) + 1;
}

int SoccerGameStats::GetDefenseGameScore() const {
    return static_cast<int>(10 * (0.05 * Interceptions + 0.015 * PassesCompleted - 0.01 * PassesAttempted -
                                  0.1 * Fouls - 0.25 * YellowCards - 0.9 * RedCards)) + 1;
}

// The member pointer picks the counter, so the team getters share this one loop. Null entries are
// skipped.
int ISoccerGameStatsCalculator::Sum(bool isHome, int32_t SoccerGameStats::*field) const {
    int total = 0;
    for (const auto& [id, s] : GetTeamStats(isHome))
        if (s) total += (*s).*field;
    return total;
}

double ISoccerGameStatsCalculator::GetXg(bool isHome) const {
    double total = 0;
    for (const auto& [id, s] : GetTeamStats(isHome))
        if (s) total += s->XG;
    return total;
}

float ISoccerGameStatsCalculator::GetPassingPercentage(bool isHome) const {
    return static_cast<float>(GetPassesCompleted(isHome)) / static_cast<float>(GetPassesAttempted(isHome));
}

float ISoccerGameStatsCalculator::GetShotPercentage(bool isHome) const {
    // The goals come from the match score, since a sum over Goals would also add those the side's
    // own goalkeeper conceded.
    float score = static_cast<float>(isHome ? GetHomeTeamScore() : GetVisitorTeamScore());
    return score / static_cast<float>(GetShotsCount(isHome));
}

} // namespace VexoEngine20
