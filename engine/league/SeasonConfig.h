/*
 * Holds the options a league is played under, together with the defaults a new config starts from.
 * Most of the state is plain public fields that callers read directly, while the difficulty is
 * switched through small methods that write two flags together. Contract evaluation in
 * SportsPlayer reads that pair through IsHardOrExtreme.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The mode settings of a league, chosen when it is created.
class SeasonConfig : public Platform::Record {
    VEXO_RECORD(SeasonConfig)
public:
    int32_t OriginYear = 2022;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsChallengeMode = false;
    bool IsDynamicDifficultyOn = false;
    bool AreTradesOpen = true;
    bool ArePayrollBonusEnabled = true;
    bool IsWomenLeague = false;
    bool IsRivalryEnabled = true;
    bool IsGodMode = false;
    bool IsUsingFantasyDraft = false;
    bool IsMyFranchisePlayerMode = false;
    bool IsSuperLegendsMode = false;
    bool IsUsingRandomRosters = false;
    bool CanPlayMpMode = true;
    bool CanConfigureSave = false;
    bool IsTimeLimited = false;
    // -1: no limit.
    int32_t MaxSeasons = -1;
    bool IsForcingTeam = false;
    // Filled even while IsForcingTeam is false, so a name here does not by itself mean that a team
    // is forced.
    std::string ForcedTeam = "Seattle";
    bool HasLimitedPayroll = false;
    bool HasEasyTrade = false;
    int32_t MaxPayroll = 150;
    bool AreLegendsDisabledInDailyBonus = false;
    std::string ScenarioId;
    bool IsCoachCareerMode = false;
    bool AreAutoPortraitsEnabled = false;
    bool IsModdedConfig = false;
    int32_t ModId = 0;
    std::string ModName;

    // At most one of the two difficulty flags is set through these.
    void ChangeToRegularDifficulty() {
        IsHardMode = false;
        IsExtremeMode = false;
    }
    // Clears the other flag as well, so going from extreme to hard does not leave both set.
    void ChangeToHardDifficulty() {
        IsHardMode = true;
        IsExtremeMode = false;
    }
    void ChangeToExtremeDifficulty() {
        IsHardMode = false;
        IsExtremeMode = true;
    }
    bool IsHardOrExtreme() const { return IsHardMode || IsExtremeMode; }

    // The name is taken by value and moved in, so a temporary string is not copied.
    void LoadMod(int32_t modId, std::string modName) {
        ModId = modId;
        ModName = std::move(modName);
    }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
