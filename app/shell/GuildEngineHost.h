#pragma once
#include "platform/scene/Component.h"

namespace GuildApp {

// The guild engine's place in the scene: it wakes the engine (analytics sender, save store, text
// assets, personalities), so it stands before everything that reads the save.
class GuildEngineHost : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "GuildEngine";

protected:
    void Awake() override;
};

} // namespace GuildApp
