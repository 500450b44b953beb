#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// What the unlock button of a power sheet does, chosen by the screen that holds the sheet: its
// template places this next to the included sheet and binds the event to its own handler
// (onUnlock="PowersScreen.OnUnlockClick"). A sheet without it only shows.
class PowerDetailsActions : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "PowerDetailsActions";

    Platform::Event<> onUnlock;

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
