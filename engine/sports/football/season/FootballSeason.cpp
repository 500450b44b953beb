/*
 * Plays football games, books their results and takes the season into and out of the playoffs.
 * GenerateScoreForGameScore simulates a game and fills its score, then UpdateTeamsFromGame moves
 * both Elo values and updates each side's roster, points, training, popularity and standings row.
 * Those rows are shared by the later steps: the bracket and the draft order are made from them,
 * and the champion is picked by their playoff wins. startPlayoffs comes before FinishPlayoffs,
 * which needs two finalists.
 */
#include "engine/sports/football/season/FootballSeason.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/common/SportSeasonImpl.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballPlayoffsEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// The template's member functions are compiled here, from SportSeasonImpl.h, for this one set of
// types.
template class SportSeason<FootballTeam, SportsTeamStats, FootballGameDay>;

void FootballSeason::Visit(Platform::Archive& a) {
    SportSeason::Visit(a);
    a.Field("ListPlayoffsSecondRoundTeamIds", ListPlayoffsSecondRoundTeamIds);
    a.Field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    a.Field("MvpId", MvpId);
}

bool FootballSeason::IsFranchiseMode() const { return SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode; }

bool FootballSeason::IsGameDayFinished(const FootballGameDay& day) const {
    const auto& scores = day.GetListGameScores();
    // all_of is true for an empty list, so a day without games needs the separate test to count as
    // unfinished.
    return !scores.empty() && std::all_of(scores.begin(), scores.end(), [](const auto& score) { return score && !score->summary.empty(); });
}

void FootballSeason::GenerateGameDayForDay(int) {
    auto ids = ShuffledTeamIds();
    // The user's team (the first of the league) is not left to the last pairing of day 1 twice.
    if (!ids.empty() && !ListTeams.empty() && ListTeams.front() && ids.back() == ListTeams.front()->Id && CurrentDay == 1)
        ListExtensions::Shuffle(ids);
    AddGameDay(DayOfPairs(ids));
}

bool FootballSeason::IsSeasonComplete() const {
    if (IsInPlayoffs()) return arePlayoffsFinished;
    // Day 17 is still to be played; the league phase is complete once the counter stands at 18.
    return seasonType == SEASON_TYPE_LEAGUE && CurrentDay > DaysInSeason();
}

bool FootballSeason::AreTradesOpen() const {
    // In the offseason both tests apply: the calendar day must be below 8 as well as the offseason
    // day late enough.
    return CurrentDay < TRADE_PERIOD_END_DAY && (!IsOffseason || OffseasonDay > OFFSEASON_TRADES_CLOSED_DAYS);
}

void FootballSeason::SetPlayoffsStep(PlayoffsStep step) {
    CurrentPlayoffsStep = step;
    currentPlayoffsStep = static_cast<int32_t>(step);
}

// Relies on the enum values running without gaps: SecondRound 2 becomes Finale 3. Callers must not
// step on from Finished, which has no successor.
void FootballSeason::StartNextPlayoffsStep() { SetPlayoffsStep(static_cast<PlayoffsStep>(static_cast<int32_t>(CurrentPlayoffsStep) + 1)); }

// ---- Results ----

void FootballSeason::PlayGame(FootballGame& game, IFootballOnFieldPersonaEngine* onField, const FootballGameStrategies& strategies) {
    // PlayNextSnap already tells the game past its snap limit; this loop only plays.
    while (!game.isFinished) game.PlayNextSnap(onField, strategies);
}

void FootballSeason::GenerateScoreForGameScore(FootballGameScore& gameScore, const TeamMap& teams, const std::string& coachTeamId,
                                               IFootballOnFieldPersonaEngine* onField, const FootballGameStrategies& strategies,
                                               IAnalyticsSender* analyticsSender) {
    const TeamPtr* home = teams.find(gameScore.homeTeamId);
    const TeamPtr* visitor = teams.find(gameScore.visitorTeamId);
    // find gives a pointer to the stored shared pointer, so both the entry and the team in it are
    // tested.
    if (!home || !visitor || !*home || !*visitor) return;
    FootballGame game(*home, *visitor);
    game.CoachTeamId = coachTeamId;
    PlayGame(game, onField, strategies);
    gameScore.initFromGame(&game);
    // Only the user's farm team writes mail from a game: the inbox is asked for when he coaches one.
    IPostmanEngine* inbox = nullptr;
    // Owns the inbox until UpdateTeamsFromGame is done with the raw pointer.
    std::shared_ptr<IPostmanEngine> kept;
    if (!coachTeamId.empty() && (game.homeTeam->Id == coachTeamId || game.visitorTeam->Id == coachTeamId)) {
        kept = DataContainer::Instance().GetPostmanEngine();
        inbox = kept.get();
    }
    UpdateTeamsFromGame(game, coachTeamId, inbox, analyticsSender);
}

