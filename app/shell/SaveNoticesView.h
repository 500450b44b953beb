#pragma once
#include "platform/scene/Component.h"

namespace GuildApp {

// Tells the player, once, about a saved file that could not be read and was kept aside: the
// game went on without it.
class SaveNoticesView : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "SaveNoticesView";

protected:
    void Update() override;
};

} // namespace GuildApp
