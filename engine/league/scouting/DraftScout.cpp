/*
 * Rolls a draft scout's three skills, moves them as seasons pass, and turns them into prices,
 * draft grades and level-up checks. The Improve methods share one clamp and carry both the yearly
 * changes and the career bonuses. Level and ScoutedPlayers come from the base class:
 * OnProspectScouted raises the count and CanLevelUp compares it with the asset's list.
 * OnSeasonEnds can set WantsToRetire but removes nobody; the owner of the scout has to act on it.
 */
#include "engine/league/scouting/DraftScout.h"

#include <algorithm>
#include <utility>

#include "engine/core/RandomExtension.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

// The sum is made in 64 bits and saturated before the clamp, so a huge bonus cannot wrap round: 95
// + 10 gives 100, and 1 - 2 gives 0.
int32_t Improved(int32_t skill, int32_t bonus) {
    return std::clamp(Platform::SaturateToInt32(int64_t{skill} + bonus), DraftScout::MIN_SKILL, DraftScout::MAX_SKILL);
}

} // namespace

DraftScout::DraftScout(std::string name, int32_t universityId, int32_t age, std::string originCity)
    : Scout(std::move(name), universityId, age, std::move(originCity)) {
    LeaderSkill = RandomExtension::RollGaussianD100();
    PitchingSkill = RandomExtension::RollGaussianD100();
    BattingSkill = RandomExtension::RollGaussianD100();
    LeaderSkill = std::max(MIN_SKILL, LeaderSkill - RandomExtension::NextInt(0, 20));
    BattingSkill = std::max(MIN_SKILL, BattingSkill - RandomExtension::NextInt(0, 20));
    PitchingSkill = std::max(MIN_SKILL, PitchingSkill - RandomExtension::NextInt(0, 20));
}

void DraftScout::ImproveLeadership(int32_t bonus) { LeaderSkill = Improved(LeaderSkill, bonus); }
void DraftScout::ImproveBatting(int32_t bonus) { BattingSkill = Improved(BattingSkill, bonus); }
void DraftScout::ImprovePitching(int32_t bonus) { PitchingSkill = Improved(PitchingSkill, bonus); }

bool DraftScout::CanLevelUp(const ScoutingMetadata& metadata) const {
    // Besides stopping at the top level, this keeps Level - 1 from going negative before the cast
    // to size_t.
    if (Level >= 5 || Level < 1) return false;
    const auto& required = metadata.ListDraftScoutLevelUpRequiredProspects;
    if (static_cast<size_t>(Level - 1) >= required.size()) return false;
    return ScoutedPlayers >= required[static_cast<size_t>(Level - 1)];
}

void DraftScout::OnProspectScouted(const ScoutingMetadata& metadata, IPostmanEngine* postman) {
    // Asked before the count moves, so the mail marks the crossing: with 10 required, the tenth
    // prospect sends it and the eleventh does not.
    const bool could = CanLevelUp(metadata);
    ++ScoutedPlayers;
    if (could || !CanLevelUp(metadata) || !postman) return;
    if (const auto& send = LeagueMessages::Slots().SendDraftScoutLevelUpMessage) send(*postman, *this);
}

void DraftScout::OnSeasonEnds() {
    // The new age is the one tested: a scout who was 61 is handled as an old one this season.
    ++Age;
    if (Age >= RETIREMENT_AGE) {
        // 1 chance in 100 at 62, 17 at 70.
        if (RandomExtension::RollD100() < 2 * Age - 122) WantsToRetire = true;
        if (RandomExtension::RollD100() <= 49)
            ImprovePitching(-2);
        else
            ImproveBatting(-2);
        return;
    }
    const int32_t roll = RandomExtension::RollD100();
    if (roll <= 32)
        ImproveLeadership(1);
    else if (roll > 65)
        ImproveBatting(1);
    else
        ImprovePitching(1);
}

int32_t DraftScout::GetRecruitingPrice() const {
    // Whole-number division comes first, so the sum counts in steps of ten: 157 gives 15 * 20 =
    // 300, and the price is (3 + 1) * 300 = 1200.
    const int64_t a = (int64_t{LeaderSkill} + PitchingSkill + BattingSkill) / 10 * 20;
    return Platform::SaturateToInt32((a / 100 + 1) * a);
}

// The match is exact, and the draft skills that add this are not clamped: 97 with a bonus of 10
// gives 107.
int32_t DraftScout::NameBonus() const {
    if (Name == "Borrin") return -5;
    if (Name == "Tavrel" || Name == "Quilla") return 5;
    if (Name == "Varnok") return 10;
    return 0;
}

int32_t DraftScout::GetBattingSkillForDraft() const { return BattingSkill + NameBonus(); }
int32_t DraftScout::GetPitchingSkillForDraft() const { return PitchingSkill + NameBonus(); }
int32_t DraftScout::GetTotalPitchingSkill() const { return PitchingSkill + 5 * Level - 5; }
int32_t DraftScout::GetTotalBattingSkill() const { return BattingSkill + 5 * Level - 5; }

int32_t DraftScout::GetAccuracyMalusForScoutingProbability() const {
    switch (ScoutingAccuracy) {
    case ScoutingReport::ScoutingReportAccuracy::LOW: return 7;
    case ScoutingReport::ScoutingReportAccuracy::HIGH: return -7;
    default: return 0;
    }
}

void DraftScout::Visit(Platform::Archive& a) {
    Scout::Visit(a);
    a.Field("LeaderSkill", LeaderSkill);
    a.Field("PitchingSkill", PitchingSkill);
    a.Field("BattingSkill", BattingSkill);
    a.Field("WantsToRetire", WantsToRetire);
    a.Field("ListTitles", ListTitles);
    a.Field("ScoutingAccuracy", ScoutingAccuracy);
}

} // namespace VexoEngine20
