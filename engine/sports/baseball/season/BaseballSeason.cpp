/*
 * Holds the baseball season's saved fields, its player look-ups, the regular calendar and
 * training. Game days are made in pairs with the same match-ups, and RebuildGameDay leans on that
 * to restore a lost day from its neighbour. Training one player also trains a batter on each other
 * team that has one able to train, so the league keeps pace with the user. Look-ups walk ListTeams
 * and tolerate null entries.
 */
#include "engine/sports/baseball/season/BaseballSeason.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/common/SportSeasonImpl.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

// A template because batters and pitchers sit in lists of different pointer types.
template <class List>
bool HasPlayer(const List& list, const std::string& playerId) {
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p && p->Id == playerId; });
}

} // namespace

// Instantiates the shared season template here, where SportSeasonImpl.h is included, so that files
// including just SportSeason.h can link to its members.
template class SportSeason<BaseballTeam, SportsTeamStats, BaseballGameDay>;

void BaseballSeasonConfig::Visit(Platform::Archive& a) {
    SeasonConfig::Visit(a);
    a.Field("IsRetroMode", IsRetroMode);
}

// The base part goes first, then baseball's own fields. The strings are the names given to the
// archive, so renaming a member should leave its string alone.
void BaseballSeason::Visit(Platform::Archive& a) {
    SportSeason::Visit(a);
    a.Field("ListPlayoffsWildcardTeamIds", ListPlayoffsWildcardTeamIds);
    a.Field("ListPlayoffsSecondRoundTeamIds", ListPlayoffsSecondRoundTeamIds);
    a.Field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    a.Field("ShouldBalancePitching", ShouldBalancePitching);
    a.Field("HasPickedInternationalProspect", HasPickedInternationalProspect);
    a.Field("IsUsingAutoBalanceV3", IsUsingAutoBalanceV3);
    a.Field("MvpBatterId", MvpBatterId);
    a.Field("MvpPitcherId", MvpPitcherId);
}

// ---- Teams and players ----

BaseballSeason::TeamPtr BaseballSeason::GetBatterTeamById(const std::string& playerId) const {
    // Returns the first team that lists the player, or null when none in ListTeams does.
    for (const auto& t : ListTeams)
        if (t && HasPlayer(t->listBatters, playerId)) return t;
    return nullptr;
}

BaseballSeason::TeamPtr BaseballSeason::GetPitcherTeamById(const std::string& playerId) const {
    for (const auto& t : ListTeams)
        if (t && HasPlayer(t->listPitchers, playerId)) return t;
    return nullptr;
}

// The result shares the players with their teams rather than copying them. Null slots inside a
// roster are passed through, so callers must test each entry.
std::vector<std::shared_ptr<BaseballBatter>> BaseballSeason::AllListBatters() const {
    std::vector<std::shared_ptr<BaseballBatter>> all;
    for (const auto& t : ListTeams)
        if (t) all.insert(all.end(), t->listBatters.begin(), t->listBatters.end());
    return all;
}

std::vector<std::shared_ptr<BaseballPitcher>> BaseballSeason::AllListPitchers() const {
    std::vector<std::shared_ptr<BaseballPitcher>> all;
    for (const auto& t : ListTeams)
        if (t) all.insert(all.end(), t->listPitchers.begin(), t->listPitchers.end());
    return all;
}

std::vector<BaseballSeason::TeamPtr> BaseballSeason::GetListAvailableTeamsForCoachCareer(const PlayerProfile& profile) const {
    auto worstFirst = StandingsCalculator<BaseballTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(worstFirst.begin(), worstFirst.end());
    const int64_t teams = static_cast<int64_t>(worstFirst.size());
    // In a league of 30, a reputation of 5 offers places 5, 6 and 7 from the bottom, and a
    // reputation of 40 is held at 27, offering the best three. Signed arithmetic matters: with two
    // teams, teams - 3 is -1, which the clamp lifts to 0.
    const int64_t skip = std::clamp<int64_t>(std::min<int64_t>(profile.CoachReputation, teams - 3), 0, teams);
    std::vector<TeamPtr> offered;
    for (int64_t i = skip; i < std::min<int64_t>(skip + 3, teams); ++i) {
        const auto& team = worstFirst[static_cast<size_t>(i)];
        // The coach's own team is dropped without a replacement, so he may see two offers instead
        // of three.
        if (team && team->Id != profile.TeamId) offered.push_back(team);
    }
    return offered;
}

// ---- Calendar ----

void BaseballSeason::GenerateGameDayForDay(int) {
    // The ids are shuffled once for both days; a second shuffle would break the pairing. The two
    // days must be added back to back, because RebuildGameDay finds a day's twin by its position.
    const auto ids = ShuffledTeamIds();
    // The same pairings twice, each a game of its own.
    AddGameDay(DayOfPairs(ids));
    AddGameDay(DayOfPairs(ids));
}

