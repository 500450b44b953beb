/*
 * Drives the basketball season: plays and finishes days, saves, changes seasons, steps through the
 * offseason and holds the draft. The methods work on the season handed in and on the data
 * container, from which they fetch the profile, the text engines, the minor team and the draft
 * class. PlayDay moves CurrentDay on itself, which is why SaveSeasonAndPlayer also looks one day
 * back. StartNextSeason starts the offseason, and AdvanceOffseasonDay is then called once per day
 * until it ends it.
 */
#include "engine/sports/basketball/BasketballSport.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/sports/basketball/roster/BasketballMinorTeam.h"
#include "engine/league/CommonDraftEngine.h"
#include "engine/league/SportsContract.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/basketball/season/BasketHistory.h"
#include "engine/sports/basketball/season/BasketballDraftClass.h"
#include "engine/sports/basketball/text/BasketballPersonaEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

// Returns the number of games still open when the day began. A day without a schedule entry counts
// 0 games, but the season still moves on by a day.
int BasketballSport::PlayDay(const std::shared_ptr<Season>& season) {
    if (!season) throw std::invalid_argument("BasketballSport::PlayDay: no season");
    if (season->IsSeasonComplete()) throw std::logic_error("BasketballSport::PlayDay: the season is over");
    int played = 0;
    // Counted before the games are generated, because afterwards they would no longer pass as
    // unplayed. A game that already has a summary or a result, such as one played live, is not
    // counted.
    if (const auto day = season->GetCurrentGameDay())
        for (const auto& score : day->listGameScores)
            if (score && score->summary.empty() && !score->hasBeenPlayed()) ++played;
    season->GenerateGamesForCurrentDay(nullptr, nullptr, nullptr, season->MapIdsAndTeams(), nullptr, nullptr, nullptr);
    // Moved on only after the games were generated, since that call works on the current day.
    ++season->CurrentDay;
    season->SaveGamedays();
    return played;
}

void BasketballSport::FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services) {
    if (!season) throw std::invalid_argument("BasketballSport::FinishCurrentGameDay: no season");
    // The cast gives null when the feed engine is absent or is not the basketball one, and the day
    // is then finished with a null feed.
    auto* feed = dynamic_cast<BasketballPersonaEngine*>(services.PersonaEngine.get());
    season->FinishCurrentGameDay(services.StringProvider, services.PlayerTeamId, feed, services.TreskoEngine.get(),
                                 services.PostmanEngine.get(), services.AnalyticsSender, services.NeverendingEngine.get());
}

// The game days are written from the store's own season, while the season passed in serves only
// for the team and the save's metadata. If the player's team is not in it, the metadata stays as
// it was.
void BasketballSport::SaveSeasonAndPlayer(const Season& season, bool saveGameDays) {
    auto& data = VexoEngine20::DataContainer::Instance();
    auto& store = BasketballDataContainer::Instance();
    store.SaveSeason(false);
    // Of the cached game days, a day changes only by its games: the one the day routine has just
    // played, or today's when a game played live was copied into it. Every other cached day is as
    // it was when it was last saved (made, or played), so only these two are written again; a
    // played day is then known as written, and the cache's own saves leave it. Looked up by id:
    // a look-up by day may first let the cache go, and the day would be read back to be written.
    if (saveGameDays) {
        if (const auto stored = store.GetSeason()) {
            const auto& ids = stored->ListGamedaysIds;
            // On day 0 the first candidate is -1, and after the last scheduled day the second lies
            // past the end of the ids; the test below skips both.
            for (const int day : {stored->CurrentDay - 1, stored->CurrentDay})
                if (day >= 0 && static_cast<size_t>(day) < ids.size())
                    if (const auto gameDay = stored->GetGameDayById(ids[static_cast<size_t>(day)])) stored->SaveGameDay(gameDay);
        }
    }
    data.SavePlayer();
    if (const auto team = season.getTeamById(data.getPlayerTeamId()))
        data.UpdateGameSaveMetadata(data.GetLastGameSaveId(), season, *team);
}

// Records the finished season, upgrades the teams, resets the schedule and opens the offseason, in
// that order. The preconditions are checked before anything is changed, so an exception from them
// leaves the season untouched.
void BasketballSport::StartNextSeason(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeamPtr,
                                      const StadiumNewSeason& startStadiumNewSeason) {
    if (!season) throw std::invalid_argument("basketball season change: no season");
    if (!coachTeamPtr) throw std::invalid_argument("basketball season change: no coach's team");
    const SportsTeam& coachTeam = *coachTeamPtr;
    auto& data = VexoEngine20::DataContainer::Instance();
    auto& store = BasketballDataContainer::Instance();
    const auto profile = data.GetPlayer();
    if (!profile) throw std::logic_error("basketball season change: no profile");
    // The record and the playoff list are read before the upgrade and the restart below, so the
    // history describes the season that has just ended. A team without a stats row is entered with
    // 0 wins and 0 losses.
    const auto row = season->TeamStatsById(coachTeam.Id);
    const auto& playoffs = season->ListPlayoffsTeamIds;
    const bool madePlayoffs = std::find(playoffs.begin(), playoffs.end(), profile->TeamId) != playoffs.end();
    auto histories = data.GetSeasonHistory<BasketHistory>();
    histories.push_back(std::make_shared<BasketHistory>(profile->SeasonsCount, season->PlayoffsChampionTeamId, madePlayoffs,
                                                        row ? row->Wins : 0, row ? row->Loses : 0));
    // Each save is waited for, as the change awaits them; written through the saver's own calls so
    // that a caller's batch makes the whole change land together.
    data.SaveSeasonHistorySync(histories);
    season->UpgradeTeamsAfterSeason(coachTeam.Id, false);
    if (const auto farm = data.GetMinorTeam<BasketballMinorTeam>()) {
        farm->UpgradeTeamAfterSeason(false);
        data.SaveMinorTeam();
    }
    // Raised only after the history entry was made, which therefore carries the finished season's
    // number: with a count of 3 the entry says 3 and the new season is 4.
    profile->IncreaseSeasonsCount();
    season->DeleteAllGameDays();
    season->RestartSeason();
    const auto postman = data.GetPostmanEngine();
    season->StartOffseason(coachTeam.Id, postman.get());
    store.SaveSeason(true);
    data.SavePlayer();
    if (startStadiumNewSeason) startStadiumNewSeason(*profile);
    if (const auto feed = data.GetPersonaEngine<BasketballPersonaEngine>()) feed->CreateOffseasonMessage();
    // The season is saved a second time so that whatever the stadium callback and the feed message
    // changed in it is stored too.
    store.SaveSeason(true);
}

