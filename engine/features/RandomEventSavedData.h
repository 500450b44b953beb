#pragma once
#include <optional>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// What a picked random-event choice leaves for later events: the event, the choice and the
// placeholder values the follow-up events reuse.
class RandomEventSavedData : public Platform::Record {
    VEXO_RECORD(RandomEventSavedData)
public:
    std::string EventId;
    std::optional<std::string> ChoiceId; // no value: the choice had no id
    Platform::OrderedMap<std::string, std::string> Tokens;

    // Kept in the header: the engine core's player profile holds this record, and the core cannot
    // link the features library above it.
    void Visit(Platform::Archive& a) override {
        a.Field("EventId", EventId);
        a.Field("ChoiceId", ChoiceId);
        a.Field("Tokens", Tokens);
    }
};

} // namespace VexoEngine20