// Clears the rounds that this class declares; the qualifier and finalist lists belong to the base
// and are not touched here.
void BaseballSeason::ClearPlayoffRounds() {
    CurrentPlayoffsStep = PlayoffsStep::None;
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

bool BaseballSeason::IsGameDayFinished(const BaseballGameDay& day) const {
    const auto& scores = day.GetListGameScores();
    // The empty test is needed because all_of is true for an empty list, which would make a day
    // without games count as finished. A null score keeps the day unfinished.
    return !scores.empty() && std::all_of(scores.begin(), scores.end(), [](const auto& score) {
        return score && (!score->summary.empty() || score->HasBeenPlayed());
    });
}

// Returns the rebuilt day without storing it in the season.
BaseballSeason::DayPtr BaseballSeason::RebuildGameDay(const std::string& gamedayId) const {
    const auto at = std::find(ListGamedaysIds.begin(), ListGamedaysIds.end(), gamedayId);
    const auto index = at - ListGamedaysIds.begin();
    // A played day's results cannot be made again, nor a playoffs day's bracket.
    if (at == ListGamedaysIds.end() || index < CurrentDay || index >= DaysInSeason()) return nullptr;
    // Days come in pairs with the same games (GenerateGameDayForDay): the twin has them.
    std::vector<std::pair<std::string, std::string>> games;
    // Flipping the lowest bit gives the other day of the pair: 6 gives 7 and 7 gives 6. The twin
    // may already have been played, since just its pairings are read, not its results.
    const auto twinIndex = static_cast<size_t>(index ^ 1);
    if (twinIndex < ListGamedaysIds.size()) {
        if (const DayPtr twin = PeekGameDay(ListGamedaysIds[twinIndex]))
            for (const auto& score : twin->GetListGameScores())
                if (score) games.emplace_back(score->homeTeamId, score->visitorTeamId);
    }
    if (games.empty()) {
        // Both lost: every team plays once, paired in a fixed order that turns with the day.
        auto ids = GetListTeamIds();
        // Sorting makes the fallback repeatable whatever order the teams are listed in. Halving
        // the index gives both days of a pair the same turn: days 6 and 7 both rotate by 3, so
        // even days rebuilt separately agree. The modulo keeps the rotation inside the list.
        std::sort(ids.begin(), ids.end());
        if (!ids.empty()) std::rotate(ids.begin(), ids.begin() + (index / 2) % static_cast<long>(ids.size()), ids.end());
        for (size_t i = 0; i + 1 < ids.size(); i += 2) games.emplace_back(ids[i], ids[i + 1]);
    }
    auto day = std::make_shared<BaseballGameDay>(Platform::LoadTag{});
    // The day keeps its listed id, so the entry in ListGamedaysIds still matches it.
    day->id = gamedayId;
    for (const auto& [home, visitor] : games) {
        auto score = std::make_shared<BaseballGameScore>(Platform::LoadTag{});
        // The count is read before the score is added, so ids end in -0, -1 and so on, and come
        // out the same on each rebuild from the same pairings.
        score->id = gamedayId + "-" + std::to_string(day->GetListGameScores().size());
        score->homeTeamId = home;
        score->visitorTeamId = visitor;
        day->AddGameScore(score);
    }
    return day;
}

// ---- Training ----

std::shared_ptr<BaseballBatter> BaseballSeason::BestTrainableBatter(const BaseballTeam& team) {
    std::shared_ptr<BaseballBatter> best;
    for (const auto& b : team.listBatters) {
        if (!b || !b->CanBeTrained()) continue;
        // Strictly greater, so among equally rated batters the first in the roster is chosen.
        if (!best || b->GetPlayerRating() > best->GetPlayerRating()) best = b;
    }
    return best;
}

void BaseballSeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    // The Season:: qualifier bypasses virtual dispatch. A plain call would come back to this
    // override and recurse without end.
    Season::TrainPlayer(selectedPlayer, selectedTeam);
    for (const auto& t : ListTeams) {
        if (!t || t->Id == selectedTeam.Id) continue;
        if (auto best = BestTrainableBatter(*t)) Season::TrainPlayer(*best, *t);
    }
}

void BaseballSeason::TrainPlayer(BaseballPlayer& player, SportsTeam& team, BaseballPlayer::TrainingType type) {
    TrainPlayerFromTeam(player, team, type);
    // Other teams train the same type as the user's player, each paying its own batter's price. A
    // team with no trainable batter is passed over.
    for (const auto& t : ListTeams) {
        if (!t || t->Id == team.Id) continue;
        if (auto best = BestTrainableBatter(*t)) TrainPlayerFromTeam(*best, *t, type);
    }
}

void BaseballSeason::TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team, BaseballPlayer::TrainingType type) {
    // The price is read before the training, because it is the price of the level about to be
    // gained.
    team.AddTrainingPoints(-player.GetNextTrainingLevelPrice(type));
    player.TrainPlayer(type);
}

} // namespace VexoEngine20
