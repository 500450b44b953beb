/*
 * A match is simulated to its end, its score recorded, and its result applied to both clubs.
 * GenerateScoreForGameScore() drives this: UpdateTeamsFromGame() exchanges Elo once for the pair,
 * then handles each team in turn, covering points, line-up, minor game or AI training, and the
 * table row. The game works on the league's own team objects, so these changes land directly in
 * the season. The day's pairings and the saved fields of the season and its table rows are handled
 * here as well.
 */
#include "engine/sports/soccer/season/SoccerSeason.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/common/GameOutcomeRules.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/common/SportSeasonImpl.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SoccerTeamStats::Visit(Platform::Archive& a) {
    SportsTeamStats::Visit(a);
    a.Field("Ties", Ties);
    a.Field("GoalsScored", GoalsScored);
    a.Field("GoalsTaken", GoalsTaken);
}

void SoccerTeamStats::ReinitStats() {
    SportsTeamStats::ReinitStats();
    Ties = 0;
    GoalsScored = 0;
    GoalsTaken = 0;
}

// The template bodies come from SportSeasonImpl.h, and these lines instantiate them for the soccer
// types in this one place.
template class SportSeason<SoccerTeam, SoccerTeamStats, SoccerGameDay>;
template class StandardSeason<SoccerTeam, SoccerTeamStats, SoccerGameDay>;

void SoccerSeason::Visit(Platform::Archive& a) {
    StandardSeason::Visit(a);
    a.Field("RotyPlayerId", RotyPlayerId);
    a.Field("GoalYearPlayerId", GoalYearPlayerId);
}

bool SoccerSeason::IsGameDayFinished(const SoccerGameDay& day) const {
    const auto& scores = day.GetListGameScores();
    // The empty test is needed because all_of is true for an empty range, which would make a day
    // without matches count as finished. A goalless draw is recognised by its non-empty Summary; a
    // null score keeps the day unfinished.
    return !scores.empty() && std::all_of(scores.begin(), scores.end(), [](const auto& score) {
        return score && (!score->Summary.empty() || score->FinalHomeTeamScore != 0 || score->FinalVisitorTeamScore != 0);
    });
}

void SoccerSeason::GenerateGameDayForDay(int) {
    auto day = std::make_shared<SoccerGameDay>();
    auto ids = ShuffledTeamIds();
    // The emptiness checks protect back() and front(). The redraw happens at most once and only on
    // day 1.
    if (!ids.empty() && !ListTeams.empty() && ids.back() == ListTeams.front()->Id && CurrentDay == 1) ListExtensions::Shuffle(ids);
    AddPairs(*day, ids);
    AddGameDay(day);
}

void SoccerSeason::GenerateScoreForGameScore(SoccerGameScore& gameScore, const TeamMap& teams, const std::string& playerTeamId) {
    const TeamPtr* home = teams.find(gameScore.homeTeamId);
    const TeamPtr* visitor = teams.find(gameScore.visitorTeamId);
    // A lookup can fail in two ways, with no entry or with an entry holding a null pointer. Either
    // way the method returns before the score or a team is changed.
    if (!home || !visitor || !*home || !*visitor) return;
    (*home)->OrganizePositions();
    (*visitor)->OrganizePositions();
    SoccerGame game(*home, *visitor);
    // The configuration has to be in place before the match is played, as it carries the season's
    // settings, the user's team and whether this is a playoff match.
    game.GameConfig = std::make_shared<SoccerGameConfig>(SeasonConfig.get(), playerTeamId, IsInPlayoffs());
    PlayToEnd(game);
    gameScore.InitFromGame(&game);
    UpdateTeamsFromGame(game, playerTeamId);
}

void SoccerSeason::UpdateTeamsFromGame(const SoccerGame& game, const std::string& playerTeamId) {
    const auto winner = game.WinnerTeam();
    // Elo belongs to the pair, so it is exchanged here once and not in the per-team step, which
    // runs twice. An empty id stands for a draw.
    UpdateEloFromGame(*game.HomeTeam, *game.VisitorTeam, winner ? winner->Id : std::string());
    UpdateTeamFromGame(game, playerTeamId, *game.HomeTeam);
    UpdateTeamFromGame(game, playerTeamId, *game.VisitorTeam);
}

void SoccerSeason::UpdateEloFromGame(SoccerTeam& home, SoccerTeam& visitor, const std::string& winnerTeamId) {
    if (winnerTeamId.empty()) return; // a draw moves no rating
    GameOutcomeRules::ExchangeElo(home, visitor, winnerTeamId);
}

