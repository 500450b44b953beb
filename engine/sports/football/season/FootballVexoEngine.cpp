/*
 * Carries out the football mode's large state changes: the save of a day, the coach's move to
 * another team and the turn of a finished season into the next offseason. The methods keep no
 * state of their own. They work on the season passed in, on the profile, farm team and engines
 * reached through DataContainer, and on the season held by FootballDataContainer. The season
 * change is a fixed sequence: results are read and recorded first, then the season is restarted
 * and saved.
 */
#include "engine/sports/football/season/FootballVexoEngine.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballHistory.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

void FootballVexoEngine::SaveSeasonAndPlayer(const FootballSeason& season, bool saveGameDays) {
    auto& store = FootballDataContainer::Instance();
    store.SaveSeason(store.GetSeason(), saveGameDays);
    auto& data = DataContainer::Instance();
    data.SavePlayer();
    // The summary needs a team, so it is skipped when the player's team id finds none in the given
    // season; the season and the profile have been saved by then.
    if (const auto team = season.getTeamById(data.getPlayerTeamId())) data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, *team);
}

void FootballVexoEngine::ChangeTeamInCareerMode(Season&, SportsTeam& coachTeam, SportsTeam& newTeam) {
    auto* oldTeam = dynamic_cast<FootballTeam*>(&coachTeam);
    if (!oldTeam) throw std::invalid_argument("FootballVexoEngine::ChangeTeamInCareerMode: the coach's team is no football team");
    const auto minorTeam = DataContainer::Instance().GetMinorTeam<FootballMinorTeam>();
    if (!minorTeam) return;
    // A copy: each recall takes the player off the farm team's own list.
    const auto players = minorTeam->ListPlayers;
    // The recalls come before the move, while the farm team still serves the team its players
    // return to.
    for (const auto& player : players) minorTeam->RecallPlayerFromMinorTeam(*oldTeam, player);
    minorTeam->ChangeTeamInCareerMode(newTeam);
}

void FootballVexoEngine::StartNextSeason(const std::shared_ptr<FootballSeason>& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                         const std::function<void(const PlayerProfile&)>& startStadiumNewSeason) {
    if (!season) throw std::invalid_argument("FootballVexoEngine::StartNextSeason: no season");
    if (!coachTeam) throw std::invalid_argument("FootballVexoEngine::StartNextSeason: no coach's team");
    auto& dc = DataContainer::Instance();
    const auto profile = dc.GetPlayer();
    if (!profile) throw std::logic_error("FootballVexoEngine::StartNextSeason: no profile");
    if (!season->IsSeasonComplete()) throw std::logic_error("FootballVexoEngine::StartNextSeason: the season is not finished");
    const auto postman = dc.GetPostmanEngine();

    season->addTeamTitlesAtSeasonEnd(*coachTeam, postman.get());

    const bool hasWonCup = season->PlayoffsChampionTeamId == coachTeam->Id;
    // An empty rival id counts as no rival, and the season-end step below then receives null.
    const std::shared_ptr<SportsTeam> rival = coachTeam->RivalTeamId.empty() ? nullptr : season->GetTeamById(coachTeam->RivalTeamId);
    if (const auto neverending = dc.GetNeverendingEngine(); neverending && postman)
        neverending->OnSeasonFinished(profile, coachTeam, rival, hasWonCup, *postman);

    const auto row = season->GetTeamStatsById(coachTeam->Id);
    // A reference to the season's own list, not a copy, so it has to be read before the restart
    // below.
    const auto& qualified = season->ListPlayoffsTeamIds;
    // The record takes the seasons count before IncreaseSeasonsCount raises it, so it is filed
    // under the season just played. Without a stats row for the coach's team it holds 0 wins and 0
    // losses.
    auto history = std::make_shared<FootballHistory>(profile->SeasonsCount, season->PlayoffsChampionTeamId,
                                                     std::find(qualified.begin(), qualified.end(), profile->TeamId) != qualified.end(),
                                                     row ? row->Wins : 0, row ? row->Loses : 0);
    history->SetSeasonStats(*season);
    auto histories = dc.GetSeasonHistory<FootballHistory>();
    histories.push_back(history);
    // Waits for the history to be stored, so that a failure surfaces here, before the upgrades
    // touch the teams.
    dc.SaveSeasonHistory(histories).get();

    season->UpgradeTeamsAfterSeason(false);
    if (const auto farm = dc.FindMinorTeam<FootballMinorTeam>()) {
        farm->UpgradeTeamAfterSeason(false);
        dc.SaveMinorTeam();
    }

    profile->IncreaseSeasonsCount();
    season->DeleteAllGameDays();
    season->RestartSeason();
    season->startOffseason(coachTeam->Id, postman.get());

    auto& store = FootballDataContainer::Instance();
    store.SaveSeason(season, true);
    dc.SavePlayer();
    if (startStadiumNewSeason) startStadiumNewSeason(*profile);
    if (const auto persona = dc.GetPersonaEngine()) persona->CreateOffseasonMessage();
    // A second save, after the stadium step and the offseason post; it is waited for, so the
    // franchise player's season end runs only once it is done.
    store.SaveSeasonAsync(true).get();
    if (season->SeasonConfig && season->SeasonConfig->IsMyFranchisePlayerMode) MyPlayerEngine::GetInstance().OnSeasonEnd();
}

} // namespace VexoEngine20
