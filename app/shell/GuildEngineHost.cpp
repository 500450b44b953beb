#include "app/shell/GuildEngineHost.h"

#include "guild/engine/GuildEngine.h"

namespace GuildApp {

void GuildEngineHost::Awake() { Guild::GuildEngine::Instance().Awake(); }

} // namespace GuildApp
