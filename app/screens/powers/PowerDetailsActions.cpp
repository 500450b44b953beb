/*
 * Exposes the unlock event to templates by name; PowerDetailsDialog looks this component up and
 * fires it.
 */
#include "app/screens/powers/PowerDetailsActions.h"

#include "platform/scene/ComponentRegistry.h"

namespace GuildApp {

void PowerDetailsActions::Describe(Platform::FieldTable& f) { f.Event("onUnlock", &PowerDetailsActions::onUnlock); }

} // namespace GuildApp
