#pragma once
#include "engine/core/persons/Npc.h"

namespace VexoEngine20 {

// A person who only needs a name and a gender: friends and partners of players, plot characters.
class GenericNpc : public Npc {
    VEXO_RECORD(GenericNpc)
public:
    GenericNpc() = default;
    explicit GenericNpc(Platform::LoadTag t) : Npc(t) {}
};

} // namespace VexoEngine20
