#pragma once

namespace Platform {
class SceneObject;
}

namespace GuildApp {

class SceneExtensions {
public:
    // Removes (at the end of the frame) every active child of `content`; inactive ones, such as
    // a cell template kept in the list, stay. No container: nothing. A failure is logged, not thrown.
    static void DestroyAllChildren(Platform::SceneObject* content);
};

} // namespace GuildApp
