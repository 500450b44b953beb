#pragma once
#include <string>

#include "platform/serialization/Record.h"

namespace Guild {

// An authored adventure: the text template of one dialogue step.
class QuestAdventure : public Platform::Record {
    VEXO_RECORD(QuestAdventure)
    std::string AdventureText;

    void Visit(Platform::Archive& a) override;
    const std::string& GetAdventureText() const { return AdventureText; }
};

} // namespace Guild
