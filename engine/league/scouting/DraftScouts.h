#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/league/scouting/DraftScout.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class IPostmanEngine;

// The user's draft staff: a leader, a pitching scout and a batting scout (each job may be
// empty), and the candidates waiting for a job. A scout is a candidate or holds a job, never both.
class DraftScouts : public Platform::Record {
    VEXO_RECORD(DraftScouts)
public:
    // The values are saved: never renumber them.
    enum class ScoutType : int32_t { LEADER = 0, PITCHING = 1, BATTING = 2 };

    std::vector<std::shared_ptr<DraftScout>> ListAvailableScouts;
    std::shared_ptr<DraftScout> LeaderScout;
    std::shared_ptr<DraftScout> PitchingScout;
    std::shared_ptr<DraftScout> BattingScout;

    // The scout takes the job (leaving the candidates); whoever held it leaves the staff. Any
    // type but LEADER and PITCHING is the batting job.
    void SetScoutAtJob(const std::shared_ptr<DraftScout>& scout, ScoutType type);
    void SetNewLeader(const std::shared_ptr<DraftScout>& scout);
    void SetNewPitchingScout(const std::shared_ptr<DraftScout>& scout);
    void SetNewBattingScout(const std::shared_ptr<DraftScout>& scout);
    // The leader's, the pitching scout's and the batting scout's season end, in that order; a
    // scout who now wants to retire says so in the inbox and leaves his job.
    void OnSeasonEnds(IPostmanEngine* postman);
    void OnSeasonEndForScout(std::shared_ptr<DraftScout> scout, IPostmanEngine* postman);
    // Empties the first job (leader, pitching, batting) the scout holds; none: nothing.
    void RetireDraftScout(const DraftScout* scout);
    // Leader, then pitching scout, then batting scout; none when no job holder matches.
    std::shared_ptr<DraftScout> GetScoutByName(const std::string& name) const;
    std::shared_ptr<DraftScout> GetScoutById(const std::string& id) const;
    std::optional<ScoutType> GetScoutJob(const DraftScout* scout) const;
    // A d100 picks the pitching (below 33), batting (below 66) or leader's job; its holder gets
    // the scout-of-the-year title. The chosen job's holder, none when that job is empty.
    std::shared_ptr<DraftScout> AddScoutOfYearTitle();
    bool HasMissingScout() const { return !LeaderScout || !PitchingScout || !BattingScout; }
    // The base skill plus a tenth of the leader's skill (whole numbers); the base alone without one.
    int32_t GetScoutTotalSkill(int32_t baseSkill) const;

    void Visit(Platform::Archive& a) override;

private:
    void TakeJob(std::shared_ptr<DraftScout>& job, const std::shared_ptr<DraftScout>& scout);
};

} // namespace VexoEngine20
