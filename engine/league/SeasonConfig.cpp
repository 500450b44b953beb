/*
 * Describes the settings of a league to an archive, one named entry for each member of
 * SeasonConfig. The same Visit serves whichever archive it is handed, so no second list of fields
 * has to be kept in step. The members go in the order in which the class declares them, and none
 * depends on another here.
 */
#include "engine/league/SeasonConfig.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// A setting added to the class needs its own entry here, or the archive never sees it. The string
// is separate from the member, so renaming the member alone leaves the stored name unchanged.
void SeasonConfig::Visit(Platform::Archive& a) {
    a.Field("OriginYear", OriginYear);
    a.Field("IsHardMode", IsHardMode);
    a.Field("IsExtremeMode", IsExtremeMode);
    a.Field("IsChallengeMode", IsChallengeMode);
    a.Field("IsDynamicDifficultyOn", IsDynamicDifficultyOn);
    a.Field("AreTradesOpen", AreTradesOpen);
    a.Field("ArePayrollBonusEnabled", ArePayrollBonusEnabled);
    a.Field("IsWomenLeague", IsWomenLeague);
    a.Field("IsRivalryEnabled", IsRivalryEnabled);
    a.Field("IsGodMode", IsGodMode);
    a.Field("IsUsingFantasyDraft", IsUsingFantasyDraft);
    a.Field("IsMyFranchisePlayerMode", IsMyFranchisePlayerMode);
    a.Field("IsSuperLegendsMode", IsSuperLegendsMode);
    a.Field("IsUsingRandomRosters", IsUsingRandomRosters);
    a.Field("CanPlayMpMode", CanPlayMpMode);
    a.Field("CanConfigureSave", CanConfigureSave);
    a.Field("IsTimeLimited", IsTimeLimited);
    a.Field("MaxSeasons", MaxSeasons);
    a.Field("IsForcingTeam", IsForcingTeam);
    a.Field("ForcedTeam", ForcedTeam);
    a.Field("HasLimitedPayroll", HasLimitedPayroll);
    a.Field("HasEasyTrade", HasEasyTrade);
    a.Field("MaxPayroll", MaxPayroll);
    a.Field("AreLegendsDisabledInDailyBonus", AreLegendsDisabledInDailyBonus);
    a.Field("ScenarioId", ScenarioId);
    a.Field("IsCoachCareerMode", IsCoachCareerMode);
    a.Field("AreAutoPortraitsEnabled", AreAutoPortraitsEnabled);
    a.Field("IsModdedConfig", IsModdedConfig);
    a.Field("ModId", ModId);
    a.Field("ModName", ModName);
}

} // namespace VexoEngine20
