/*
 * Moves the soccer season, the user profile and their saves forward together, using the shared
 * data containers for everything it keeps. The season change runs as one long ordered sequence in
 * which records of the finished year are taken before the steps that reset it. The two save
 * routines write the same three things, one blocking and one through a future, and the logo
 * purchase ends in the second. The saves write the container's current season, so the season
 * passed in has to be that same object for its changes to reach the disk.
 */
#include "engine/sports/soccer/season/SoccerVexoEngine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonHistory.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

// Order carries the meaning here: titles, history and player lines read the finished season, so
// they must come before the upgrades, the deletion of the game days and the restart.
void SoccerVexoEngine::StartNextSeason(SoccerSeason& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                       const StadiumSeasonStart& startStadiumNewSeason) {
    auto& data = DataContainer::Instance();
    const auto profile = data.GetPlayer();
    if (!profile) throw std::logic_error("SoccerVexoEngine::StartNextSeason: no user profile");
    if (!coachTeam) throw std::invalid_argument("SoccerVexoEngine::StartNextSeason: no user team");
    const auto postman = data.GetPostmanEngine();
    const auto row = season.GetSoccerTeamStatsById(coachTeam->Id);

    season.AddTeamTitlesAtSeasonEnd(dynamic_cast<SoccerTeam*>(coachTeam.get()), postman.get());

    auto histories = data.GetSeasonHistory<SoccerSeasonHistory>();
    const auto& playoffTeams = season.ListPlayoffsTeamIds;
    // The playoffs flag is a search for the profile's team among the playoff ids. Without a stats
    // row for the user's team, wins, losses and ties are recorded as 0.
    auto history = std::make_shared<SoccerSeasonHistory>(
        profile->SeasonsCount, season.PlayoffsChampionTeamId,
        std::find(playoffTeams.begin(), playoffTeams.end(), profile->TeamId) != playoffTeams.end(), row ? row->Wins : 0,
        row ? row->Loses : 0, row ? row->Ties : 0);
    history->SetSeasonStats(season);
    histories.push_back(history);
    data.SaveSeasonHistorySync(histories);

    auto& store = SoccerDataContainer::Instance();
    store.SaveSeasonStatsHistory(season, profile->SeasonsCount, profile->TeamId);
    season.UpgradeTeamsAfterSeason(coachTeam->Id, false);
    if (const auto minor = data.GetMinorTeam<SoccerMinorTeam>()) {
        minor->UpgradeTeamAfterSeason(false);
        data.SaveMinorTeam<SoccerMinorTeam>();
    }
    // Raised after the history record and the player lines, which both carry the old count: in
    // season 3 both are stored under 3, and the count then becomes 4.
    profile->IncreaseSeasonsCount();
    season.DeleteAllGameDays();
    season.RestartSeason();
    season.StartOffseason(coachTeam->Id, postman.get());
    store.SaveSeason(store.GetSeason(), true);
    data.SavePlayer();
    if (startStadiumNewSeason) startStadiumNewSeason(*profile);
    // Written a second time so that whatever the stadium step changed in the season is kept as
    // well. An empty callback is skipped above, since calling an empty std::function throws.
    store.SaveSeason(store.GetSeason(), true);
    if (season.IsFranchisePlayerMode()) MyPlayerEngine::GetInstance().OnSeasonEnd();
}

// The season argument serves to find the user's team and to fill the slot's summary. When the team
// isn't found, the summary stays as it was.
void SoccerVexoEngine::SaveSeasonAndPlayer(const SoccerSeason& season, bool saveGameDays) {
    auto& store = SoccerDataContainer::Instance();
    store.SaveSeason(store.GetSeason(), saveGameDays);
    auto& data = DataContainer::Instance();
    data.SavePlayer();
    if (const auto team = season.getTeamById(data.getPlayerTeamId())) data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, *team);
}

// The last future of a std::async task waits in its destructor, so a caller that drops the result
// blocks there until both writes end.
std::shared_future<void> SoccerVexoEngine::SaveSeasonAndPlayerAsync(const SoccerSeason& season, bool saveGameDays) {
    try {
        auto& data = DataContainer::Instance();
        const auto seasonWritten = SoccerDataContainer::Instance().SaveSeasonAsync(saveGameDays);
        const auto profileWritten = data.SavePlayerAsync();
        if (const auto team = season.getTeamById(data.getPlayerTeamId())) data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, *team);
        // Waited for on a thread of its own: the save worker must not wait for its own queue.
        return std::async(std::launch::async, [seasonWritten, profileWritten] {
                   // Both waits come before the first get, so a failed season write can't complete
                   // the future while the profile is still being written. If both fail, the
                   // season's error is the one carried.
                   seasonWritten.wait();
                   profileWritten.wait();
                   seasonWritten.get();
                   profileWritten.get();
               })
            .share();
    } catch (...) {
        // A failure while serialising or updating the summary is turned into a failed future, so
        // callers find errors in one place.
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
}

std::shared_future<void> SoccerVexoEngine::UnlockLogo(const SoccerSeason& season, PlayerProfile& player, SportsTeam& team,
                                                      const TeamName& logoToUnlock) {
    // A price equal to the points is affordable: 50 points buy a logo at 50 and leave 0, while 49
    // points change nothing.
    if (player.HasUnlockedLogo(logoToUnlock.name) || team.TrainingPoints < logoToUnlock.LogoPrice) {
        std::promise<void> nothing;
        nothing.set_value();
        return nothing.get_future().share();
    }
    // Points and unlock change before the save call, because that call serialises the state as it
    // stands.
    team.AddTrainingPoints(-logoToUnlock.LogoPrice);
    player.UnlockLogo(logoToUnlock.name);
    return SaveSeasonAndPlayerAsync(season, false);
}

} // namespace VexoEngine20
