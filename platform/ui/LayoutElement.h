#pragma once
#include "platform/scene/Component.h"

namespace Platform {

class FieldTable;

// Overrides what an object offers layout groups: each size set (>= 0) replaces the one its other
// components offer; -1 leaves it. With ignoreLayout the groups leave the object alone.
class LayoutElement : public Component {
public:
    static constexpr const char* TYPE_NAME = "LayoutElement";

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    static void Describe(FieldTable& f);
};

// What layout groups and fitters read of an object.
class LayoutUtility {
public:
    // Its components' sizes merged by maximum, then a layout element's overrides; the preferred
    // size is at least the minimum.
    static LayoutSize GetSizes(const SceneObject& object, Axis axis);
    static bool IgnoresLayout(const SceneObject& object);
};

// Runs the layout pass over a subtree now (a forced rebuild), so sizes and positions read right
// after a change are up to date.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(SceneObject& subtree);
};

} // namespace Platform
