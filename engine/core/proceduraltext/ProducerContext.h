#pragma once
#include <cstdint>
#include <memory>

namespace VexoEngine20 {

class SportsTeam;

// What the text producers may know about the texts being expanded. Never saved.
struct ProducerContext {
    // The guild team the texts are about (a SportsTeam subclass of the current game).
    std::shared_ptr<SportsTeam> CurrentTeam;
    // The current game's quest type as its integer value; no producer reads it.
    int32_t QuestType = 0;
};

} // namespace VexoEngine20