bool BasketballSport::AdvanceOffseasonDay(const std::shared_ptr<Season>& season) {
    return AdvanceOffseasonDay(season, VexoEngine20::DataContainer::Instance().getPlayerTeamId());
}

// Returns false and touches nothing when there is no season or no offseason is running, so a
// caller can loop until it gets false.
bool BasketballSport::AdvanceOffseasonDay(const std::shared_ptr<Season>& season, const std::string& userTeamId) {
    if (!season || !season->IsOffseason) return false;
    auto& data = VexoEngine20::DataContainer::Instance();
    const auto postman = data.GetPostmanEngine();
    const auto farm = data.GetMinorTeam<BasketballMinorTeam>();
    // The last offseason day ends the offseason instead of advancing it: with a length of N, days
    // 0 to N - 2 advance and day N - 1 goes to EndOffseason. Only that last step needs the feed
    // engine.
    if (season->OffseasonDay + 1 < Season::OFFSEASON_DAYS) {
        season->AdvanceOffseason(userTeamId, farm.get(), postman.get(), nullptr);
    } else {
        const auto feed = data.GetPersonaEngine<BasketballPersonaEngine>();
        season->EndOffseason(userTeamId, farm.get(), feed.get(), postman.get(), nullptr);
    }
    // The minor team was handed to the step above and may have changed, so it is saved on either
    // path.
    if (farm) data.SaveMinorTeam();
    return true;
}

void BasketballSport::PrepareDraftClass(const std::shared_ptr<Season>& season) {
    // Acts only at the very start of the regular season, before its first day is played; at any
    // other time the call does nothing.
    if (!season || season->IsOffseason || season->IsPreseason || season->IsInPlayoffs() || season->CurrentDay != 0) return;
    auto& data = VexoEngine20::DataContainer::Instance();
    const auto feed = data.GetPersonaEngine();
    const auto postman = data.GetPostmanEngine();
    DraftClass::GenerateDraftClass<BasketballDraftClass>(feed.get(), postman.get(), season->IsWomenLeague());
    // The class's prospects are spread over the universities, which it changes.
    UniversityEngine::GetInstance().SaveListUniversities();
}

// Returns the number of picks made. 0 can mean that the draft is not open, that there is no draft
// class, or that no player could be chosen.
int BasketballSport::HoldDraftIfOpen(const std::shared_ptr<Season>& season) {
    if (!season || season->IsPreseason || !season->IsDraftOpen()) return 0;
    auto& data = VexoEngine20::DataContainer::Instance();
    const auto draftClass = data.GetDraftClass<BasketballDraftClass>();
    if (!draftClass) return 0;
    const auto feed = data.GetPersonaEngine();
    const CommonDraftEngine::TeamList teams(season->ListTeams.begin(), season->ListTeams.end());
    // The order is worked out once and used for every round, so the picks made along the way do
    // not change it.
    const auto order = CommonDraftEngine::GetSortedTeamsForDraft(*season, teams);
    BasketballDraftEngine engine;
    int picks = 0;
    for (int round = 1; round <= season->DraftRoundsNumber(); ++round) {
        for (const auto& team : order) {
            auto pick = std::dynamic_pointer_cast<BasketballPlayer>(engine.ChoosePlayerToDraft(*draftClass, feed.get(), *team));
            // Stops the current round only; the next round still starts and asks again. With 30
            // teams and a class that runs out after 40 picks, the second round ends at its
            // eleventh team and the method returns 40.
            if (!pick) break;
            // Taken out of the class before the next team chooses, or the same player could be
            // drafted twice. The shared pointer in pick keeps the player alive meanwhile.
            std::erase(draftClass->ListPlayers, pick);
            pick->DraftRound = round;
            pick->DraftTeamId = team->Id;
            pick->CurrentContract = std::make_shared<SportsContract>(ROOKIE_CONTRACT_YEARS, pick->GetPlayerPrice(), false, false,
                                                                     team->Id, team->Popularity());
            team->AddNewPlayer(pick, false);
            CommonDraftEngine::AddUniversityDraftedPlayer(*pick);
            ++picks;
        }
    }
    // Set even when no pick was made, as long as a draft class existed.
    season->SetHasDraftedPlayers(true);
    data.SaveDraftClass(draftClass);
    // The picks earned their universities ranking points: saved with the draft.
    UniversityEngine::GetInstance().SaveListUniversities();
    return picks;
}

} // namespace VexoEngine20
