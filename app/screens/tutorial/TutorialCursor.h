#pragma once
#include "platform/scene/Component.h"

namespace GuildApp {

// Marks a pointer that a tutorial step can show by its object's name; kept inactive until then.
class TutorialCursor : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "TutorialCursor";
};

} // namespace GuildApp
