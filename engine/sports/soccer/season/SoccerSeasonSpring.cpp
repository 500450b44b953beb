// Spring training, the yearly team upgrade, the hall of fame, training and the career team lists.
#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

constexpr int COACH_CHANGE_POINTS = 50;
constexpr int HALL_ALL_STAR_TITLES = 4;
constexpr int HALL_MVP_TITLES = 1;
constexpr int HALL_MIN_AGE = 27;
constexpr int HALL_MIN_RATING = 90;
constexpr int TRAINING_FEED_ROLL = 5;
constexpr int CAREER_OFFERS = 3;

// A title won several times is stored once per win, so counting entries gives the number of wins.
long CountTitles(const SportsPlayer& p, int title) { return std::count(p.ListTitles.begin(), p.ListTitles.end(), title); }

} // namespace

// Swaps the calendar for a preseason one and lets the other clubs arrange their line-ups; the
// user's is left alone.
void SoccerSeason::StartSpringTraining(const std::string& playerTeamId, IPersonaEngine*, IPostmanEngine* postmanEngine) {
    Logger::Log("isPreseason = true");
    IsPreseason = true;
    DeleteAllGameDays();
    GenerateDaysForSeason(PRESEASON_LENGTH);
    for (const auto& team : ListTeams)
        if (team->Id != playerTeamId) team->OrganizePositions();
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

// Turns the preseason into the real season: the practice calendar is replaced, the day returns to
// 0 and the practice results are wiped through UpgradeTeamsAfterSeason.
void SoccerSeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    Logger::Log("This is the end of spring training");
    IsPreseason = false;
    if (personaEngine) personaEngine->CreateNewSeasonMessage();
    DeleteAllGameDays();
    CurrentDay = 0;
    GenerateDaysForSeason(DaysInSeason());
    // Passing true keeps preseason results from replacing a coach or ending a rebuild, while the
    // standings rows are still reset.
    UpgradeTeamsAfterSeason(playerTeamId, true);
    if (postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) {
        // Spots are filled before positions are organised, so the newcomers are included in the
        // line-up.
        team->FillEmptyPlayerSpots(lastNames);
        if (team->Id != playerTeamId || IsFranchisePlayerMode()) team->OrganizePositions();
    }
}

// Serves both the end of a season and the end of spring training. Each club's row is reset last,
// because the coach and rebuilding decisions read its points and wins.
void SoccerSeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) {
        const auto row = GetSoccerTeamStatsById(team->Id);
        // A club with 49 points changes its coach and one with 50 keeps him. The user's club is
        // exempt except in franchise-player mode.
        const bool coachChange = !isPreseason && row && row->GetSeasonPoints() < COACH_CHANGE_POINTS &&
                                 (team->Id != coachTeamId || IsFranchisePlayerMode());
        team->UpgradeTeamAfterSeason(true, coachChange, isPreseason);
        if (coachChange) team->ChangeCoach(lastNames.empty() ? std::string("Coach") : ListExtensions::Sample(lastNames));
        // More than half the season's days must be wins: with 38 days, 20 wins end the rebuild and
        // 19 do not.
        if (!isPreseason && row && row->Wins > DaysInSeason() / 2) team->StopRebuilding();
        if (row) row->ReinitStats();
    }
}

// The limits must be exceeded, so it takes five all-star titles or two MVP titles. A legendary
// player needs neither.
bool SoccerSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    if (CountTitles(player, SoccerPlayer::TITLE_ALL_STAR) > HALL_ALL_STAR_TITLES) return true;
    if (CountTitles(player, SoccerPlayer::TITLE_MVP) > HALL_MVP_TITLES) return true;
    if (player.IsLegendary()) return true;
    // Without those honours he must be at least 28 and have played more than five full seasons of
    // games: over 190 when a season has 38 days.
    return player.Age > HALL_MIN_AGE && player.PlayedGames() > 5.0 * DaysInSeason() && player.GetPlayerRating() > HALL_MIN_RATING &&
           player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
}

