#include "engine/sports/hockey/game/HockeyGameScore.h"

#include "engine/core/RandomExtension.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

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

void HockeyGameScore::Visit(Platform::Archive& a) {
    GameScore::Visit(a);
    a.Field("FinalHomeTeamScore", FinalHomeTeamScore);
    a.Field("FinalVisitorTeamScore", FinalVisitorTeamScore);
    a.Field("Summary", Summary);
    a.Field("HomeTeam", HomeTeam);
    a.Field("VisitorTeam", VisitorTeam);
    a.Field("HomeTeamStats", HomeTeamStats);
    a.Field("VisitorTeamStats", VisitorTeamStats);
}

void HockeyGameScore::InitFromGame(const HockeyGame* game) {
    if (!game) return;
    const auto final = GameResult::FinalScore::Of(*game);
    homeTeamId = final.homeTeamId;
    visitorTeamId = final.visitorTeamId;
    FinalHomeTeamScore = final.homeScore;
    FinalVisitorTeamScore = final.visitorScore;
    HomeTeamStats = game->HomeTeamStats;
    VisitorTeamStats = game->VisitorTeamStats;
    Summary = GameResult::COMPLETED_SUMMARY;
}

void HockeyGameScore::Copy(const HockeyGameScore& other) {
    id = other.id;
    FinalHomeTeamScore = other.FinalHomeTeamScore;
    FinalVisitorTeamScore = other.FinalVisitorTeamScore;
    HomeTeamStats = other.HomeTeamStats;
    VisitorTeamStats = other.VisitorTeamStats;
    Summary = other.Summary;
}

const HockeyGameScore::StatsMap& HockeyGameScore::GetWinnerTeamStats() const {
    return GameResult::Winner(FinalHomeTeamScore, FinalVisitorTeamScore, HomeTeamStats, VisitorTeamStats);
}

std::string HockeyGameScore::GetBestAttacker() const {
    std::string best;
    double bestValue = 0;
    for (const auto& [playerId, s] : GetWinnerTeamStats()) {
        if (!s) continue;
        const double value = s->GetWeightedPoints();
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

void HockeyGameScore::PrepareForSave() {
    HomeTeam.reset();
    VisitorTeam.reset();
}

} // namespace VexoEngine20