void FootballSeason::UpdateTeamsFromGame(const FootballGame& game, const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                         IAnalyticsSender* analyticsSender) {
    if (!game.homeTeam || !game.visitorTeam) return;
    // Needs a game with a winner. Elo is settled once for both teams, while the update below runs
    // once for each side.
    UpdateEloFromGame(*game.homeTeam, *game.visitorTeam, game.WinnerTeam()->Id);
    UpdateTeamFromGame(game, playerTeamId, *game.homeTeam, postmanEngine, analyticsSender);
    UpdateTeamFromGame(game, playerTeamId, *game.visitorTeam, postmanEngine, analyticsSender);
}

void FootballSeason::UpdateEloFromGame(FootballTeam& home, FootballTeam& visitor, const std::string& winnerTeamId) {
    const double k = home.Elo <= 2100 ? 32 : home.Elo < 2400 ? 24 : 16;
    const float exponent = static_cast<float>(visitor.Elo - home.Elo) / 400.0f;
    // The home team's expected share of the win: 0.5 between equals, about 0.24 for a home team of
    // 1500 against 1700.
    const double expected = 1.0 / (std::pow(10.0, static_cast<double>(exponent)) + 1.0);
    // floor rounds down, not toward zero. In that 1500 against 1700 game K is 32, so a home win
    // gives 24.3, booked as 24, and a defeat gives -7.7, booked as -8. The visitor gets the same
    // number with the opposite sign.
    const double delta = std::floor(k * ((winnerTeamId == home.Id ? 1.0 : 0.0) - expected));
    home.addElo(delta);
    visitor.addElo(-delta);
}

