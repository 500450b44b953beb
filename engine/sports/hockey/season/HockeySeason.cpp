/*
 * Plays hockey games to their end and carries the results into the clubs and their standings rows;
 * it also handles training, the opening and closing of the playoffs, the draft order,
 * end-of-season titles and the season score. A result travels from GenerateScoreForGameScore
 * through UpdateTeamsFromGame to UpdateTeamFromGame, once per club, and from there into that
 * club's row. Regular-season and playoff games share this path, and IsInPlayoffs decides which
 * counters move. AddTeamTitlesAtSeasonEnd relies on the champion that FinishPlayoffs stores, so it
 * has to run afterwards.
 */
#include "engine/sports/hockey/season/HockeySeason.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/common/GameOutcomeRules.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/common/SportSeasonImpl.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/hockey/season/HockeyPlayoffsEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

template class SportSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>;
template class StandardSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>;

// The day number plays no part: whatever day is asked for, the pairs come from a shuffle of the
// club ids.
void HockeySeason::GenerateGameDayForDay(int) { AddGameDay(DayOfPairs(ShuffledTeamIds())); }

bool HockeySeason::IsGameDayFinished(const HockeyGameDay& day) const {
    const auto& scores = day.GetListGameScores();
    // A non-empty Summary marks a played game. The explicit empty check matters because all_of is
    // true for an empty range, which would make a day without games count as finished.
    return !scores.empty() && std::all_of(scores.begin(), scores.end(), [](const auto& score) { return score && !score->Summary.empty(); });
}

void HockeySeason::GenerateScoreForGameScore(HockeyGameScore& gameScore, const TeamMap& teams, const std::string& playerTeamId) {
    const TeamPtr* home = teams.find(gameScore.homeTeamId);
    const TeamPtr* visitor = teams.find(gameScore.visitorTeamId);
    // Covers both an id absent from the map and an id stored with a null club. Returning here
    // leaves Summary untouched, so IsGameDayFinished keeps reporting the day as open.
    if (!home || !visitor || !*home || !*visitor) return;
    HockeyGame game(*home, *visitor);
    PlayToEnd(game);
    gameScore.InitFromGame(&game);
    // Only the coach's farm team writes mail from a game; the inbox is asked for when it does.
    UpdateTeamsFromGame(game, playerTeamId, nullptr);
    // Comes last so that the observer sees Elo, streaks and rows with this game already in them.
    // Calling an empty std::function would throw, hence the test.
    if (GamePlayedObserver) GamePlayedObserver(*this, game);
}

void HockeySeason::UpdateTeamsFromGame(const HockeyGame& game, const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    if (!game.HomeTeam || !game.VisitorTeam) return;
    // The exchange takes both clubs at once and so runs once per game, while UpdateTeamFromGame
    // runs once for each club.
    UpdateEloFromGame(*game.HomeTeam, *game.VisitorTeam, game.WinnerTeam()->Id);
    UpdateTeamFromGame(game, playerTeamId, *game.HomeTeam, postmanEngine);
    UpdateTeamFromGame(game, playerTeamId, *game.VisitorTeam, postmanEngine);
}

void HockeySeason::UpdateEloFromGame(HockeyTeam& home, HockeyTeam& visitor, const std::string& winnerTeamId) {
    GameOutcomeRules::ExchangeElo(home, visitor, winnerTeamId);
}

