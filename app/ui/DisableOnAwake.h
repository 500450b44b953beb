#pragma once
#include "platform/scene/Component.h"

namespace GuildApp {

// Deactivates its object when it wakes active in the hierarchy (shown while authoring, hidden at start).
class DisableOnAwake : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "DisableOnAwake";

protected:
    void Awake() override;
};

} // namespace GuildApp
