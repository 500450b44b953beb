/*
 * Hands a quest step to an archive, each field under a fixed string key. The records nest: a step
 * holds at most one trap, a trap its choices, and a choice its success and failure rewards.
 */
#include "guild/quests/QuestStep.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void QuestTrapChoice::Visit(Platform::Archive& a) {
    a.Field("Label", Label);
    a.Field("CheckType", CheckType);
    a.Field("DifficultyCheck", DifficultyCheck);
    a.Field("SuccessText", SuccessText);
    a.Field("ListSuccessRewards", ListSuccessRewards);
    a.Field("FailureText", FailureText);
    a.Field("ListFailureRewards", ListFailureRewards);
    a.Field("HasConditions", HasConditions);
    a.Field("ListConditionPowerTags", ListConditionPowerTags);
}

void QuestTrap::Visit(Platform::Archive& a) {
    a.Field("ListChoices", ListChoices);
}

// Fields are archived whatever Type says, so a dialogue step carries its heal range and a possibly
// null Trap too.
void QuestStep::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("DialogText", DialogText);
    a.Field("ListMonstersIds", ListMonstersIds);
    a.Field("ListMonsterModifiers", ListMonsterModifiers);
    a.Field("MinHeal", MinHeal);
    a.Field("MaxHeal", MaxHeal);
    a.Field("Trap", Trap);
    a.Field("ListRewards", ListRewards);
}

} // namespace Guild
