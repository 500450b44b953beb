/*
 * Finds the current game's feed and inbox generators through the shared data container, and has
 * the factory build the analytics sender.
 */
#include "guild/engine/GuildServices.h"

#include "engine/core/DataContainer.h"
#include "guild/appseams/AnalyticsSenderFactory.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"

namespace Guild {

std::shared_ptr<GuildPersonaEngine> GuildServices::Persona() {
    // The cast yields null for a persona engine of another type, so callers test the result, as
    // StartNewGame does.
    return std::dynamic_pointer_cast<GuildPersonaEngine>(VexoEngine20::DataContainer::Instance().GetPersonaEngine());
}

std::shared_ptr<GuildPostmanEngine> GuildServices::Postman() {
    return VexoEngine20::DataContainer::Instance().GetPostmanEngine<GuildPostmanEngine>();
}

std::shared_ptr<VexoEngine20::IAnalyticsSender> GuildServices::CreateAnalyticsSender() {
    return AnalyticsSenderFactory::Create();
}

} // namespace Guild