void HockeySeason::UpdateTeamFromGame(const HockeyGame& game, const std::string& playerTeamId, const HockeyTeam& gameTeam,
                                      IPostmanEngine* postmanEngine) {
    // The game's club is const here and serves only for its id; the changes go to the club the
    // league holds under that id.
    const TeamPtr team = getTeamById(gameTeam.Id);
    if (!team) throw std::invalid_argument("HockeySeason::UpdateTeamFromGame: the league has no club " + gameTeam.Id);
    const auto row = GetHockeyTeamStatsById(team->Id);
    const bool hasWon = game.WinnerTeam()->Id == team->Id;
    const bool isHome = game.HomeTeam->Id == team->Id;
    const HockeyTeam& opponent = isHome ? *game.VisitorTeam : *game.HomeTeam;
    // Scores are turned to this club's point of view. In a 4:2 home win the home club gets 2
    // allowed and 4 scored, the visitor 4 allowed and 2 scored.
    team->AddPointsAllowed(isHome ? game.VisitorTeamScore : game.HomeTeamScore);
    team->AddPointsScored(isHome ? game.HomeTeamScore : game.VisitorTeamScore);
    if (team->Id != playerTeamId) {
        team->OrganizePositions(true, false);
        if (hasWon) TrainAfterWin(*team);
    } else {
        // The coach's farm team plays after each of his regular-season games.
        auto& data = DataContainer::Instance();
        // The farm belongs to a save: a league played without one has none.
        if (!IsPreseason && !IsInPlayoffs() && data.DataSaver) {
            if (const auto farm = data.GetMinorTeam<HockeyMinorTeam>()) {
                // The farm writes mail (its coach's level-up) only in a hockey game's inbox.
                std::shared_ptr<IPostmanEngine> inbox;
                // The shared pointer is declared outside this condition so that the raw pointer
                // passed to HandleMinorTeam stays valid for the whole call. An engine given by the
                // caller takes precedence.
                if (!postmanEngine && data.Type == DataContainer::GameType::Hockey) inbox = data.GetPostmanEngine();
                if (farm->HandleMinorTeam(*team, hasWon, postmanEngine ? postmanEngine : inbox.get()))
                    if (const auto generators = data.GetIdleGeneratorsData<IdleGeneratorsData>()) {
                        const int32_t points = farm->GeneratePoints(*generators);
                        if (points > 0) team->AddTrainingPoints(points);
                    }
                // Saved after the point generation and whether or not points were earned.
                data.SaveMinorTeam<HockeyMinorTeam>();
            }
        }
        team->HasPlayedAgainstRival(opponent.Id == team->RivalTeamId, hasWon);
    }
    // A club without a row still gets its goals, lineup and training, but no popularity or streak
    // change, since those are made together with the row.
    if (row) UpdateTeamStatsAfterGame(game, *team, *row, hasWon);
}

void HockeySeason::TrainAfterWin(HockeyTeam& team) {
    team.AddTrainingPoints(RandomExtension::NextInt(15, 22));
    const auto best = BestTrainablePlayer(team);
    // The qualified call bypasses this class's TrainPlayer, which would also train the best player
    // of every other club. At most one player is trained per win; if the price is not reached, the
    // points stay with the club for a later win.
    if (best && team.TrainingPoints >= best->GetNextTrainingLevelPrice()) Season::TrainPlayer(*best, team);
}

void HockeySeason::UpdateTeamStatsAfterGame(const HockeyGame& game, HockeyTeam& foundTeam, HockeyTeamStats& row, bool hasWon) {
    const bool playoffs = IsInPlayoffs();
    if (hasWon) {
        foundTeam.AddPopularity(GameOutcomeRules::PopularityWon(foundTeam, *game.LoserTeam()));
        foundTeam.UpdateStreak(true, playoffs, false);
        // The conditional yields a reference to one of the two counters, so exactly one of them is
        // incremented.
        ++(playoffs ? row.PlayoffsWins : row.Wins);
    } else {
        foundTeam.AddPopularity(-GameOutcomeRules::PopularityLost(foundTeam, *game.WinnerTeam()));
        foundTeam.UpdateStreak(false, playoffs, false);
        if (playoffs) {
            ++row.PlayoffsLoses;
        } else {
            ++row.Loses;
            // OvertimeLoses is a subset of Loses: 50 wins and 32 losses, 6 of them in overtime,
            // make 82 games, not 88.
            if (game.WentToOvertime) ++row.OvertimeLoses;
        }
    }
    // Copied only after UpdateStreak has run, so that the row shows the streak including this
    // game.
    row.Streak = foundTeam.Streak;
}

HockeyTeam::PlayerPtr HockeySeason::BestTrainablePlayer(const HockeyTeam& team) {
    HockeyTeam::PlayerPtr best;
    // Null entries and untrainable players are passed over, and the strict comparison keeps the
    // earlier of two equals: ratings 80, 85, 85 give the second player. The result is null if
    // nobody qualifies.
    for (const auto& p : team.ListPlayers)
        if (p && p->CanBeTrained() && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
    return best;
}

void HockeySeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    Season::TrainPlayer(selectedPlayer, selectedTeam);
    for (const auto& team : ListTeams) {
        if (!team || team->Id == selectedTeam.Id) continue;
        // Trains the player directly, without handing over the club, unlike the paid training of
        // the selected player above.
        if (const auto best = BestTrainablePlayer(*team)) best->TrainPlayer();
    }
    if (RandomExtension::RollD100() <= 5)
        if (const auto persona = DataContainer::Instance().GetPersonaEngine()) persona->AddTrainingMessage(selectedPlayer, selectedTeam);
}

void HockeySeason::StartPlayoffs() {
    HockeyPlayoffsEngine::Seeding(*this); // refuses a league that cannot fill the bracket, first
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    PlayoffsDay = 1;
    CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    currentPlayoffsStep = 1;
    // With the id empty until FinishPlayoffs sets it, last season's champion cannot collect the
    // title points in GetSeasonScore.
    PlayoffsChampionTeamId.clear();
    HockeyPlayoffsEngine::StartPlayoffs(*this);
}