void SoccerSeason::AddPlayerToHallOfFame(const SportsTeam& team, const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine,
                                         bool sendMessage) {
    Season::AddPlayerToHallOfFame(team, player, postmanEngine, sendMessage);
    if (!sendMessage || !player) return;
    // The new hall-of-famer may come to coach the user's minor team.
    auto& data = DataContainer::Instance();
    if (!data.DataSaver) return;
    // The minor team is saved only when OnPlayerRetires reports true.
    if (const auto minor = data.GetMinorTeam<SoccerMinorTeam>(); minor && minor->OnPlayerRetires(*player)) data.SaveMinorTeam<SoccerMinorTeam>();
}

void SoccerSeason::RetirePlayer(SoccerTeam& team, const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine) {
    if (!player) return;
    // The hall check comes before the release, while he still belongs to the team. Messages are
    // always requested here, whichever team is passed.
    if (IsPlayerWorthyOfTheHall(*player)) AddPlayerToHallOfFame(team, player, postmanEngine, true);
    team.ReleasePlayer(*player);
}

// The price is taken before training, since training may change what the next level costs. The
// caller has to make sure that the player can be trained.
void SoccerSeason::TrainPlayerFromTeam(SoccerPlayer& player, SoccerTeam& team, SoccerPlayer::TrainingType trainingType) {
    team.AddTrainingPoints(-player.GetNextTrainingLevelPrice(trainingType));
    player.TrainPlayer(trainingType);
}

// Each session the user buys is answered by the other clubs, which train their highest-rated
// eligible player in the same skill. A club with no eligible player does nothing, and on equal
// ratings the first one listed is chosen.
void SoccerSeason::TrainPlayer(SoccerPlayer& selectedPlayer, SoccerTeam& selectedTeam, SoccerPlayer::TrainingType trainingType) {
    TrainPlayerFromTeam(selectedPlayer, selectedTeam, trainingType);
    for (const auto& team : ListTeams) {
        if (team->Id == selectedTeam.Id) continue;
        SoccerTeam::PlayerPtr best;
        for (const auto& p : team->ListPlayers)
            if (p->CanBeTrained(trainingType) && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
        if (best) TrainPlayerFromTeam(*best, *team, trainingType);
    }
    if (RandomExtension::RollD100() <= TRAINING_FEED_ROLL)
        if (const auto persona = DataContainer::Instance().GetPersonaEngine()) persona->AddTrainingMessage(selectedPlayer, selectedTeam);
}

std::vector<SoccerSeason::TeamPtr> SoccerSeason::GetListAvailableTeamsForCoachCareer(const PlayerProfile& player) const {
    // Reputation slides a window of three up a list that runs from weakest to strongest. With 20
    // clubs, reputation 4 offers indexes 4 to 6, and reputation 30 is capped at 17, the top three.
    // Small leagues start at 0.
    const int skip = std::max(0, std::min<int>(player.CoachReputation, static_cast<int>(ListTeams.size()) - CAREER_OFFERS));
    auto sorted = StandingsCalculator<SoccerTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(sorted.begin(), sorted.end());
    std::vector<TeamPtr> offers;
    for (size_t i = static_cast<size_t>(skip); i < sorted.size() && offers.size() < size_t(CAREER_OFFERS); ++i) offers.push_back(sorted[i]);
    // The current club is removed after the window is cut, so only two offers may remain.
    std::erase_if(offers, [&](const TeamPtr& t) { return t->Id == player.TeamId; });
    return offers;
}

std::vector<SoccerSeason::TeamPtr> SoccerSeason::GetListAvailableTeamsForFranchisePlayer(const PlayerProfile& player,
                                                                                   const MyFranchisePlayer& franchisePlayer) const {
    auto sorted = StandingsCalculator<SoccerTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(sorted.begin(), sorted.end());
    // Better players can choose from more of the table, counted from the bottom: an average of 47
    // opens the 15 weakest clubs, and even an average of 3 opens two.
    const size_t count = static_cast<size_t>(std::max(2, franchisePlayer.GetAverageRating() / 3));
    std::vector<TeamPtr> offers(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(std::min(count, sorted.size())));
    // Puts the strongest of the reachable clubs first.
    std::reverse(offers.begin(), offers.end());
    std::erase_if(offers, [&](const TeamPtr& t) { return t->Id == player.TeamId; });
    return offers;
}

} // namespace VexoEngine20
