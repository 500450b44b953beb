#include "engine/sports/soccer/game/SoccerGameScore.h"

#include "engine/core/RandomExtension.h"
#include "engine/sports/common/GameResult.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

SoccerGameScore::SoccerGameScore() { id = RandomExtension::GenerateId(); }

void SoccerGameScore::Visit(Platform::Archive& a) {
    GameScore::Visit(a);
    a.Field("FinalHomeTeamScore", FinalHomeTeamScore);
    a.Field("FinalVisitorTeamScore", FinalVisitorTeamScore);
    a.Field("Summary", Summary);
    a.Field("HomeTeam", HomeTeam);
    a.Field("VisitorTeam", VisitorTeam);
    a.Field("HomeTeamStats", HomeTeamStats);
    a.Field("VisitorTeamStats", VisitorTeamStats);
}

void SoccerGameScore::InitFromGame(const SoccerGame* game) {
    if (!game) return;
    homeTeamId = game->HomeTeam ? game->HomeTeam->Id : std::string();
    visitorTeamId = game->VisitorTeam ? game->VisitorTeam->Id : std::string();
    FinalHomeTeamScore = game->HomeScore;
    FinalVisitorTeamScore = game->VisitorScore;
    HomeTeamStats = game->HomeTeamStats;
    VisitorTeamStats = game->VisitorTeamStats;
    Summary = GameResult::COMPLETED_SUMMARY;
}

void SoccerGameScore::Copy(const SoccerGameScore& other) {
    id = other.id;
    FinalHomeTeamScore = other.FinalHomeTeamScore;
    FinalVisitorTeamScore = other.FinalVisitorTeamScore;
    HomeTeamStats = other.HomeTeamStats;
    VisitorTeamStats = other.VisitorTeamStats;
    Summary = other.Summary;
}

const SoccerStatsMap& SoccerGameScore::GetWinnerTeamStats() const {
    return FinalHomeTeamScore > FinalVisitorTeamScore ? HomeTeamStats : VisitorTeamStats;
}

int SoccerGameScore::GetAssists(bool isHome) const {
    int total = 0;
    for (const auto& [id, s] : GetTeamStats(isHome))
        if (s) total += s->Assists;
    return total;
}

namespace {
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
