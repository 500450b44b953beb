/*
 * Carries a game's result from the finished game into its scheduled record and on to storage.
 * TakeFinalScore fills in the numbers for initFromGame, copy passes them to another record, and
 * prepareForSave drops the team objects before Visit hands the fields to the archive.
 */
#include "engine/sports/basketball/game/BasketballGameScore.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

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

// The box score maps hold shared pointers, so after the copy both records refer to the same
// statistics objects.
void BasketballGameScore::copy(const BasketballGameScore& gameScore) {
    id = gameScore.id;
    finalHomeTeamScore = gameScore.finalHomeTeamScore;
    finalVisitorTeamScore = gameScore.finalVisitorTeamScore;
    HomeTeamStats = gameScore.HomeTeamStats;
    VisitorTeamStats = gameScore.VisitorTeamStats;
    summary = gameScore.summary;
}

void BasketballGameScore::TakeFinalScore(const GameResult::FinalScore& final) {
    homeTeamId = final.homeTeamId;
    visitorTeamId = final.visitorTeamId;
    finalHomeTeamScore = final.homeScore;
    finalVisitorTeamScore = final.visitorScore;
    summary = COMPLETED_SUMMARY;
}

int BasketballGameScore::GetWinnerScore() const {
    return GameResult::WinnerScore(finalHomeTeamScore, finalVisitorTeamScore);
}

int BasketballGameScore::GetLoserScore() const { return GameResult::LoserScore(finalHomeTeamScore, finalVisitorTeamScore); }

// Visit includes both team references, so this must run before saving to keep whole teams out of
// the record. Afterwards the team getters return null, while the team ids remain.
void BasketballGameScore::prepareForSave() {
    homeTeam.reset();
    visitorTeam.reset();
}

} // namespace VexoEngine20
