// The steps of the baseball day loop that stand on their own.
#include <cmath>
#include <string>

#include "engine/core/RandomExtension.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"

namespace VexoEngine20 {

namespace {

constexpr int32_t POPULARITY_SHARE = 20;
constexpr int32_t FANS_LIKE_OFFENSE_RUNS = 9;
constexpr int FANS_BONUS_ROLL_BELOW = 50;

} // namespace

int32_t BaseballSeason::PitchingBalanceLevel(double average) {
    if (average > 0.268) return 3;
    if (average > 0.258) return 2;
    if (average > 0.253) return 1;
    if (average < 0.238) return -2;
    if (average < 0.243) return -1;
    return 0;
}

void BaseballSeason::BalancePitching() {
    // A league without teams has no average: the games play unbalanced.
    if (ListTeams.empty()) {
        ShouldBalancePitching = 0;
        return;
    }
    double sum = 0;
    for (const auto& team : ListTeams) sum += BaseballStatsEngine::GetTeamCareerBattingAverageAverage(*team);
    ShouldBalancePitching = PitchingBalanceLevel(sum / static_cast<double>(ListTeams.size()));
}

void BaseballSeason::UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId) {
    const int k = homeTeam.Elo <= 2100 ? 32 : (homeTeam.Elo < 2400 ? 24 : 16);
    const float exponent = static_cast<float>(visitorTeam.Elo - homeTeam.Elo) / 400.0f;
    const double expected = 1.0 / (static_cast<double>(std::pow(10.0f, exponent)) + 1.0);
    const double result = winnerTeamId == homeTeam.Id ? 1.0 : 0.0;
    const double bonus = std::floor(k * (result - expected));
    homeTeam.addElo(bonus);
    visitorTeam.addElo(-bonus);
}

void BaseballSeason::UpdatePopularityAfterGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const BaseballGame& game) const {
    const bool homeWon = game.WinnerTeam() && game.WinnerTeam()->Id == homeTeam.Id;
    SportsTeam& winner = homeWon ? homeTeam : visitorTeam;
    SportsTeam& loser = homeWon ? visitorTeam : homeTeam;
    int32_t bonus = loser.Popularity() / POPULARITY_SHARE;
    if (homeTeam.RivalTeamId == visitorTeam.Id || visitorTeam.RivalTeamId == homeTeam.Id) ++bonus;
    winner.AddPopularity(bonus);
    loser.AddPopularity(-bonus);
    if (RandomExtension::RollD100() < FANS_BONUS_ROLL_BELOW) {
        const bool asTheFansLike = (FansTrend == FANS_TREND_OFFENSE && game.WinnerScore() > FANS_LIKE_OFFENSE_RUNS) ||
                                   (FansTrend == FANS_TREND_DEFENSE && game.LoserScore() == 0);
        if (asTheFansLike) winner.AddPopularity(1);
    }
}

namespace {

void GiveEnergy(const BaseballTeam& team, int32_t energy) {
    for (const auto& batter : team.listBatters)
        if (batter) batter->addOrRemoveEnergy(energy);
    for (const auto& pitcher : team.listPitchers)
        if (pitcher) pitcher->addOrRemoveEnergy(energy);
}

} // namespace

void BaseballSeason::RelaxTeam(const std::string& teamId) {
    if (const auto team = GetBaseballTeamById(teamId)) GiveEnergy(*team, RELAX_TEAM_ENERGY);
}

void BaseballSeason::RelaxCompleteTeam(const std::string& teamId) {
    if (const auto team = GetBaseballTeamById(teamId)) GiveEnergy(*team, RELAX_COMPLETE_TEAM_ENERGY);
}

} // namespace VexoEngine20
