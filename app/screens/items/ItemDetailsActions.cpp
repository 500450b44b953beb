/*
 * Registers the two events by name, so a template can bind handlers to them.
 */
#include "app/screens/items/ItemDetailsActions.h"

#include "platform/scene/ComponentRegistry.h"

namespace GuildApp {

void ItemDetailsActions::Describe(Platform::FieldTable& f) {
    f.Event("onAction", &ItemDetailsActions::onAction);
    f.Event("onMenu", &ItemDetailsActions::onMenu);
}

} // namespace GuildApp
