#pragma once
#include <string_view>

namespace Platform {
class SceneObject;
}

namespace GuildApp {

class WidgetUtils {
public:
    // Breadth-first over the subtree, `parent` itself first: the first object named exactly
    // `name`, or none (also for no parent).
    static Platform::SceneObject* FindDeepChild(Platform::SceneObject* parent, std::string_view name);
};

} // namespace GuildApp
