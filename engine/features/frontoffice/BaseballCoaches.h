#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/league/minor/MinorCoach.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class IPostmanEngine;

// The user's big-league coaching staff in baseball: four posts and the coaches free to hire.
// A coach holds at most one post; hiring takes him out of the pool. The front office owns the
// one staff record, saves it and fills the pool.
class BaseballCoaches : public Platform::Record {
    VEXO_RECORD(BaseballCoaches)
public:
    enum class CoachType : int32_t { LEADER = 0, BATTING = 1, PITCHING = 2, DEFENSE = 3 };
    using CoachPtr = std::shared_ptr<MinorCoach>;

    CoachPtr LeaderCoach;
    CoachPtr BattingCoach;
    CoachPtr PitchingCoach;
    CoachPtr DefenseCoach;
    std::vector<CoachPtr> ListAvailableCoaches;

    void Visit(Platform::Archive& a) override;

    // Any value outside the enum hires a batting coach.
    void SetScoutAtJob(const CoachPtr& scout, CoachType type);
    void SetNewLeader(const CoachPtr& coach);
    void SetNewBattingCoach(const CoachPtr& coach);
    void SetNewPitchingCoach(const CoachPtr& coach);
    void SetNewDefenseCoach(const CoachPtr& coach);

    // None for an empty post or a value outside the enum.
    CoachPtr GetCoachByType(CoachType type) const;
    // Posts in the order leader, pitching, batting, defence; an empty post never matches.
    CoachPtr GetCoachByName(const std::string& name) const;
    // The post held by this very coach, in the same order; none.
    std::optional<CoachType> GetCoachJob(const MinorCoach& coach) const;
    bool HasMissingCoach() const;
    int GetTotalSkill(int originalSkill) const;

    // Each holder ages a year; one who retires is announced and leaves his post.
    void OnSeasonEnds(IPostmanEngine& postmanEngine);
    void OnSeasonEndForCoach(const CoachPtr& coach, IPostmanEngine& postmanEngine);
    // Empties the first post he holds (leader, batting, pitching, defence); nothing otherwise.
    void RetireCoach(const MinorCoach& coach);

private:
    void Hire(CoachPtr& post, const CoachPtr& coach);
};

} // namespace VexoEngine20
