#include "guild/battlepass/BattlePassStepGenerator.h"

#include "engine/core/RandomExtension.h"

namespace Guild {

int32_t BattlePassStepGenerator::GetValue() const { return VexoEngine20::RandomExtension::NextInt(MinValue, MaxValue); }

} // namespace Guild
