/*
 * Answers questions about a played game from its two maps of player lines: totals for either side,
 * and the best attacker and defender of the winners. Each total hands a small lambda to one
 * summing helper, so every call walks the map again and nothing is cached. Null lines are skipped
 * throughout.
 */
#include "engine/sports/hockey/game/HockeyGameScore.h"

#include "engine/core/RandomExtension.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/common/PlayerStatsGameScoreVisit.h"

namespace VexoEngine20 {

// The header declares this instantiation extern, so it has to be defined once, here, for the
// program to link.
template class PlayerStatsGameScore<HockeyTeam, HockeyStatsMap>;

namespace {

template <class Value>
int Sum(const HockeyGameScore::StatsMap& map, Value value) {
    int total = 0;
    for (const auto& [id, s] : map)
        if (s) total += value(*s);
    return total;
}

} // namespace

HockeyGameScore::HockeyGameScore() { id = RandomExtension::GenerateId(); }

std::string HockeyGameScore::GetBestAttacker() const {
    std::string best;
    double bestValue = 0;
    for (const auto& [playerId, s] : GetWinnerTeamStats()) {
        if (!s) continue;
        const double value = s->GetWeightedPoints();
        // The comparison is strict, so of two equal lines the one earlier in the map stays the
        // best.
        if (value > bestValue) {
            bestValue = value;
            best = playerId;
        }
    }
    return best;
}

std::string HockeyGameScore::GetBestDefender() const {
    std::string best;
    int bestValue = 0;
    for (const auto& [playerId, s] : GetWinnerTeamStats()) {
        if (!s) continue;
        // A block weighs as much as three hits: 2 hits and 3 blocks give 11 and beat 10 hits
        // without a block.
        const int value = s->Hits + 3 * s->Blocks;
        if (value > bestValue) {
            bestValue = value;
            best = playerId;
        }
    }
    return best;
}

int HockeyGameScore::GetShotsMade(bool isHome) const { return Sum(GetTeamStats(isHome), [](const auto& s) { return s.ShotsMade; }); }
int HockeyGameScore::GetSaves(bool isHome) const { return Sum(GetTeamStats(isHome), [](const auto& s) { return s.Saves; }); }
int HockeyGameScore::GetAssists(bool isHome) const { return Sum(GetTeamStats(isHome), [](const auto& s) { return s.Assists; }); }
int HockeyGameScore::GetBlocks(bool isHome) const { return Sum(GetTeamStats(isHome), [](const auto& s) { return s.Blocks; }); }
int HockeyGameScore::GetFaceoffWins(bool isHome) const {
    return Sum(GetTeamStats(isHome), [](const auto& s) { return s.FaceoffWins; });
}
int HockeyGameScore::GetGoals(bool isHome) const { return Sum(GetTeamStats(isHome), [](const auto& s) { return s.Goals; }); }

} // namespace VexoEngine20
