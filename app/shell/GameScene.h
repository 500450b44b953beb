#pragma once
#include "platform/scene/Component.h"

namespace GuildApp {

// The scene's entry: prepares the process when the scene wakes. The desktop has no physics to
// switch off, runs at the window's frame rate and never lets the screen sleep, so what is left
// is creating the data container and the guild feed generator (which loads its templates).
class GameScene : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "GameScene";

protected:
    void Awake() override;
};

} // namespace GuildApp