// Null when nobody can be trained; among equal ratings the first in the roster is taken.
FootballTeam::PlayerPtr FootballSeason::BestTrainablePlayer(const FootballTeam& team) {
    FootballTeam::PlayerPtr best;
    for (const auto& p : team.ListPlayers)
        if (p && p->CanBeTrained() && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
    return best;
}

void FootballSeason::UpdateTeamFromGame(const FootballGame& game, const std::string& playerTeamId, const FootballTeam& gameTeam,
                                        IPostmanEngine* postmanEngine, IAnalyticsSender*) {
    const TeamPtr team = getTeamById(gameTeam.Id);
    if (!team) return;
    const auto row = TeamStatsById(team->Id);
    const bool hasWon = game.WinnerTeam()->Id == team->Id;
    const bool isHome = game.homeTeam->Id == team->Id;
    const FootballTeam& opponent = isHome ? *game.visitorTeam : *game.homeTeam;
    // The game played with the season's own team objects: the roster list is taken over as it is.
    if (team.get() != &gameTeam) team->ListPlayers = gameTeam.ListPlayers;
    team->UpdateTeamStrategy(isHome ? game.HomeStrategiesResults : game.VisitorStrategiesResults);
    team->AddPointsScored(isHome ? game.homeTeamScore : game.visitorTeamScore);
    team->AddPointsAllowed(isHome ? game.visitorTeamScore : game.homeTeamScore);
    const bool isUser = team->Id == playerTeamId;
    // The user's own line-up is left as he set it, except in the franchise-player mode, where his
    // team is organized like the others.
    if (!isUser || IsFranchiseMode()) FootballTeamHelper::OrganizeTeam(*team);
    if (isUser && !IsPreseason) {
        team->ApplyCoachingTeamBuildingBonus();
        // The farm team plays beside the user's games; its win makes its generators produce.
        auto& dc = DataContainer::Instance();
        if (const auto farm = dc.FindMinorTeam<FootballMinorTeam>()) {
            // Runs after a defeat too, since the farm team takes the user's result as input; only
            // the points depend on what it returns.
            if (farm->HandleMinorTeam(*team, hasWon, postmanEngine)) {
                const int points = farm->GeneratePoints(*dc.GetIdleGeneratorsData());
                if (points > 0) team->AddTrainingPoints(points);
            }
            dc.SaveMinorTeam();
        }
        team->HasPlayedAgainstRival(opponent.Id == team->RivalTeamId, hasWon);
    } else if (hasWon && !isUser) {
        team->AddTrainingPoints(RandomExtension::NextInt(15, 30));
        const auto best = BestTrainablePlayer(*team);
        // Only the best trainable player is considered: if his price is too high, the points stay
        // for a later win. The call names Season to get round the override in this class, which
        // would also train a player of every other team.
        if (best && team->TrainingPoints >= best->GetNextTrainingLevelPrice()) Season::TrainPlayer(*best, *team);
    }
    // Popularity and streak are changed in there as well, so a team without a standings row gets
    // neither.
    if (row) updateTeamStatsAfterGame(game, *team, *row, hasWon);
}

int FootballSeason::PopularityWon(const FootballTeam& winner, const FootballTeam& loser) {
    double gain = loser.Popularity() / 20.0;
    if (loser.Id == winner.RivalTeamId) gain *= 1.2;
    // The rival factor comes before the cut: a loser with popularity 70 gives 3.5, booked as 3, or
    // 4.2 against the rival, booked as 4. A small value can end at 0.
    return static_cast<int>(gain);
}

int FootballSeason::PopularityLost(const FootballTeam& loser, const FootballTeam& winner) {
    double loss = loser.Popularity() / 21.0;
    if (winner.Id == loser.RivalTeamId) loss *= 1.2;
    return static_cast<int>(loss);
}

void FootballSeason::updateTeamStatsAfterGame(const FootballGame& game, FootballTeam& foundTeam, SportsTeamStats& row, bool hasWon) {
    const bool playoffs = IsInPlayoffs();
    if (hasWon) foundTeam.AddPopularity(PopularityWon(foundTeam, *game.LoserTeam()));
    else foundTeam.AddPopularity(-PopularityLost(foundTeam, *game.WinnerTeam()));
    foundTeam.UpdateStreak(hasWon, playoffs, false);
    // Playoff results have counters of their own, so the regular-season wins behind the draft
    // order stay as they were.
    if (playoffs) ++(hasWon ? row.PlayoffsWins : row.PlayoffsLoses);
    else ++(hasWon ? row.Wins : row.Loses);
    // Copied after UpdateStreak, so the row shows this game too.
    row.Streak = foundTeam.Streak;
}

void FootballSeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    Season::TrainPlayer(selectedPlayer, selectedTeam);
    for (const auto& team : ListTeams) {
        if (!team || team->Id == selectedTeam.Id) continue;
        FootballTeam::PlayerPtr best;
        for (const auto& p : team->ListPlayers)
            if (p && p->TrainingBonus < 5 && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
        // The base version is called by name; a plain call would enter this override again for
        // each team.
        if (best) Season::TrainPlayer(*best, *team);
    }
}

// ---- Playoffs ----

void FootballSeason::startPlayoffs() {
    // The returned seeds are dropped here; StartPlayoffs works them out again for the list.
    FootballPlayoffsEngine::Seeding(*this); // refuses a league that cannot fill the bracket, first
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    PlayoffsDay = 1;
    // Has to be set before StartPlayoffs, which makes the game day for the round this step names.
    SetPlayoffsStep(PlayoffsStep::FirstRound);
    PlayoffsChampionTeamId.clear();
    FootballPlayoffsEngine::StartPlayoffs(*this);
}

void FootballSeason::FinishPlayoffs(const std::shared_ptr<PlayerProfile>& player, const FootballTeam* coachTeam) {
    Logger::Log("Finishing playoffs");
    if (ListPlayoffsFinaleTeamIds.size() < 2) throw std::logic_error("FootballSeason::FinishPlayoffs: the finale has no two teams");
    const auto wins = [&](const std::string& id) {
        const auto row = TeamStatsById(id);
        // A finalist without a standings row counts as having no playoff wins.
        return row ? row->PlayoffsWins : 0;
    };
    const auto& first = ListPlayoffsFinaleTeamIds[0];
    const auto& second = ListPlayoffsFinaleTeamIds[1];
    // The finale is a single game, so normally 1 win stands against 0; equal counts give the title
    // to the second team.
    PlayoffsChampionTeamId = wins(second) < wins(first) ? first : second;
    arePlayoffsFinished = true;
    if (player && coachTeam) {
        const auto row = TeamStatsById(coachTeam->Id);
        // Looks in the first-round list, which holds all eight seeds, so a team beaten in the
        // first round still counts as qualified.
        const bool qualified = std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(), coachTeam->Id) != ListPlayoffsTeamIds.end();
        player->UpdateCareerModeReputation(PlayoffsChampionTeamId == coachTeam->Id, qualified, row ? row->Percentage() : 0.0);
    }
}

void FootballSeason::SetDraftOrder() {
    auto rows = ListTeamsStats;
    // The comparison below reads through the pointers, so empty rows have to go first. rows is a
    // copy of the list, and the season keeps its own order.
    std::erase(rows, nullptr);
    // Teams with equal wins keep their order in the standings list: wins of 5, 3, 5, 2 get draft
    // orders 2, 1, 3, 0.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins < b->Wins; });
    for (size_t k = 0; k < rows.size(); ++k)
        if (const auto team = getTeamById(rows[k]->TeamId)) team->DraftOrder = static_cast<int32_t>(k);
}

} // namespace VexoEngine20
