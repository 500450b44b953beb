/*
 * Moves draft scouts between the candidate list and the three jobs, ages the job holders and picks
 * the yearly award. Jobs and candidates share ownership through shared_ptr, and job checks compare
 * pointers, so two scouts with the same name stay distinct. Season end goes from each holder's own
 * OnSeasonEnds to the mail and then to RetireDraftScout, which empties the job. Candidates are not
 * aged.
 */
#include "engine/league/scouting/DraftScouts.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/league/LeagueMessages.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// The candidates are matched by pointer, and the previous holder is simply released, not put back
// on the list. A null scout empties the job.
void DraftScouts::TakeJob(std::shared_ptr<DraftScout>& job, const std::shared_ptr<DraftScout>& scout) {
    std::erase(ListAvailableScouts, scout);
    job = scout;
}

void DraftScouts::SetScoutAtJob(const std::shared_ptr<DraftScout>& scout, ScoutType type) {
    switch (type) {
    case ScoutType::PITCHING: SetNewPitchingScout(scout); break;
    case ScoutType::LEADER: SetNewLeader(scout); break;
    default: SetNewBattingScout(scout); break;
    }
}

void DraftScouts::SetNewLeader(const std::shared_ptr<DraftScout>& scout) { TakeJob(LeaderScout, scout); }
void DraftScouts::SetNewPitchingScout(const std::shared_ptr<DraftScout>& scout) { TakeJob(PitchingScout, scout); }
void DraftScouts::SetNewBattingScout(const std::shared_ptr<DraftScout>& scout) { TakeJob(BattingScout, scout); }

void DraftScouts::OnSeasonEnds(IPostmanEngine* postman) {
    OnSeasonEndForScout(LeaderScout, postman);
    OnSeasonEndForScout(PitchingScout, postman);
    OnSeasonEndForScout(BattingScout, postman);
}

// The scout is held by value: retiring him empties the job it was read from.
void DraftScouts::OnSeasonEndForScout(std::shared_ptr<DraftScout> scout, IPostmanEngine* postman) {
    if (!scout) return;
    scout->OnSeasonEnds();
    if (!scout->WantsToRetire) return;
    // The mail is optional: without a postman or a handler the scout still retires below.
    if (const auto& send = LeagueMessages::Slots().SendScoutRetiringMessage; send && postman)
        send(*postman, scout->Name, scout->Age);
    RetireDraftScout(scout.get());
}

void DraftScouts::RetireDraftScout(const DraftScout* scout) {
    if (!scout) return;
    if (LeaderScout.get() == scout)
        LeaderScout.reset();
    else if (PitchingScout.get() == scout)
        PitchingScout.reset();
    else if (BattingScout.get() == scout)
        BattingScout.reset();
}

std::shared_ptr<DraftScout> DraftScouts::GetScoutByName(const std::string& name) const {
    // Pointers to the members avoid copying three shared pointers; a candidate who holds no job is
    // not found here.
    for (const auto* job : {&LeaderScout, &PitchingScout, &BattingScout})
        if (*job && (*job)->Name == name) return *job;
    return nullptr;
}

std::shared_ptr<DraftScout> DraftScouts::GetScoutById(const std::string& id) const {
    for (const auto* job : {&LeaderScout, &PitchingScout, &BattingScout})
        if (*job && (*job)->Id == id) return *job;
    return nullptr;
}

std::optional<DraftScouts::ScoutType> DraftScouts::GetScoutJob(const DraftScout* scout) const {
    if (!scout) return std::nullopt;
    if (LeaderScout.get() == scout) return ScoutType::LEADER;
    if (PitchingScout.get() == scout) return ScoutType::PITCHING;
    if (BattingScout.get() == scout) return ScoutType::BATTING;
    return std::nullopt;
}

std::shared_ptr<DraftScout> DraftScouts::AddScoutOfYearTitle() {
    // On rolls of 1 to 100 pitching gets 32 chances, batting 33 and the leader 35. An empty job is
    // not rolled again: nobody gets the title.
    const int32_t roll = RandomExtension::RollD100();
    const std::shared_ptr<DraftScout>& chosen = roll < 33 ? PitchingScout : roll < 66 ? BattingScout : LeaderScout;
    if (chosen) chosen->AddTitle(DraftScout::TITLE_SCOUT_YEAR);
    return chosen;
}

// A leader of 87 turns 60 into 68. The result can pass 100, since nothing clamps it.
int32_t DraftScouts::GetScoutTotalSkill(int32_t baseSkill) const {
    return LeaderScout ? baseSkill + LeaderScout->LeaderSkill / 10 : baseSkill;
}

void DraftScouts::Visit(Platform::Archive& a) {
    a.Field("ListAvailableScouts", ListAvailableScouts);
    a.Field("LeaderScout", LeaderScout);
    a.Field("PitchingScout", PitchingScout);
    a.Field("BattingScout", BattingScout);
}

} // namespace VexoEngine20
