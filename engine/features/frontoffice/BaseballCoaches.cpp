/*
 * Keeps the four coaching posts and the hiring pool consistent as coaches are hired, looked up and
 * retired. The setters all go through one helper that fills a post and removes the coach from the
 * pool, while the season end walks the post holders, ages them and empties the posts of those who
 * retire. Coaches are matched by pointer, except in the lookup by name. Nothing here saves; the
 * owner of the record must do so after a change.
 */
#include "engine/features/frontoffice/BaseballCoaches.h"

#include <algorithm>
#include <array>

#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void BaseballCoaches::Visit(Platform::Archive& a) {
    // The strings are the field names in the stored record, so renaming a member must not change
    // them.
    a.Field("LeaderCoach", LeaderCoach);
    a.Field("BattingCoach", BattingCoach);
    a.Field("PitchingCoach", PitchingCoach);
    a.Field("DefenseCoach", DefenseCoach);
    a.Field("ListAvailableCoaches", ListAvailableCoaches);
}

// The previous holder is simply replaced and does not return to the pool. A null coach empties the
// post.
void BaseballCoaches::Hire(CoachPtr& post, const CoachPtr& coach) {
    // The post takes its share before the pool gives up its own, so the coach always has an owner.
    post = coach;
    std::erase(ListAvailableCoaches, coach);
}

void BaseballCoaches::SetScoutAtJob(const CoachPtr& scout, CoachType type) {
    switch (type) {
    case CoachType::LEADER: SetNewLeader(scout); break;
    case CoachType::PITCHING: SetNewPitchingCoach(scout); break;
    case CoachType::DEFENSE: SetNewDefenseCoach(scout); break;
    // BATTING has no case of its own and arrives here too.
    default: SetNewBattingCoach(scout); break;
    }
}

void BaseballCoaches::SetNewLeader(const CoachPtr& coach) { Hire(LeaderCoach, coach); }
void BaseballCoaches::SetNewBattingCoach(const CoachPtr& coach) { Hire(BattingCoach, coach); }
void BaseballCoaches::SetNewPitchingCoach(const CoachPtr& coach) { Hire(PitchingCoach, coach); }
void BaseballCoaches::SetNewDefenseCoach(const CoachPtr& coach) { Hire(DefenseCoach, coach); }

BaseballCoaches::CoachPtr BaseballCoaches::GetCoachByType(CoachType type) const {
    switch (type) {
    case CoachType::LEADER: return LeaderCoach;
    case CoachType::BATTING: return BattingCoach;
    case CoachType::PITCHING: return PitchingCoach;
    case CoachType::DEFENSE: return DefenseCoach;
    }
    return nullptr;
}

// When two holders share a name the earlier post wins: a pitching coach is returned before a
// batting coach of the same name.
BaseballCoaches::CoachPtr BaseballCoaches::GetCoachByName(const std::string& name) const {
    for (const auto* post : {&LeaderCoach, &PitchingCoach, &BattingCoach, &DefenseCoach})
        if (*post && (*post)->Name == name) return *post;
    return nullptr;
}

// Compares addresses, so a copy of a hired coach has no job.
std::optional<BaseballCoaches::CoachType> BaseballCoaches::GetCoachJob(const MinorCoach& coach) const {
    if (LeaderCoach.get() == &coach) return CoachType::LEADER;
    if (PitchingCoach.get() == &coach) return CoachType::PITCHING;
    if (BattingCoach.get() == &coach) return CoachType::BATTING;
    if (DefenseCoach.get() == &coach) return CoachType::DEFENSE;
    return std::nullopt;
}

bool BaseballCoaches::HasMissingCoach() const { return !LeaderCoach || !BattingCoach || !PitchingCoach || !DefenseCoach; }

// Only the leader counts: a skill of 60 with a CoachingBonus of 5 gives 65, with no cap applied
// here.
int BaseballCoaches::GetTotalSkill(int originalSkill) const {
    return LeaderCoach ? originalSkill + LeaderCoach->CoachingBonus : originalSkill;
}

void BaseballCoaches::OnSeasonEnds(IPostmanEngine& postmanEngine) {
    // Copies: a retirement empties the post while the walk goes on.
    const std::array<CoachPtr, 4> coaches{LeaderCoach, BattingCoach, PitchingCoach, DefenseCoach};
    for (const CoachPtr& coach : coaches) OnSeasonEndForCoach(coach, postmanEngine);
}

void BaseballCoaches::OnSeasonEndForCoach(const CoachPtr& coach, IPostmanEngine& postmanEngine) {
    if (!coach) return;
    // Ageing comes first, so IsRetiring is asked about the coach as the finished season leaves
    // him.
    coach->OnSeasonFinished();
    if (!coach->IsRetiring()) return;
    // Announced while he still holds the post, so GetCoachJob can still find him at this point.
    postmanEngine.SendCoachRetireMessage(*coach);
    RetireCoach(*coach);
}

void BaseballCoaches::RetireCoach(const MinorCoach& coach) {
    for (auto* post : {&LeaderCoach, &BattingCoach, &PitchingCoach, &DefenseCoach})
        if (post->get() == &coach) {
            // This may release the last reference to the coach, so his object must not be used
            // afterwards.
            post->reset();
            return;
        }
}

} // namespace VexoEngine20
