/*
 * Makes the year's draft class on the opening day and later runs the whole draft over it. Hold
 * takes the stored class, or makes one, and gives each team in draft order a TakeTurn per round,
 * which moves one prospect from the class to the team. Once the rounds are over it sets the
 * drafted flag, which stops PrepareClassIfDue from making another class, and clears the stored
 * class.
 */
#include "engine/sports/baseball/season/BaseballDraft.h"

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/league/CommonDraftEngine.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/roster/BaseballPlayer.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/baseball/season/BaseballDraftEngine.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

namespace VexoEngine20 {

namespace {

std::shared_ptr<BaseballDraftClass> NewClass(BaseballSeason& season, BasePersonaEngine* feed, IPostmanEngine* inbox) {
    auto draftClass = DraftClass::GenerateDraftClass<BaseballDraftClass>(feed, inbox, season.IsWomenLeague());
    // The prospects were spread over the universities, which count them.
    UniversityEngine::GetInstance().SaveListUniversities();
    return draftClass;
}

} // namespace

std::shared_ptr<BaseballDraftClass> BaseballDraft::PrepareClassIfDue(BaseballSeason& season, BasePersonaEngine* feed,
                                                                     IPostmanEngine* inbox) {
    if (season.IsOffseason || season.IsPreseason || season.IsInPlayoffs() || season.CurrentDay != 0 || season.HasDraftedPlayers)
        return nullptr;
    return NewClass(season, feed, inbox);
}

std::shared_ptr<BaseballPlayer> BaseballDraft::TakeTurn(BaseballDraftClass& draftClass, BaseballTeam& team, int round) {
    BaseballDraftEngine engine;
    // The shared pointer keeps the prospect alive once he has left the class. Leaving it is what
    // stops the next team from choosing him again.
    const auto pick = std::dynamic_pointer_cast<BaseballPlayer>(engine.ChoosePlayerToDraft(draftClass, nullptr, team));
    if (!pick) return nullptr;
    draftClass.RemovePlayerFromList(*pick);
    pick->DraftRound = round;
    pick->DraftTeamId = team.Id;
    team.AddContractToPlayerAtTeamGen(*pick);
    team.AddNewPlayer(pick, true);
    CommonDraftEngine::AddUniversityDraftedPlayer(*pick);
    return pick;
}

std::vector<BaseballDraft::Pick> BaseballDraft::Hold(BaseballSeason& season, BasePersonaEngine* feed, IPostmanEngine* inbox) {
    auto& data = DataContainer::Instance();
    auto draftClass = data.GetDraftClass<BaseballDraftClass>();
    if (!draftClass) draftClass = NewClass(season, feed, inbox);
    const CommonDraftEngine::TeamList teams(season.ListTeams.begin(), season.ListTeams.end());
    // Worked out once, so the rounds all run in the same order, with no reversal from one to the
    // next.
    const auto order = CommonDraftEngine::GetSortedTeamsForDraft(season, teams);
    std::vector<Pick> picks;
    for (int round = 1; round <= season.DraftRoundsNumber(); ++round) {
        for (const auto& listed : order) {
            const auto team = std::dynamic_pointer_cast<BaseballTeam>(listed);
            if (!team) continue;
            auto player = TakeTurn(*draftClass, *team, round);
            // This leaves the round, not the draft: a later round starts again with the first team
            // and stops as soon as a team gets nobody.
            if (!player) break; // the class is drafted out
            picks.push_back({team->Id, std::move(player), round});
        }
    }
    season.SetHasDraftedPlayers(true);
    // The class lives until its draft is over; the day routine would write it every day after.
    data.DeleteDraftClass();
    // TakeTurn credits universities pick by pick without a save of its own; one save after the
    // last round covers them.
    UniversityEngine::GetInstance().SaveListUniversities();
    return picks;
}

} // namespace VexoEngine20
