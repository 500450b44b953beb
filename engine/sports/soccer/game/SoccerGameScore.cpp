/*
 * Sums up a match from its stored player lines: a side's assists, and the winning side's best
 * attacker and defender, which share one search and differ only in the score they compare.
 */
#include "engine/sports/soccer/game/SoccerGameScore.h"

#include "engine/core/RandomExtension.h"
#include "engine/sports/common/PlayerStatsGameScoreVisit.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"

namespace VexoEngine20 {

// The header declares this instantiation extern, so the other users of the template link against
// the one emitted here.
template class PlayerStatsGameScore<SoccerTeam, SoccerStatsMap>;

SoccerGameScore::SoccerGameScore() { id = RandomExtension::GenerateId(); }

int SoccerGameScore::GetAssists(bool isHome) const {
    int total = 0;
    for (const auto& [id, s] : GetTeamStats(isHome))
        if (s) total += s->Assists;
    return total;
}

namespace {
// Starting from 0 with a strict comparison leaves out scores of 0 or less, and on a tie the player
// met first in the map stays.
template <class Value>
std::string BestFieldPlayer(const SoccerStatsMap& stats, Value value) {
    std::string best;
    int bestValue = 0;
    for (const auto& [playerId, s] : stats) {
        if (!s || s->Position == SoccerPlayer::PositionType::Goalkeeper) continue;
        const int v = value(*s);
        if (v > bestValue) {
            bestValue = v;
            best = playerId;
        }
    }
    return best;
}
} // namespace

std::string SoccerGameScore::GetBestAttacker() const {
    return BestFieldPlayer(GetWinnerTeamStats(), [](const SoccerGameStats& s) { return s.GetOffenseGameScore(); });
}

std::string SoccerGameScore::GetBestDefender() const {
    return BestFieldPlayer(GetWinnerTeamStats(), [](const SoccerGameStats& s) { return s.GetDefenseGameScore(); });
}

} // namespace VexoEngine20
