#include "engine/sports/hockey/season/HockeySeason.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/common/GameOutcomeRules.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/common/SportSeasonImpl.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

template class SportSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>;
template class StandardSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>;

void HockeySeason::GenerateGameDayForDay(int) { AddGameDay(DayOfPairs(ShuffledTeamIds())); }

void HockeySeason::GenerateScoreForGameScore(HockeyGameScore& gameScore, const TeamMap& teams, const std::string& playerTeamId) {
    const TeamPtr* home = teams.find(gameScore.homeTeamId);
    const TeamPtr* visitor = teams.find(gameScore.visitorTeamId);
    if (!home || !visitor || !*home || !*visitor) return;
    HockeyGame game(*home, *visitor);
    PlayToEnd(game);
    gameScore.InitFromGame(&game);
    // Only the coach's farm team writes mail from a game; the inbox is asked for when it does.
    UpdateTeamsFromGame(game, playerTeamId, nullptr);
}

void HockeySeason::UpdateTeamsFromGame(const HockeyGame& game, const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    if (!game.HomeTeam || !game.VisitorTeam) return;
    UpdateEloFromGame(*game.HomeTeam, *game.VisitorTeam, game.WinnerTeam()->Id);
    UpdateTeamFromGame(game, playerTeamId, *game.HomeTeam, postmanEngine);
    UpdateTeamFromGame(game, playerTeamId, *game.VisitorTeam, postmanEngine);
}

void HockeySeason::UpdateEloFromGame(HockeyTeam& home, HockeyTeam& visitor, const std::string& winnerTeamId) {
    GameOutcomeRules::ExchangeElo(home, visitor, winnerTeamId);
}

void HockeySeason::UpdateTeamFromGame(const HockeyGame& game, const std::string& playerTeamId, const HockeyTeam& gameTeam,
                                      IPostmanEngine*) {
    const TeamPtr team = getTeamById(gameTeam.Id);
    if (!team) throw std::invalid_argument("HockeySeason::UpdateTeamFromGame: the league has no club " + gameTeam.Id);
    const auto row = GetHockeyTeamStatsById(team->Id);
    const bool hasWon = game.WinnerTeam()->Id == team->Id;
    const bool isHome = game.HomeTeam->Id == team->Id;
    const HockeyTeam& opponent = isHome ? *game.VisitorTeam : *game.HomeTeam;
    team->AddPointsAllowed(isHome ? game.VisitorTeamScore : game.HomeTeamScore);
    team->AddPointsScored(isHome ? game.HomeTeamScore : game.VisitorTeamScore);
    if (team->Id != playerTeamId) {
        team->OrganizePositions(true, false);
        if (hasWon) TrainAfterWin(*team);
    } else {
        // The coach's farm team handles his games once it exists; the rivalry counts in every phase.
        team->HasPlayedAgainstRival(opponent.Id == team->RivalTeamId, hasWon);
    }
    if (row) UpdateTeamStatsAfterGame(game, *team, *row, hasWon);
}

void HockeySeason::TrainAfterWin(HockeyTeam& team) {
    team.AddTrainingPoints(RandomExtension::NextInt(15, 22));
    const auto best = BestTrainablePlayer(team);
    if (best && team.TrainingPoints >= best->GetNextTrainingLevelPrice()) Season::TrainPlayer(*best, team);
}

void HockeySeason::UpdateTeamStatsAfterGame(const HockeyGame& game, HockeyTeam& foundTeam, HockeyTeamStats& row, bool hasWon) {
    const bool playoffs = IsInPlayoffs();
    if (hasWon) {
        foundTeam.AddPopularity(GameOutcomeRules::PopularityWon(foundTeam, *game.LoserTeam()));
        foundTeam.UpdateStreak(true, playoffs, false);
        ++(playoffs ? row.PlayoffsWins : row.Wins);
    } else {
        foundTeam.AddPopularity(-GameOutcomeRules::PopularityLost(foundTeam, *game.WinnerTeam()));
        foundTeam.UpdateStreak(false, playoffs, false);
        if (playoffs) {
            ++row.PlayoffsLoses;
        } else {
            ++row.Loses;
            if (game.WentToOvertime) ++row.OvertimeLoses;
        }
    }
    row.Streak = foundTeam.Streak;
}

HockeyTeam::PlayerPtr HockeySeason::BestTrainablePlayer(const HockeyTeam& team) {
    HockeyTeam::PlayerPtr best;
    for (const auto& p : team.ListPlayers)
        if (p && p->CanBeTrained() && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
    return best;
}

void HockeySeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    Season::TrainPlayer(selectedPlayer, selectedTeam);
    for (const auto& team : ListTeams) {
        if (!team || team->Id == selectedTeam.Id) continue;
        if (const auto best = BestTrainablePlayer(*team)) best->TrainPlayer();
    }
    if (RandomExtension::RollD100() <= 5)
        if (const auto persona = DataContainer::Instance().GetPersonaEngine()) persona->AddTrainingMessage(selectedPlayer, selectedTeam);
}

int HockeySeason::GetSeasonScore(const std::string& teamId) const {
    const auto row = GetHockeyTeamStatsById(teamId);
    if (!row) throw std::invalid_argument("HockeySeason::GetSeasonScore: no standings row for " + teamId);
    auto listed = [&](const std::vector<std::string>& ids) { return std::find(ids.begin(), ids.end(), teamId) != ids.end(); };
    int score = 10 * row->Wins;
    if (listed(ListPlayoffsTeamIds)) score += 50;
    if (listed(ListPlayoffsFinaleTeamIds)) score += 75;
    if (PlayoffsChampionTeamId == teamId) score += 100;
    return score;
}

} // namespace VexoEngine20