void SoccerSeason::UpdateTeamFromGame(const SoccerGame& game, const std::string& playerTeamId, SoccerTeam& team) {
    // Sides are told apart by address, so the team must be the game's own object; a copy with the
    // same id would be taken for the visitor.
    const bool isHome = &team == game.HomeTeam.get();
    const SoccerTeam& opponent = isHome ? *game.VisitorTeam : *game.HomeTeam;
    const auto winner = game.WinnerTeam();
    // False covers both a loss and a draw, which is why the winner itself is tested again further
    // down.
    const bool hasWon = winner.get() == &team;
    // In a 2:1 home win the home side adds 2 scored and 1 allowed, the visitor 1 and 2.
    team.AddPointsScored(isHome ? game.HomeScore : game.VisitorScore);
    team.AddPointsAllowed(isHome ? game.VisitorScore : game.HomeScore);
    const bool franchisePlayerMode = SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode;
    // The user's line-up is left as he set it, and in franchise-player mode no team is rearranged
    // here.
    if (team.Id != playerTeamId && !franchisePlayerMode) team.OrganizePositions();
    if (team.Id == playerTeamId) {
        if (!IsPreseason && !IsInPlayoffs()) PlayMinorGame(team, hasWon);
        // A draw is neither a win nor a loss against the rival: the rivalry record is left as it is.
        if (winner || opponent.Id != team.RivalTeamId) team.HasPlayedAgainstRival(opponent.Id == team.RivalTeamId, hasWon);
    } else {
        DoAiTraining(team, hasWon);
    }
    // Popularity and streak are updated in this call too, so a team without a table row gets
    // neither.
    if (auto stats = GetSoccerTeamStatsById(team.Id)) UpdateTeamStatsAfterGame(game, team, *stats);
}

void SoccerSeason::PlayMinorGame(SoccerTeam& team, bool hasWon) {
    auto& data = DataContainer::Instance();
    if (!data.DataSaver) return; // a league outside a save slot has no minor team
    const auto minor = data.GetMinorTeam<SoccerMinorTeam>();
    if (!minor) return;
    const auto postman = data.GetPostmanEngine();
    // The generators pay out only when the minor team's handler returns true; the minor team is
    // saved afterwards in either case.
    if (minor->HandleMinorTeam(team, hasWon, postman.get()))
        if (const auto generators = data.GetIdleGeneratorsData<IdleGeneratorsData>()) {
            const int points = minor->GeneratePoints(*generators);
            if (points > 0) team.AddTrainingPoints(points);
        }
    data.SaveMinorTeam<SoccerMinorTeam>();
}

void SoccerSeason::DoAiTraining(SoccerTeam& team, bool hasWon) {
    if (!hasWon) return;
    team.AddTrainingPoints(RandomExtension::NextInt(15, 22));
    SoccerTeam::PlayerPtr best;
    // The strict comparison keeps the first of several equally rated players.
    for (const auto& p : team.ListPlayers)
        if (p->CanBeTrainedInGeneral() && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
    // Only the best player's price counts, even if a weaker one would be affordable. Points that
    // fall short stay with the team and add up over later wins, and one win trains at most one
    // player.
    if (best && team.TrainingPoints >= best->GetNextTrainingLevelPrice()) TrainPlayer(*best, team);
}

void SoccerSeason::UpdateTeamStatsAfterGame(const SoccerGame& game, SoccerTeam& team, SoccerTeamStats& stats) {
    const auto winner = game.WinnerTeam();
    const auto loser = game.LoserTeam();
    const bool playoffs = IsInPlayoffs();
    // The draw is handled first because the other branches dereference the winner or the loser. It
    // leaves popularity alone and counts in Ties, in the playoffs as well.
    if (!winner) {
        team.UpdateStreak(false, playoffs, true);
        ++stats.Ties;
    } else if (winner.get() == &team) {
        team.AddPopularity(GameOutcomeRules::PopularityWon(team, *loser));
        team.UpdateStreak(true, playoffs, false);
        // The conditional selects the counter itself, so the increment lands in the row, with
        // playoff wins kept apart from league wins.
        ++(playoffs ? stats.PlayoffsWins : stats.Wins);
    } else {
        team.AddPopularity(-GameOutcomeRules::PopularityLost(team, *winner));
        team.UpdateStreak(false, playoffs, false);
        ++(playoffs ? stats.PlayoffsLoses : stats.Loses);
    }
    // Copied after UpdateStreak() has run in whichever branch was taken, so the table row shows
    // the streak including this match.
    stats.Streak = team.Streak;
}

} // namespace VexoEngine20
