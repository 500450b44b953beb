#pragma once
#include "platform/scene/Component.h"

namespace GuildApp {

// Each time its object is enabled, it takes the input focus (for the object's widget, such as a
// text field, when it has one).
class GetFocusOnEnable : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "GetFocusOnEnable";

protected:
    void OnEnable() override;
};

} // namespace GuildApp
