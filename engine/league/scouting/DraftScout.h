#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/league/scouting/Scout.h"
#include "engine/league/scouting/ScoutingReport.h"

namespace VexoEngine20 {

// One of the user's draft staff (leader, pitching or batting scout, or a candidate for a job):
// his three skills decide how often a favourite prospect is revealed and how true his grades are.
class DraftScout : public Scout {
    VEXO_RECORD(DraftScout)
public:
    static constexpr int32_t TITLE_SCOUT_YEAR = 0;
    static constexpr int32_t TITLE_ALL_STAR = 1;
    static constexpr int32_t TITLE_MVP = 2;
    static constexpr int32_t MIN_SKILL = 0;
    static constexpr int32_t MAX_SKILL = 100;
    static constexpr int32_t RETIREMENT_AGE = 62;

    int32_t LeaderSkill = 0;
    int32_t PitchingSkill = 0;
    int32_t BattingSkill = 0;
    bool WantsToRetire = false;
    std::vector<int32_t> ListTitles;
    // The depth of report the user chose for the staff.
    ScoutingReport::ScoutingReportAccuracy ScoutingAccuracy = ScoutingReport::ScoutingReportAccuracy::MEDIUM;

    // The draft staff's scout, then leadership, pitching and batting each a gaussian d100 (in
    // that order), then leadership, batting and pitching each lowered by 0..20 (in that order).
    DraftScout(std::string name, int32_t universityId, int32_t age, std::string originCity);
    explicit DraftScout(Platform::LoadTag t) : Scout(t) {}

    // Add the bonus (negative lowers), the skill kept within 0..100.
    void ImproveLeadership(int32_t bonus);
    void ImproveBatting(int32_t bonus);
    void ImprovePitching(int32_t bonus);
    // Never at level 5; otherwise enough prospects scouted for the draft (the asset's list at
    // Level - 1). No drafted player is needed.
    bool CanLevelUp(const ScoutingMetadata& metadata) const override;
    // One more prospect scouted; the level-up mail goes out when it makes him newly able to level up.
    void OnProspectScouted(const ScoutingMetadata& metadata, IPostmanEngine* postman);
    // Ages a year; an old scout may decide to retire and loses a little, a younger one gains.
    void OnSeasonEnds();
    int32_t GetRecruitingPrice() const;
    void AddTitle(int32_t title) { ListTitles.push_back(title); }
    // The skill plus what some family names are known for.
    int32_t GetBattingSkillForDraft() const;
    int32_t GetPitchingSkillForDraft() const;
    // The skill plus 5 a level above the first.
    int32_t GetTotalPitchingSkill() const;
    int32_t GetTotalBattingSkill() const;
    // A shallower report depth raises the chance to reveal a prospect: 7, 0 or -7 for low,
    // medium and high accuracy.
    int32_t GetAccuracyMalusForScoutingProbability() const;
    void SetAccuracyLevel(ScoutingReport::ScoutingReportAccuracy accuracy) { ScoutingAccuracy = accuracy; }

    void Visit(Platform::Archive& a) override;

private:
    int32_t NameBonus() const;
};

} // namespace VexoEngine20
