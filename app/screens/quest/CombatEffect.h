#pragma once
#include "platform/scene/Component.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// A burst over a combatant's portrait (a hit, a death, a power): it grows while it fades out,
// then removes its object. It needs a fade group on its object. The app has no particle
// system; the effect templates are made of this.
class CombatEffect : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "CombatEffect";

    float Duration = 0.45f; // seconds
    float StartScale = 0.6f;
    float EndScale = 1.3f;

    static void Describe(Platform::FieldTable& f);

protected:
    void Start() override;
};

} // namespace GuildApp
