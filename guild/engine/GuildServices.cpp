#include "guild/engine/GuildServices.h"

#include "engine/core/DataContainer.h"
#include "guild/platform/AnalyticsSenderFactory.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"
#include "guild/text/GuildTextGenerators.h"

namespace Guild {

namespace {
// The guild's row of the container's generator table, filled once per process.
void EnsureGuildGenerators() {
    static const bool registered = (GuildTextGenerators::Register(), true);
    (void)registered;
}
} // namespace

std::shared_ptr<GuildPersonaEngine> GuildServices::Persona() {
    EnsureGuildGenerators();
    return std::dynamic_pointer_cast<GuildPersonaEngine>(VexoEngine20::DataContainer::Instance().GetPersonaEngine());
}

std::shared_ptr<GuildPostmanEngine> GuildServices::Postman() {
    EnsureGuildGenerators();
    return VexoEngine20::DataContainer::Instance().GetPostmanEngine<GuildPostmanEngine>();
}

std::shared_ptr<VexoEngine20::IAnalyticsSender> GuildServices::CreateAnalyticsSender() {
    return AnalyticsSenderFactory::Create();
}

} // namespace Guild
