#pragma once
#include "platform/scene/Component.h"

namespace GuildApp {

// Marks what only the phone build uses; it does nothing when it wakes.
class AndroidOnlyComponent : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "AndroidOnlyComponent";
};

} // namespace GuildApp
