/*
 * Lists, for the archive passed in, the fields of one feed template and of the asset that groups
 * the templates by occasion, pairing a text key with the member it belongs to.
 */
#include "guild/text/GuildPersonaData.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildPersonaSample::Visit(Platform::Archive& a) {
    a.Field("Text", Text);
    a.Field("ListTags", ListTags);
}

// The keys are strings of their own: renaming a member leaves its key unchanged, while changing a
// key changes what the archive is asked for. A new list needs a line here besides its declaration.
void GuildPersonaData::Visit(Platform::Archive& a) {
    a.Field("ProbabilityNpcQuestMessage", ProbabilityNpcQuestMessage);
    a.Field("ProbabilityDevFlavorMessage", ProbabilityDevFlavorMessage);
    a.Field("DevTeamSenderName", DevTeamSenderName);
    a.Field("ListNpcQuestSuccessSamples", ListNpcQuestSuccessSamples);
    a.Field("ListNpcQuestFailuresSamples", ListNpcQuestFailuresSamples);
    a.Field("ListNpcDidntPlaySamples", ListNpcDidntPlaySamples);
    a.Field("ListDungeonSuccessSamples", ListDungeonSuccessSamples);
    a.Field("ListDungeonFailureSamples", ListDungeonFailureSamples);
    a.Field("ListNewHireSamples", ListNewHireSamples);
    a.Field("ListNewHireRepliesSamples", ListNewHireRepliesSamples);
    a.Field("ListSkillTrainingSamples", ListSkillTrainingSamples);
    a.Field("ListNpcCraftingSamples", ListNpcCraftingSamples);
    a.Field("ListNpcLevelUpSamples", ListNpcLevelUpSamples);
    a.Field("ListBountySuccessTexts", ListBountySuccessTexts);
    a.Field("ListDevFlavorSamples", ListDevFlavorSamples);
    a.Field("ListFans", ListFans);
}

} // namespace Guild
