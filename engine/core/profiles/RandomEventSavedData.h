#pragma once
#include <optional>
#include <string>

#include "platform/serialization/OrderedMap.h"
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

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
