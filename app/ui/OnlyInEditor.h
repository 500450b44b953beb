#pragma once
#include "platform/scene/Component.h"

namespace GuildApp {

// An authoring aid: its object deactivates when it wakes, so it never shows in the app.
class OnlyInEditor : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "OnlyInEditor";

protected:
    void Awake() override;
};

} // namespace GuildApp
