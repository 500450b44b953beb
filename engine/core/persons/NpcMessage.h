#pragma once
#include <string>
#include <vector>

#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/persons/NpcMemory.h"

namespace VexoEngine20 {

// An authored reply line of a person, from the personality configuration.
class NpcMessage : public Platform::Record {
    VEXO_RECORD(NpcMessage)
public:
    std::string Message;
    bool IsExposingMemory = false;
    // Temperaments in which a praise or criticism reply may be used.
    std::vector<NpcPersonnality::Temperament> ListTemperamentConditions;
    // For memory replies: the kind of memory told.
    NpcMemory::MemoryType MemoryType = NpcMemory::MemoryType::Win;
    std::vector<std::string> ListPossibleResponses;
    bool CanBeLeakedToPress = false;
    std::vector<std::string> ListLeakedPressMessages;
    std::vector<std::string> ListPlayerTweetMessages;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