void HockeySeason::FinishPlayoffs() {
    Logger::Log("Finishing playoffs");
    // Must precede the indexing of both finalists below.
    if (ListPlayoffsFinaleTeamIds.size() < 2) throw std::logic_error("HockeySeason::FinishPlayoffs: the final has no two finalists");
    const auto wins = [&](const std::string& id) {
        const auto row = GetHockeyTeamStatsById(id);
        return row ? row->PlayoffsWins : 0;
    };
    const auto& first = ListPlayoffsFinaleTeamIds[0];
    const auto& second = ListPlayoffsFinaleTeamIds[1];
    // The second finalist needs strictly more wins: 13 against 15 makes the first champion, and so
    // does an equal count. A finalist without a row counts as 0 wins.
    PlayoffsChampionTeamId = wins(second) < wins(first) ? first : second;
    arePlayoffsFinished = true;
}

void HockeySeason::StartNextPlayoffsStep() {
    // The enum and the integer counter describe the same round and must move together;
    // StartPlayoffs sets them to Wildcard and 1. The cast checks no upper bound, so the caller has
    // to know that a next step exists.
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(static_cast<int32_t>(CurrentPlayoffsStep) + 1);
    ++currentPlayoffsStep;
}

void HockeySeason::SetDraftOrder() {
    // Sorting a copy leaves the order of ListTeamsStats alone. Null rows have to go first because
    // the comparison dereferences both sides.
    auto rows = ListTeamsStats;
    std::erase(rows, nullptr);
    // Stable, so clubs with equal wins keep their row order: wins of 30, 22, 30 give draft orders
    // 1, 0, 2.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins < b->Wins; });
    for (size_t k = 0; k < rows.size(); ++k)
        if (const auto team = getTeamById(rows[k]->TeamId)) team->DraftOrder = static_cast<int32_t>(k);
}

void HockeySeason::AddTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const StandingsCalculator<HockeyTeam> standings(ListTeams, ListTeamsStats);
    // Walks the calculated standings from the front for each conference; the first club found
    // there takes the title and the break stops the search.
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST})
        for (const auto& team : standings.listTeams)
            if (team && team->Conference == conference) {
                team->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
                break;
            }
    const bool hardMode = SeasonConfig && SeasonConfig->IsHardMode;
    const auto& qualified = ListPlayoffsTeamIds;
    if (!hardMode && std::find(qualified.begin(), qualified.end(), coachTeam.Id) != qualified.end()) coachTeam.AddMoneyBonus(0.5);
    const auto champion = getTeamById(PlayoffsChampionTeamId);
    if (!champion) throw std::invalid_argument("HockeySeason::AddTeamTitlesAtSeasonEnd: the champion is no league club");
    const auto holds = [&](int award) {
        return std::find(champion->ListTeamTitles.begin(), champion->ListTeamTitles.end(), award) != champion->ListTeamTitles.end();
    };
    // These checks must run before the cup title is added below, or a first championship would
    // look like a repeat. A club's first cup adds no extra award, its second adds
    // AWARD_HALBRIN_AWARD, its third AWARD_TAVREL_AWARD, and later ones just another cup title.
    if (holds(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        const bool coachIsChampion = champion->Id == coachTeam.Id;
        if (!holds(SportsTeam::AWARD_HALBRIN_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_HALBRIN_AWARD);
            if (coachIsChampion && postmanEngine) postmanEngine->SendHalbrinAwardMessage(coachTeam);
        } else if (!holds(SportsTeam::AWARD_TAVREL_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_TAVREL_AWARD);
            if (coachIsChampion && postmanEngine) postmanEngine->SendTavrelAwardMessage(coachTeam);
        }
        if (!hardMode) coachTeam.AddMoneyBonus(1);
    }
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
}

int HockeySeason::GetSeasonScore(const std::string& teamId) const {
    const auto row = GetHockeyTeamStatsById(teamId);
    if (!row) throw std::invalid_argument("HockeySeason::GetSeasonScore: no standings row for " + teamId);
    auto listed = [&](const std::vector<std::string>& ids) { return std::find(ids.begin(), ids.end(), teamId) != ids.end(); };
    // The bonuses add up: a champion with 50 wins that is in both playoff lists scores 500 + 50 +
    // 75 + 100 = 725. Only regular-season wins count, as playoff wins are kept in PlayoffsWins.
    int score = 10 * row->Wins;
    if (listed(ListPlayoffsTeamIds)) score += 50;
    if (listed(ListPlayoffsFinaleTeamIds)) score += 75;
    if (PlayoffsChampionTeamId == teamId) score += 100;
    return score;
}

} // namespace VexoEngine20
