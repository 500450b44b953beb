/*
 * Copies live player counters into a yearly record keyed by player id and works out rates from the
 * copies on demand. The season constructor walks the clubs and hands each player to AddLine, which
 * builds his line from the counters as they stand, so the record has to be made before those
 * counters are reset. Visit stores the raw counters alone; the rates are recalculated on each
 * call.
 */
#include "engine/sports/soccer/season/SoccerSeasonStatsHistory.h"

#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {
// Taking doubles keeps integer counters from being divided as integers: 3 of 4 gives 0.75 and not
// 0.
double Ratio(double part, double whole) { return whole == 0 ? 0.0 : part / whole; }
} // namespace

SoccerPlayerHistory::SoccerPlayerHistory(const SoccerPlayer& player, std::string teamId)
    : PlayerId(player.Id),
      TeamId(std::move(teamId)),
      SeasonGames(player.SeasonGames),
      SeasonGoals(player.SeasonGoals),
      SeasonShots(player.SeasonShots),
      SeasonShotsOnTarget(player.SeasonShotsOnTarget),
      SeasonXg(player.SeasonXg),
      SeasonAssists(player.SeasonAssists),
      SeasonPassesAttempts(player.SeasonPassesAttempts),
      SeasonPassesMade(player.SeasonPassesMade),
      SeasonFouls(player.SeasonFouls),
      SeasonYellowCards(player.SeasonYellowCards),
      SeasonRedCards(player.SeasonRedCards),
      SeasonStops(player.SeasonStops),
      SeasonInterceptions(player.SeasonInterceptions),
      GoalieSeasonWins(player.GoalieSeasonWins),
      GoalieSeasonDraws(player.GoalieSeasonDraws),
      GoalieSeasonLoses(player.GoalieSeasonLoses),
      GoalieSeasonCleanSheets(player.GoalieSeasonCleanSheets) {}

// The quoted names are the keys the values are stored under, so renaming one would lose touch with
// records already saved.
void SoccerPlayerHistory::Visit(Platform::Archive& a) {
    a.Field("PlayerId", PlayerId);
    a.Field("TeamId", TeamId);
    a.Field("SeasonGames", SeasonGames);
    a.Field("SeasonGoals", SeasonGoals);
    a.Field("SeasonShots", SeasonShots);
    a.Field("SeasonShotsOnTarget", SeasonShotsOnTarget);
    a.Field("SeasonXg", SeasonXg);
    a.Field("SeasonAssists", SeasonAssists);
    a.Field("SeasonPassesAttempts", SeasonPassesAttempts);
    a.Field("SeasonPassesMade", SeasonPassesMade);
    a.Field("SeasonFouls", SeasonFouls);
    a.Field("SeasonYellowCards", SeasonYellowCards);
    a.Field("SeasonRedCards", SeasonRedCards);
    a.Field("SeasonStops", SeasonStops);
    a.Field("SeasonInterceptions", SeasonInterceptions);
    a.Field("GoalieSeasonWins", GoalieSeasonWins);
    a.Field("GoalieSeasonDraws", GoalieSeasonDraws);
    a.Field("GoalieSeasonLoses", GoalieSeasonLoses);
    a.Field("GoalieSeasonCleanSheets", GoalieSeasonCleanSheets);
}

double SoccerPlayerHistory::GetSeasonPassingCompletion() const { return Ratio(SeasonPassesMade, SeasonPassesAttempts); }
double SoccerPlayerHistory::GetSeasonShootingPercentage() const { return Ratio(SeasonGoals, SeasonShots); }
double SoccerPlayerHistory::GetSeasonInterceptionsPerGame() const { return Ratio(SeasonInterceptions, SeasonGames); }
double SoccerPlayerHistory::GetSeasonCleanSheetPercentage() const { return Ratio(GoalieSeasonCleanSheets, SeasonGames); }

// Uses goals conceded, so it has meaning for goalkeepers only. With 30 stops and 10 goals there
// were 40 shots on target, giving 1 - 10/40 = 0.75. Facing no shots gives 0, not a perfect 1.
double SoccerPlayerHistory::GetSeasonSavePercentage() const {
    const int onTarget = GetGoalieSeasonShotsOnTarget();
    return onTarget == 0 ? 0.0 : 1.0 - static_cast<double>(SeasonGoals) / onTarget;
}

SoccerSeasonStatsHistory::SoccerSeasonStatsHistory(const SoccerSeason& season, int year, const std::string& userTeamId,
                                                   const std::vector<std::shared_ptr<SoccerPlayer>>& userMinorPlayers)
    : Year(year) {
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        for (const auto& p : team->ListPlayers) AddLine(p, team->Id);
        // Minor-team players are added when the walk reaches the user's club, so a userTeamId that
        // matches no club leaves them out.
        if (team->Id == userTeamId)
            for (const auto& p : userMinorPlayers) AddLine(p, team->Id);
    }
}

void SoccerSeasonStatsHistory::AddLine(const std::shared_ptr<SoccerPlayer>& player, const std::string& teamId) {
    // The check comes before the insert so that a player met again under another club keeps his
    // earlier line. Null entries are skipped.
    if (!player || MapPlayerIdAndHistory.contains(player->Id)) return;
    MapPlayerIdAndHistory.set(player->Id, std::make_shared<SoccerPlayerHistory>(*player, teamId));
}

void SoccerSeasonStatsHistory::Visit(Platform::Archive& a) {
    a.Field("Year", Year);
    a.Field("MapPlayerIdAndHistory", MapPlayerIdAndHistory);
}

} // namespace VexoEngine20
