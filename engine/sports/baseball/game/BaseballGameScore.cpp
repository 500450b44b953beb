/*
 * Fills, copies and archives the result of one baseball game. A finished game enters through
 * initFromGame, which calls TakeFinalScore for ids, scores and summary and then takes the play
 * records; copy carries such a result into another record. Readers pick a side by comparing a team
 * id with homeTeamId, so the ids must be set first.
 */
#include "engine/sports/baseball/game/BaseballGameScore.h"

#include "engine/core/RandomExtension.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

BaseballGameScore::BaseballGameScore() { id = RandomExtension::GenerateId(); }

void BaseballGameScore::Visit(Platform::Archive& a) {
    GameScore::Visit(a);
    a.Field("inningsCount", inningsCount);
    a.Field("HomeHitResults", HomeHitResults);
    a.Field("VisitorHitResults", VisitorHitResults);
    a.Field("homeTeamScore", homeTeamScore);
    a.Field("visitorTeamScore", visitorTeamScore);
    a.Field("summary", summary);
    a.Field("homeTeam", homeTeam);
    a.Field("visitorTeam", visitorTeam);
}

// A team whose id is not homeTeamId is taken for the visitor, without a look at visitorTeamId.
int BaseballGameScore::GetGameScoreForPitcher(const SportsTeam& pitcherTeam) const {
    return BaseballGameHelper::GetGameScoreForStarter(pitcherTeam.Id == homeTeamId ? VisitorHitResults
                                                                                    : HomeHitResults);
}

void BaseballGameScore::TakeFinalScore(const GameResult::FinalScore& final) {
    homeTeamId = final.homeTeamId;
    visitorTeamId = final.visitorTeamId;
    homeTeamScore = final.homeScore;
    visitorTeamScore = final.visitorScore;
    summary = COMPLETED_SUMMARY;
}

void BaseballGameScore::copy(const BaseballGameScore& other) {
    // The id goes along with the result, so afterwards both records answer to the same one.
    id = other.id;
    inningsCount = other.inningsCount;
    homeTeamScore = other.homeTeamScore;
    visitorTeamScore = other.visitorTeamScore;
    summary = other.summary;
    HomeHitResults = other.HomeHitResults;
    VisitorHitResults = other.VisitorHitResults;
}

} // namespace VexoEngine20
