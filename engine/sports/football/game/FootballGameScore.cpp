/*
 * Fills a score record from a played football game and answers lookups on it afterwards.
 * initFromGame takes the team ids, final scores, counters, play results, yards and passer
 * statistics out of the game, and the getters read them without changing anything. Home and
 * visitor data sit in parallel members, so a lookup first picks a side, by flag or by comparing a
 * team id with homeTeamId. Visit lists the counters and the home team too, so prepareForSave has
 * to run before writing if they are to stay out of the stored data.
 */
#include "engine/sports/football/game/FootballGameScore.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/sports/common/GameResult.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

// The null pointer, not a yard count, marks that no entry has been seen yet. A map whose only
// entry has -3 yards therefore still yields that id, although bestYards starts at 0.
std::string MostYards(const FootballGameScore::YardsMap& map) {
    const std::string* best = nullptr;
    int32_t bestYards = 0;
    for (const auto& [id, yards] : map)
        if (!best || yards > bestYards) {
            // Points at the key inside the map, so a string is copied only once, at the return.
            best = &id;
            bestYards = yards;
        }
    return best ? *best : std::string();
}

} // namespace

FootballGameScore::FootballGameScore() { id = RandomExtension::GenerateId(); }

void FootballGameScore::Visit(Platform::Archive& a) {
    GameScore::Visit(a);
    a.Field("finalHomeTeamScore", finalHomeTeamScore);
    a.Field("finalVisitorTeamScore", finalVisitorTeamScore);
    a.Field("summary", summary);
    a.Field("homeTeam", homeTeam);
    a.Field("homeHitResults", homeHitResults);
    a.Field("visitorHitResults", visitorHitResults);
    a.Field("HomeStrategiesResults", HomeStrategiesResults);
    a.Field("VisitorStrategiesResults", VisitorStrategiesResults);
    a.Field("HomeMapPlayerIdAndYards", HomeMapPlayerIdAndYards);
    a.Field("VisitorMapPlayerIdAndYards", VisitorMapPlayerIdAndYards);
    a.Field("MapHomePlayerAndStats", MapHomePlayerAndStats);
    a.Field("MapVisitorPlayerAndStats", MapVisitorPlayerAndStats);
}

int FootballGameScore::getWinnerScore() const { return GameResult::WinnerScore(finalHomeTeamScore, finalVisitorTeamScore); }

int FootballGameScore::getLoserScore() const { return GameResult::LoserScore(finalHomeTeamScore, finalVisitorTeamScore); }

void FootballGameScore::initFromGame(const FootballGame* game) {
    if (!game) return;
    const auto final = GameResult::FinalScore::Of(*game);
    homeTeamId = final.homeTeamId;
    visitorTeamId = final.visitorTeamId;
    finalHomeTeamScore = final.homeScore;
    finalVisitorTeamScore = final.visitorScore;
    homeHitResults = game->homeTeamStats;
    visitorHitResults = game->visitorTeamStats;
    HomeStrategiesResults = game->HomeStrategiesResults;
    VisitorStrategiesResults = game->VisitorStrategiesResults;
    HomeMapPlayerIdAndYards = game->HomeMapPlayerIdAndYards;
    VisitorMapPlayerIdAndYards = game->VisitorMapPlayerIdAndYards;
    MapHomePlayerAndStats = game->MapHomePlayerAndStats;
    MapVisitorPlayerAndStats = game->MapVisitorPlayerAndStats;
    summary = GameResult::COMPLETED_SUMMARY;
}

// Takes over the id as well, so both records then carry the same one, while homeTeam is left as it
// was. The result lists hold shared pointers, so both scores refer to the same play contexts
// afterwards. Members are listed by hand: a new result member needs a line here, in Visit and in
// initFromGame.
void FootballGameScore::copy(const FootballGameScore& other) {
    id = other.id;
    finalHomeTeamScore = other.finalHomeTeamScore;
    finalVisitorTeamScore = other.finalVisitorTeamScore;
    summary = other.summary;
    homeHitResults = other.homeHitResults;
    visitorHitResults = other.visitorHitResults;
    HomeStrategiesResults = other.HomeStrategiesResults;
    VisitorStrategiesResults = other.VisitorStrategiesResults;
    HomeMapPlayerIdAndYards = other.HomeMapPlayerIdAndYards;
    VisitorMapPlayerIdAndYards = other.VisitorMapPlayerIdAndYards;
    MapHomePlayerAndStats = other.MapHomePlayerAndStats;
    MapVisitorPlayerAndStats = other.MapVisitorPlayerAndStats;
}

std::string FootballGameScore::GetBestHomePlayer() const { return MostYards(HomeMapPlayerIdAndYards); }

std::string FootballGameScore::GetBestVisitorPlayer() const { return MostYards(VisitorMapPlayerIdAndYards); }

int FootballGameScore::GetYardsByPlayerId(const std::string& playerId, bool isHomeTeam) const {
    const int32_t* yards = (isHomeTeam ? HomeMapPlayerIdAndYards : VisitorMapPlayerIdAndYards).find(playerId);
    return yards ? *yards : 0;
}

// Gives null for an id not in the chosen map. Otherwise the caller shares the stored object, so a
// change made through the pointer shows in this score.
std::shared_ptr<FootballGameStats> FootballGameScore::GetQbStatsByPlayerId(const std::string& playerId,
                                                                          bool isHomeTeam) const {
    const auto* stats = (isHomeTeam ? MapHomePlayerAndStats : MapVisitorPlayerAndStats).find(playerId);
    return stats ? *stats : nullptr;
}

// Only homeTeamId is compared, so every other id selects the visitor's counters. The pointer leads
// into this object: do not keep it across initFromGame, copy or prepareForSave.
const FootballGameScore::CounterMap* FootballGameScore::getTeamHitResults(const std::string& teamId) const {
    const CounterMap& map = teamId == homeTeamId ? homeHitResults : visitorHitResults;
    return map.empty() ? nullptr : &map;
}

const FootballGameScore::CounterMap* FootballGameScore::getOtherTeamHitResults(const std::string& teamId) const {
    const CounterMap& map = teamId == homeTeamId ? visitorHitResults : homeHitResults;
    return map.empty() ? nullptr : &map;
}

// Yards, play results and passer statistics stay. After this both hit result getters by team id
// return null.
void FootballGameScore::prepareForSave() {
    homeHitResults.clear();
    visitorHitResults.clear();
    homeTeam.reset();
}

} // namespace VexoEngine20
