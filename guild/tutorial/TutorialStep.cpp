/*
 * Maps a step to its archive fields; the same record serves numbered tutorial steps and trigger
 * messages, so Condition decides whether ConditionScreenName or Trigger matters.
 */
#include "guild/tutorial/TutorialStep.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void TutorialStep::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("DebugTitle", DebugTitle);
    a.Field("Text", Text);
    a.Field("Icon", Icon);
    a.Field("IconColor", IconColor);
    a.Field("ElementToEnable", ElementToEnable);
    a.Field("IsEndOfTutorial", IsEndOfTutorial);
    a.Field("Condition", Condition);
    a.Field("ConditionScreenName", ConditionScreenName);
    a.Field("Trigger", Trigger);
}

} // namespace Guild
