#include "engine/sports/basketball/game/BasketballGameScore.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"

namespace VexoEngine20 {

BasketballGameScore::BasketballGameScore() { id = RandomExtension::GenerateId(); }

void BasketballGameScore::Visit(Platform::Archive& a) {
    GameScore::Visit(a);
    a.Field("finalHomeTeamScore", finalHomeTeamScore);
    a.Field("finalVisitorTeamScore", finalVisitorTeamScore);
    a.Field("summary", summary);
    a.Field("homeTeam", homeTeam);
    a.Field("visitorTeam", visitorTeam);
    a.Field("HomeTeamStats", HomeTeamStats);
    a.Field("VisitorTeamStats", VisitorTeamStats);
}

void BasketballGameScore::copy(const BasketballGameScore& gameScore) {
    id = gameScore.id;
    finalHomeTeamScore = gameScore.finalHomeTeamScore;
    finalVisitorTeamScore = gameScore.finalVisitorTeamScore;
    HomeTeamStats = gameScore.HomeTeamStats;
    VisitorTeamStats = gameScore.VisitorTeamStats;
    summary = gameScore.summary;
}

std::string BasketballGameScore::GetWinnerTeamId() const { return HomeTeamWins() ? homeTeamId : visitorTeamId; }

std::string BasketballGameScore::GetLoserTeamId() const { return HomeTeamWins() ? visitorTeamId : homeTeamId; }

int BasketballGameScore::GetWinnerScore() const { return std::max(finalHomeTeamScore, finalVisitorTeamScore); }

int BasketballGameScore::GetLoserScore() const { return std::min(finalHomeTeamScore, finalVisitorTeamScore); }

void BasketballGameScore::prepareForSave() {
    homeTeam.reset();
    visitorTeam.reset();
}

} // namespace VexoEngine20
