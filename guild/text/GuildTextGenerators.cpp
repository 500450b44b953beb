/*
 * Registers the guild inbox and persona engines as the factories DataContainer holds for
 * GameType::Guild, so shared code can create them without naming guild classes.
 */
#include "guild/text/GuildTextGenerators.h"

#include "engine/core/DataContainer.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"

namespace Guild {

void GuildTextGenerators::Register() {
    using VexoEngine20::DataContainer;
    DataContainer::SetTextGeneratorFactories(
        DataContainer::GameType::Guild,
        DataContainer::MakeTextGeneratorFactories<GuildPostmanEngine, GuildPersonaEngine>());
}

} // namespace Guild
