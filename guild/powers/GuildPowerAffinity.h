#pragma once
#include <cstdint>

#include "guild/powers/PowerTag.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A monster's resistance, weakness or immunity toward one power tag.
class GuildPowerAffinity : public Platform::Record {
    VEXO_RECORD(GuildPowerAffinity)
    enum class AffinityType : int32_t { Resistance = 0, Weakness = 1, Immunity = 2 };

    Guild::PowerTag PowerTag = Guild::PowerTag::Generic;
    AffinityType Type = AffinityType::Resistance;
    int32_t AffinityValue = 0;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
