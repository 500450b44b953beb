/*
 * Runs hockey's part of a league day and of the change from one season to the next. Most of the
 * work is handed to the season, while the data container, the scouts and the universities are
 * reached as process-wide instances. The season change is order-sensitive: results are read and
 * filed while the finished season is still intact, then clubs are upgraded and the season
 * restarted, and after that the new state is saved. SaveSeasonAndPlayer is the common save step
 * and runs twice there.
 */
#include "engine/sports/hockey/HockeySport.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/common/PlaySeasonDay.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/hockey/season/HockeySeasonHistory.h"

namespace VexoEngine20 {

int HockeySport::PlayDay(const std::shared_ptr<Season>& season) {
    // Built once per call and shared by the day's games. Null clubs are skipped, and the first of
    // two clubs with the same Id is kept. A null season yields an empty list here instead of being
    // dereferenced.
    HockeySeason::TeamMap teams;
    for (const auto& team : season ? season->ListTeams : std::vector<HockeySeason::TeamPtr>{})
        if (team && !teams.contains(team->Id)) teams.set(team->Id, team);
    return PlaySeasonDay(season, [&](HockeyGameScore& score, const auto&, const auto&) {
        season->GenerateScoreForGameScore(score, teams, std::string());
    });
}

void HockeySport::FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services) {
    // The season is the one argument checked. The engines go on as raw pointers, so services keeps
    // ownership and any of them may arrive as null.
    if (!season) throw std::invalid_argument("hockey game day: no season");
    season->FinishCurrentGameDay(services.StringProvider, services.PlayerTeamId, services.PersonaEngine.get(), services.TreskoEngine.get(),
                                 services.PostmanEngine.get(), services.AnalyticsSender, services.NeverendingEngine.get());
}

void HockeySport::SaveSeasonAndPlayer(const Season& season, bool saveGameDays) {
    auto& store = HockeyDataContainer::Instance();
    // What is written is the season held by the hockey container; the argument feeds just the club
    // lookup and the slot record. The two agree when the caller passes the container's own season.
    store.SaveSeason(store.GetSeason(), saveGameDays);
    auto& data = VexoEngine20::DataContainer::Instance();
    data.SavePlayer();
    // A slot record takes its look from the user's club; without one it is left as it was.
    if (const auto team = season.getTeamById(data.getPlayerTeamId())) data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, *team);
}

void HockeySport::StartNextSeason(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                  const std::function<void(const PlayerProfile&)>& startStadiumNewSeason) {
    // The three checks stand before the first change, so a missing season, club or profile throws
    // with nothing altered yet.
    if (!season) throw std::invalid_argument("hockey season change: no season");
    if (!coachTeam) throw std::invalid_argument("hockey season change: no coach's club");
    auto& data = VexoEngine20::DataContainer::Instance();
    const auto player = data.GetPlayer();
    if (!player) throw std::logic_error("hockey season change: no user's profile");
    const auto postman = data.GetPostmanEngine();
    season->AddTeamTitlesAtSeasonEnd(*coachTeam, postman.get());

    // The standings row may be missing; the history line then records 0 wins and 0 losses.
    const auto row = season->GetTeamStatsById(coachTeam->Id);
    const bool madePlayoffs = std::find(season->ListPlayoffsTeamIds.begin(), season->ListPlayoffsTeamIds.end(), player->TeamId) !=
                              season->ListPlayoffsTeamIds.end();
    // SeasonsCount is read before IncreaseSeasonsCount below, so this line and the yearly
    // statistics are both filed under the season that just ended.
    auto history = std::make_shared<HockeySeasonHistory>(player->SeasonsCount, season->PlayoffsChampionTeamId, madePlayoffs,
                                                         row ? row->Wins : 0, row ? row->Loses : 0);
    history->SetSeasonStats(*season);
    // A local copy of the list: the push changes nothing stored until the save below writes it.
    auto histories = data.GetSeasonHistory<HockeySeasonHistory>();
    histories.push_back(history);
    // The season change's keys land together: none is written ahead on the worker.
    data.SaveSeasonHistorySync(histories);
    const auto farm = data.GetMinorTeam<HockeyMinorTeam>();
    HockeyDataContainer::Instance().SaveSeasonStatsHistory(*season, player->SeasonsCount, coachTeam->Id,
                                                           farm ? farm->ListPlayers : std::vector<std::shared_ptr<HockeyPlayer>>{});

    // Upgrades follow the statistics save, so the year's record is taken from the players as they
    // finished the season.
    season->UpgradeTeamsAfterSeason(coachTeam->Id, false);
    // The minor team is optional and is saved here on its own, because SaveSeasonAndPlayer does
    // not mention it.
    if (farm) {
        farm->UpgradeTeamAfterSeason(false);
        data.SaveMinorTeam<HockeyMinorTeam>();
    }
    player->IncreaseSeasonsCount();
    // From here the finished season's games are gone, so any step that reads its results belongs
    // above.
    season->DeleteAllGameDays();
    season->RestartSeason();
    season->StartOffseason(coachTeam->Id, postman.get());
    SaveSeasonAndPlayer(*season, true);
    // An empty std::function is allowed and skipped; calling one would throw
    // std::bad_function_call.
    if (startStadiumNewSeason) startStadiumNewSeason(*player);

    std::vector<std::string> cities;
    if (const auto teams = data.GetTeamData())
        for (const auto& city : teams->listCities)
            if (city) cities.push_back(city->name);
    const auto universities = UniversityEngine::GetInstance().UniversityMetadatas;
    // Takes the last record's Id as the highest, which holds while the list is ordered by Id. No
    // list, an empty one or a null last record gives 0.
    const int32_t maxUniversityId =
        universities && !universities->ListMetadatas.empty() && universities->ListMetadatas.back() ? universities->ListMetadatas.back()->Id : 0;
    ScoutingEngine::GetInstance().OnSeasonEnds(data.GetListLastNames(), cities, maxUniversityId, postman.get());
    // Second save, for what the stadium step and the scouts changed since the first; the game days
    // are not asked for again.
    SaveSeasonAndPlayer(*season, false);
    // The saver's sweep of leftover game days comes last: it lets every waiting key land first,
    // and so would land half a season change.
    if (data.DataSaver) data.DataSaver->DeleteAllGameDays();
    if (season->SeasonConfig && season->SeasonConfig->IsMyFranchisePlayerMode) MyPlayerEngine::GetInstance().OnSeasonEnd();
}

} // namespace VexoEngine20
