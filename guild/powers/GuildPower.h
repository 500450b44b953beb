#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/powers/PowerEffect.h"
#include "guild/powers/PowerTag.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A spell or special move. Offensive powers play through the attack; the others support allies.
class GuildPower : public Platform::Record {
    VEXO_RECORD(GuildPower)
    using PowerTag = Guild::PowerTag;
    enum class FrequencyUsage : int32_t { AtWill = 0, OncePerFight = 1, OncePerQuest = 2 };

    std::string Id;
    std::string Name;
    std::string Icon;
    std::string Description;
    bool IsOffensiveSpell = true;
    FrequencyUsage Frequency = FrequencyUsage::OncePerFight;
    std::vector<PowerTag> ListTags;
    std::vector<std::shared_ptr<PowerEffect>> ListEffects;
    std::string OptionalParticles; // empty: no visual effect

    GuildPower(); // fresh short id
    explicit GuildPower(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    bool IsMagic() const;
    std::string GetEffectsLabel(const VexoEngine20::IStringProvider& strings) const;
};

} // namespace Guild
