/*
 * Carries random events and their parts through an archive. Visiting a list of events hands over
 * the events, which hold their conditions, choices and state, while choices hold rewards and
 * summer conditions.
 */
#include "engine/features/prodigy/ProdigyRandomEvent.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// Value, PreviousEventId and RequiredTrait are all passed whatever the Type, so the layout is the
// same for each kind of condition.
void ProdigyRandomEventCondition::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("Value", Value);
    a.Field("PreviousEventId", PreviousEventId);
    a.Field("RequiredTrait", RequiredTrait);
}

void ProdigyEventReward::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("Value", Value);
    a.Field("NewTrait", NewTrait);
}

void ProdigyRandomEventChoice::Visit(Platform::Archive& a) {
    a.Field("Text", Text);
    a.Field("Consequence", Consequence);
    a.Field("ListRewards", ListRewards);
    a.Field("IsSummerChoice", IsSummerChoice);
    a.Field("ListSummerConditions", ListSummerConditions);
}

void ProdigyRandomEventState::Visit(Platform::Archive& a) {
    a.Field("Teammate", Teammate);
    a.Field("University", University);
    a.Field("RandomName", RandomName);
}

void ProdigyRandomEvent::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Title", Title);
    a.Field("IsUnique", IsUnique);
    a.Field("Weight", Weight);
    a.Field("ForPitchersOnly", ForPitchersOnly);
    a.Field("ForBattersOnly", ForBattersOnly);
    a.Field("ListConditions", ListConditions);
    a.Field("Text", Text);
    a.Field("ListChoices", ListChoices);
    a.Field("Portrait", Portrait);
    // State is null on an event not yet drawn; on a drawn one it keeps the names chosen for its
    // text.
    a.Field("State", State);
}

void ProdigyEventsMetadatas::Visit(Platform::Archive& a) { a.Field("ListEvents", ListEvents); }

} // namespace VexoEngine20
