#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// What the buttons of an item sheet do, chosen by the screen that holds the sheet: its template
// places this next to the included sheet and binds the events to its own handlers
// (onAction="InventoryScreen.OnEquipSelectedItemClick"). A sheet without it only shows.
class ItemDetailsActions : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "ItemDetailsActions";

    Platform::Event<> onAction;
    Platform::Event<> onMenu;

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
