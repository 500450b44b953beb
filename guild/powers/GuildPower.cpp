/*
 * Gives a newly built power a random short id, hands its fields to the archive, and answers two
 * questions from its lists: whether it carries the Wizard tag, and what text describes its
 * effects.
 */
#include "guild/powers/GuildPower.h"

#include <algorithm>

#include "engine/core/IStringProvider.h"
#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

GuildPower::GuildPower() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void GuildPower::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("Description", Description);
    a.Field("IsOffensiveSpell", IsOffensiveSpell);
    a.Field("Frequency", Frequency);
    a.Field("ListTags", ListTags);
    a.Field("ListEffects", ListEffects);
    a.Field("OptionalParticles", OptionalParticles);
}

bool GuildPower::IsMagic() const {
    return std::find(ListTags.begin(), ListTags.end(), PowerTag::Wizard) != ListTags.end();
}

std::string GuildPower::GetEffectsLabel(const VexoEngine20::IStringProvider& strings) const {
    std::string label;
    // Null entries are skipped and each label ends in a newline, so two effects give two lines
    // with a trailing newline, and no effects give an empty string.
    for (const auto& effect : ListEffects)
        if (effect)
            label += effect->GetLabel(strings) + "\n";
    return label;
}

} // namespace Guild
